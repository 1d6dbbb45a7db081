/*
 * Tests how the lot detail's pen grids look: the text colour a pen gets from its selection, focus
 * and situation, the order and titles of the free-pen grid's visible columns, and the style the
 * grid delegate gives a cell. The grid tests run on the fixture with one plain pen and one pen of
 * situation "R" in order A, with the lot in edit and the pen lists open. shownColumns reads the
 * header by visual position, so a moved or hidden column changes what it returns.
 */
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <optional>
#include <string>
#include <vector>

#include "lot_detail_fixture.h"
#include "platform/ui/DatasetTableModel.h"
#include "schedule/LoteDetalheGridColumns.h"
#include "schedule/LoteDetalheGridDelegate.h"

namespace zentro::schedule::testing {
namespace {

// Two parallel lists, one entry per visible column at the same index: the dataset field behind the
// column and the title its header shows.
struct Shown {
    std::vector<std::string> fields;
    std::vector<std::string> titles;
};

// The grid's visible columns in the order the planner sees them.
Shown shownColumns(const QTableView& grid) {
    // A dynamic_cast on a reference throws std::bad_cast when the grid's model is of another type,
    // so this helper only serves grids built on a DatasetTableModel.
    const auto& model = dynamic_cast<const ui::DatasetTableModel&>(*grid.model());
    const QHeaderView& header = *grid.horizontalHeader();
    Shown shown;
    for (int visual = 0; visual < header.count(); ++visual) {
        // Visual positions are mapped to logical sections, so the result follows the order
        // arrangePenGrid set on the header, not the field order of the query.
        const int logical = header.logicalIndex(visual);
        if (!header.isSectionHidden(logical)) {
            shown.fields.push_back(model.fieldName(logical).toStdString());
            shown.titles.push_back(
                model.headerData(logical, Qt::Horizontal).toString().toStdString());
        }
    }
    return shown;
}

TEST(PenTextColour, WhiteForTheFocusedSelectionRedForASituationROtherwiseNormal) {
    struct Case {
        bool selected;
        bool focused;
        QString situacao;
        std::optional<QColor> expected;
    };
    // The focused selection wins over situation "R", "R" is red in every other combination, and
    // the comparison is case sensitive: "r" keeps the normal colour, which the function reports as
    // nullopt.
    const std::vector<Case> cases = {
        {true, true, QString(), QColor(Qt::white)},
        {true, true, QStringLiteral("R"), QColor(Qt::white)},
        {true, false, QStringLiteral("R"), QColor(Qt::red)},
        {false, true, QStringLiteral("R"), QColor(Qt::red)},
        {false, false, QStringLiteral("R"), QColor(Qt::red)},
        {true, false, QString(), std::nullopt},
        {false, true, QStringLiteral("A"), std::nullopt},
        {false, false, QStringLiteral("r"), std::nullopt},
    };
    for (const Case& c : cases) {
        // The trace names the case, for example "R selected" or " selected focused" for the empty
        // situation.
        SCOPED_TRACE(c.situacao.toStdString() + (c.selected ? " selected" : "") +
                     (c.focused ? " focused" : ""));
        EXPECT_EQ(penTextColour(c.selected, c.focused, c.situacao), c.expected);
    }
}

class LotDetailGridsTest : public LotDetailFixture {
  public:
    LotDetailGridsTest() {
        // The derived constructor runs after the fixture's, so orderA_, ana_ and alfa_ are already
        // set; the pens are added before editLot so that the lists opened next contain both.
        normal_ = addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
        returned_ = addPen({.order = orderA_, .owner = ana_, .farm = alfa_, .situacao = "R"});
        editLot();
        pens_.AtivaQuery();
    }
    long long normal_ = 0;
    long long returned_ = 0;
};

TEST_F(LotDetailGridsTest, FreePenGridShowsItsColumnsInOrderAlsoAfterTheListReopens) {
    QTableView grid;
    ui::DatasetTableModel model(pens_.Q_CurralDisponivel());
    grid.setModel(&model);
    arrangePenGrid(grid, model, penGridColumns(PenGrid::Disponiveis));
    const std::vector<std::string> fields = {
        "ID_RECEBIMENTO_GADO",     "Número Curral",          "Quantidade",        "Espécie",
        "Pecuarista Ordem Compra", "Pecuarista Recebimento", "PROPRIEDADE_RURAL", "Observação",
        "CURRAL_RASTREADO"};
    const std::vector<std::string> titles = {
        "Recebimento",      "Local",         "Quantidade",
        "Espécie",          "Pecuarista OC", "Pecuarista Recebimento",
        "Propriedade Rual", "Observação",    "Rastreado"};
    // The same checks run twice with AtivaQuery in between, so an arrangement lost when the
    // dataset reopens would fail the second pass.
    for (const char* moment : {"opened", "reopened"}) {
        SCOPED_TRACE(moment);
        const Shown shown = shownColumns(grid);
        EXPECT_EQ(shown.fields, fields);
        EXPECT_EQ(shown.titles, titles);
        pens_.AtivaQuery();
    }
}

// Exposes the cell styling that painting uses.
class DelegateProbe : public LoteDetalheGridDelegate {
  public:
    using LoteDetalheGridDelegate::LoteDetalheGridDelegate;
    // initStyleOption is protected in the delegate; the probe exposes the option it fills, which
    // is what painting would use.
    QStyleOptionViewItem cell(const QModelIndex& index, bool selected) const {
        QStyleOptionViewItem option;
        // The state is set before initStyleOption so the delegate sees the selection;
        // State_HasFocus is never set, so the selected case is a selection in a grid without
        // focus.
        option.state =
            selected ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
        initStyleOption(&option, index);
        return option;
    }
};

TEST_F(LotDetailGridsTest, DelegateColoursPenRAndStylesTheReceptionAndFarmColumns) {
    ui::DatasetTableModel model(pens_.Q_CurralDisponivel());
    DelegateProbe delegate(penGridColumns(PenGrid::Alocados), nullptr);
    const int penKey = model.column(QStringLiteral("ID_LOTE_ABATE_CURRAL"));
    // Scans the rows for the pen key and answers -1 when the pen is absent; model.index(-1, ...)
    // would be an invalid index, so both pens must be in the free list.
    const auto rowOf = [&](long long pen) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, penKey).data().toLongLong() == pen) {
                return row;
            }
        }
        return -1;
    };
    const int quantidade = model.column(QStringLiteral("Quantidade"));
    const QPalette plain;
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected, grid without focus" : "not selected");
        // Pen "R" stays red in Text and in HighlightedText, so a selected row of a grid without
        // focus is still drawn red, as penTextColour answers for selected but not focused.
        const QStyleOptionViewItem red =
            delegate.cell(model.index(rowOf(returned_), quantidade), selected);
        EXPECT_EQ(red.palette.color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(red.palette.color(QPalette::HighlightedText), QColor(Qt::red));
        const QStyleOptionViewItem normal =
            delegate.cell(model.index(rowOf(normal_), quantidade), selected);
        // The plain pen keeps the colour of a default QPalette: the delegate leaves its text
        // colour alone.
        EXPECT_EQ(normal.palette.color(QPalette::Text), plain.color(QPalette::Text));
        EXPECT_NE(normal.palette.color(QPalette::Text), QColor(Qt::red));
    }
    const QStyleOptionViewItem reception = delegate.cell(
        model.index(rowOf(normal_), model.column(QStringLiteral("ID_RECEBIMENTO_GADO"))), false);
    // The reception column is filled with the palette's ToolTipBase colour.
    EXPECT_EQ(reception.backgroundBrush.color(), reception.palette.color(QPalette::ToolTipBase));
    const QStyleOptionViewItem farm = delegate.cell(
        model.index(rowOf(normal_), model.column(QStringLiteral("PROPRIEDADE_RURAL"))), false);
    EXPECT_TRUE(farm.displayAlignment.testFlag(Qt::AlignHCenter));
    // Observação has no special styling: neither centred nor filled, unlike the farm and reception
    // columns.
    const QStyleOptionViewItem observation = delegate.cell(
        model.index(rowOf(normal_), model.column(QStringLiteral("Observação"))), false);
    EXPECT_FALSE(observation.displayAlignment.testFlag(Qt::AlignHCenter));
    EXPECT_EQ(observation.backgroundBrush.style(), Qt::NoBrush);
}

}  // namespace
}  // namespace zentro::schedule::testing
