/*
 * Tests how listing columns are placed and what TF_Listagem5 prints. TF_Listagem5 builds a
 * printable report either from a QTableView or from explicit columns plus a row source.
 * placeListingColumns is checked alone, on bare widths. listingColumns reads the fields and their
 * alignment from a grid whose model wraps a three-row db::Query. After CriaRelatorio fills the
 * report, report::layoutReport turns QuickRep() into pages whose items are looked up by name. The
 * logo comes from a loader passed to the constructor, and the last test checks how often it runs
 * and what a throwing loader leaves behind.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>

#include "PageGeometry.h"
#include "framework/ListingPlacement.h"
#include "framework/U_Listagem5.h"
#include "platform/db/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/RowSource.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::framework {
namespace {

// Lefts start at 1 and step by width plus a 10-unit gap: 1, then 1+100+10=111, then
// 111+200+10=321. A column whose right edge (left plus width) passes 718 turns the page. In
// landscape, a column that still cannot fit is dropped by index, and later columns go on from the
// same left, as the 100-wide fourth does at 621.
TEST(ListingPlacement, ColumnsGoLeftToRightTurnTheListingAndDropWhatCannotFit) {
    struct Case {
        std::vector<int> widths;
        std::vector<int> lefts;
        bool landscape;
        std::vector<int> dropped;
    };
    // Zero-width columns take no room and no gap, so both sit at left 1. A 1100-wide first column
    // is dropped even in landscape, and the 50-wide one after it starts at 1.
    const std::vector<Case> cases{
        {{}, {}, false, {}},
        {{100, 200, 300}, {1, 111, 321}, false, {}},
        {{717}, {1}, false, {}},                     // right edge 718: still portrait
        {{718}, {1}, true, {}},                      // right edge 719: landscape
        {{300, 300, 200}, {1, 311, 621}, true, {}},  // the third turns the page
        {{300, 300, 500, 100},
         {1, 311, 621},
         true,
         {2}},  // too wide even so; the next takes its place
        {{1100, 50}, {1}, true, {0}},
        {{0, 0}, {1, 1}, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<ListingColumn> columns;
        for (int w : c.widths) {
            // Placement looks only at the width, so caption and field stay empty and alignment is
            // false.
            columns.push_back({QString(), QString(), w, false});
        }
        const ListingPlacement placement = placeListingColumns(columns);
        std::vector<int> lefts;
        for (const PlacedColumn& p : placement.placed) {
            lefts.push_back(p.left);
        }
        EXPECT_EQ(lefts, c.lefts) << c.widths.size() << " columns";
        EXPECT_EQ(placement.landscape, c.landscape);
        EXPECT_EQ(placement.dropped, c.dropped);
    }
}

// The fixture grid has columns CODIGO, PESO, NOME and DATA of integer, float, text and date type,
// and three rows. Column 2 (NOME) is hidden so the tests can tell which grid kinds print hidden
// columns.
class ListingGrid : public ::testing::Test {
  protected:
    ListingGrid() {
        data.declareField("CODIGO", db::FieldType::Integer);
        data.declareField("PESO", db::FieldType::Float);
        data.declareField("NOME", db::FieldType::Text);
        data.declareField("DATA", db::FieldType::DateTime);
        data.open();
        // Row i gets code i, weight 10.5 times i, a name ending in i and day i of one month.
        // post() commits each row before the next append.
        for (int i = 1; i <= 3; ++i) {
            data.append();
            data.field("CODIGO").setValue(i);
            data.field("PESO").setValue(10.5 * i);
            data.field("NOME").setValue(std::string("Boi ") + std::to_string(i));
            data.field("DATA").setValue(db::DateTime::date(2026, 3, i));
            data.post();
        }
        grid.setModel(&model);
        grid.setColumnHidden(2, true);
    }

    // Members are built in declaration order, so testApplication() runs before model and grid
    // exist; a widget needs the application object first.
    bool application_ = (ui::testing::testApplication(), true);  // before any widget
    db::Query data;
    ui::DatasetTableModel model{data};
    QTableView grid;
};

TEST_F(ListingGrid, AlignmentFollowsTheFieldTypeAndTheKindOfGrid) {
    struct Case {
        ListingGridKind kind;
        std::vector<QString> fields;
        std::vector<bool> right;
    };
    const std::vector<Case> cases{
        {ListingGridKind::DataGrid, {"CODIGO", "PESO", "NOME", "DATA"}, {true, true, false, false}},
        {ListingGridKind::TableView, {"CODIGO", "PESO", "NOME", "DATA"}, {true, true, true, true}},
        // A banded view prints its visible columns only.
        {ListingGridKind::BandedTableView, {"CODIGO", "PESO", "DATA"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        // All three kinds read the same grid. DataGrid right-aligns only the integer and float
        // fields, TableView right-aligns every column, and BandedTableView leaves out the hidden
        // NOME.
        const auto columns = listingColumns(grid, c.kind);
        std::vector<QString> fields;
        std::vector<bool> right;
        for (const ListingColumn& column : columns) {
            fields.push_back(column.field);
            right.push_back(column.rightAligned);
        }
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(ListingGrid, TheListingPrintsTheGridsRowsUnderItsTitlesInColumnOrder) {
    // Print order follows the header's visual order, not the model's, so moving section 3 puts
    // DATA first.
    grid.horizontalHeader()->moveSection(3, 0);  // DATA shown first
    // The loader returns a null image; this test does not look at the logo.
    TF_Listagem5 listing([] { return QImage(); });
    listing.CriaRelatorio(grid, ListingGridKind::TableView);
    listing.QRLabel1().text = QStringLiteral("Listagem Gado");
    const report::PageModel model = report::layoutReport(listing.QuickRep());
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages[0];
    EXPECT_EQ(page.item("QRLabel1")->text(), "Listagem Gado");
    EXPECT_EQ(page.item("Title1")->text(), "DATA");
    // The detail band also holds items that are not text, so only text items are collected. Three
    // rows of four columns give 12, in the visual order DATA, CODIGO, PESO, NOME, so index 3 is
    // the name hidden in the grid.
    const auto detail = page.itemsOf("DetailBand1");
    std::vector<QString> texts;
    for (const report::PageItem* item : detail) {
        if (item->kind == report::PageItem::Kind::Text) {
            texts.push_back(item->text());
        }
    }
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "01/03/2026");
    EXPECT_EQ(texts[1], "1");
    EXPECT_EQ(texts[3], "Boi 1");  // hidden in the grid, printed from a table view
    // Four narrow columns keep the portrait page, 210 mm wide.
    EXPECT_EQ(page.sizeMm.width(), 210.0);
}

TEST_F(ListingGrid, WideColumnsTurnThePageAndMoveTheFooterItems) {
    for (int c = 0; c < 4; ++c) {
        grid.setColumnWidth(c, 350);  // the hidden third counts at the default width
    }
    TF_Listagem5 listing([] { return QImage(); });
    // The date item's left edge is read before CriaRelatorio, while the page is still portrait, to
    // measure how far turning the page moves it.
    const double portraitDate = listing.QuickRep().printable("QRSysData1")->rect.left();
    listing.CriaRelatorio(grid, ListingGridKind::DataGrid);
    EXPECT_TRUE(listing.placement().landscape);
    // Three columns fit; the fourth, index 3, is dropped.
    EXPECT_EQ(listing.placement().placed.size(), 3u);
    EXPECT_EQ(listing.placement().dropped, std::vector<int>{3});
    // The expected shift is 328 pixels converted at 96 pixels per inch: 328 × 25.4 / 96 ≈ 86.78
    // mm.
    EXPECT_NEAR(listing.QuickRep().printable("QRSysData1")->rect.left() - portraitDate,
                328 * 25.4 / 96, 1e-9);
    const report::PageModel model = report::layoutReport(listing.QuickRep());
    EXPECT_GT(model.pages[0].sizeMm.width(), model.pages[0].sizeMm.height());
}

// Portrait or turned, every item of the listing lies inside the printable area and every
// text fits its box.
TEST_F(ListingGrid, EveryItemFitsThePaperInBothOrientations) {
    // Width 90 keeps all four columns in portrait and width 350 forces landscape. The ASSERT below
    // confirms the orientation before any geometry is judged.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "landscape" : "portrait");
        for (int c = 0; c < 4; ++c) {
            grid.setColumnWidth(c, wide ? 350 : 90);
        }
        TF_Listagem5 listing([] { return QImage(); });
        listing.CriaRelatorio(grid, ListingGridKind::DataGrid);
        listing.QRLabel1().text = QStringLiteral("Listagem de Gado");
        ASSERT_EQ(listing.placement().landscape, wide);
        const report::PageModel model = report::layoutReport(listing.QuickRep());
        ASSERT_EQ(model.pageCount(), 1);
        // Each fault message from geometryFaults becomes its own failure, so every misplaced item
        // is reported, not just the first.
        for (const std::string& fault : report::testing::geometryFaults(model)) {
            ADD_FAILURE() << fault;
        }
    }
}

// This test uses explicit columns and a ValueRows source instead of a grid. The second column's
// field is empty, so its Data2 item prints an empty text. A QTableView with no model gives the
// detail band no printables at all.
TEST(ListingUnbound, AColumnBoundToNoFieldPrintsBlankAndAGridWithoutDataAddsNothing) {
    // There is no fixture here, so the application object is made by hand before any widget.
    ui::testing::testApplication();
    report::ValueRows rows({"NOME"});
    rows.append({db::Value("Boi")});
    TF_Listagem5 listing([] { return QImage(); });
    listing.CriaRelatorio({{"Nome", "NOME", 100, false}, {"Solta", "", 100, false}},
                          std::make_unique<report::ValueRows>(rows));
    const report::PageModel model = report::layoutReport(listing.QuickRep());
    EXPECT_EQ(model.pages[0].item("Data1")->text(), "Boi");
    EXPECT_EQ(model.pages[0].item("Data2")->text(), "");

    QTableView empty;
    TF_Listagem5 none([] { return QImage(); });
    none.CriaRelatorio(empty, ListingGridKind::DataGrid);
    EXPECT_TRUE(none.DetailBand1().printables().empty());
}

// The loader counts its calls, and laying out twice still reads the logo once. A loader that
// throws gives a page without QRImage1, yet logoLoaded() becomes true, so the failure is not
// retried.
TEST(ListingLogo, TheLogoIsReadOnceAndAFailureLeavesThePictureEmpty) {
    ui::testing::testApplication();
    int reads = 0;
    TF_Listagem5 listing([&] {
        ++reads;
        QImage logo(10, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        return logo;
    });
    const report::PageModel model = report::layoutReport(listing.QuickRep());
    EXPECT_EQ(reads, 1);
    ASSERT_NE(model.pages[0].item("QRImage1"), nullptr);
    report::layoutReport(listing.QuickRep());
    EXPECT_EQ(reads, 1);

    TF_Listagem5 failing([]() -> QImage { throw std::runtime_error("no logo"); });
    const report::PageModel without = report::layoutReport(failing.QuickRep());
    EXPECT_EQ(without.pages[0].item("QRImage1"), nullptr);
    EXPECT_TRUE(failing.logoLoaded());
}

}  // namespace
}  // namespace zentro::framework
