/*
 * Builds a printed listing from a Qt table view by reading each grid column's title, width, bound
 * field and alignment, passing them to placeListingColumns, and adding one title label and one
 * stretching data field per placed column. The constructor first reshapes the inherited default
 * page (a taller header, the title set lower, both inherited lines hidden, a frame line at the top
 * of the footer) and then adds the column-header and detail bands. CriaRelatorio comes next, once
 * the grid holds its data. When the placement asks for landscape, the page turns and the footer
 * items and lines are moved or widened before any column is added. The report reads rows through a
 * raw pointer to the row source that rows_ owns.
 */
#include "framework/U_Listagem5.h"

#include <QHeaderView>
#include <QTableView>

#include "platform/report/RowSource.h"
#include "platform/ui/DatasetTableModel.h"

namespace zentro::framework {

using report::Align;
using report::BandKind;
using report::Font;
using report::Printable;

namespace {

// Numbers are right-aligned for every grid kind, while text and date-time fields are right-aligned
// for every kind except DataGrid. Any other type, including Any for a name the dataset lacks,
// stays left-aligned. For example, a DateTime field is left-aligned in a DataGrid and
// right-aligned in a banded view.
bool rightAligned(db::FieldType type, ListingGridKind kind) {
    switch (type) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return true;
        case db::FieldType::Text:
        case db::FieldType::DateTime:
            return kind != ListingGridKind::DataGrid;
        default:
            return false;
    }
}

// The type of a field, or Any when the dataset has no field of that name.
db::FieldType fieldType(const db::DataSet& dataSet, const QString& field) {
    // A linear, case-insensitive search by name, in which the first matching field wins.
    for (std::size_t i = 0; i < dataSet.fieldCount(); ++i) {
        if (QString::fromStdString(dataSet.fieldDef(i).name).compare(field, Qt::CaseInsensitive) ==
            0) {
            return dataSet.fieldDef(i).type;
        }
    }
    return db::FieldType::Any;
}

}  // namespace

std::vector<ListingColumn> listingColumns(QTableView& grid, ListingGridKind kind) {
    std::vector<ListingColumn> columns;
    // Null when the grid's model is not a DatasetTableModel; such columns keep only their title
    // and width.
    auto* model = qobject_cast<ui::DatasetTableModel*>(grid.model());
    const QHeaderView* header = grid.horizontalHeader();
    const int count = grid.model() ? grid.model()->columnCount() : 0;
    // Walking visual positions and mapping each one to its logical index keeps the order in which
    // the columns are shown, even after the user has dragged them around.
    for (int visual = 0; visual < count; ++visual) {
        const int logical = header->logicalIndex(visual);
        const bool hidden = grid.isColumnHidden(logical);
        // Only banded views drop hidden columns. Other kinds still list a hidden column, giving it
        // the header's default section size instead of its size in the header.
        if (hidden && kind == ListingGridKind::BandedTableView) {
            continue;
        }
        ListingColumn column;
        column.title =
            grid.model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        column.width = hidden ? header->defaultSectionSize() : header->sectionSize(logical);
        if (model != nullptr) {
            column.field = model->fieldName(logical);
            column.rightAligned = rightAligned(fieldType(model->dataSet(), column.field), kind);
        }
        columns.push_back(column);
    }
    return columns;
}

// The inherited bands are adjusted before the two listing bands are added.
TF_Listagem5::TF_Listagem5(std::function<QImage()> logo) : TF_Relatorio_Default5(std::move(logo)) {
    adjustInheritedBands();
    auto& columnHeader =
        QuickRep().addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), mm(20));
    columnHeader.setBackground(QColor(0xC0, 0xC0, 0xC0));
    QuickRep()
        .addBand(BandKind::Detail, QStringLiteral("DetailBand1"), mm(17))
        .setBackground(Qt::white);
}

TF_Listagem5::~TF_Listagem5() = default;

// All sizes are in listing units and go through mm(). The header band grows to 66 and the logo
// picture to 60, and the title moves down to 34.
void TF_Listagem5::adjustInheritedBands() {
    QRBand2().setHeight(mm(66));
    QRLabel1().rect.moveTop(mm(34));
    QRImage1().rect.setHeight(mm(60));
    // The base constructor creates both lines, so these lookups find them.
    QuickRep().printable(QStringLiteral("QRShape2"))->visible = false;
    QuickRep().printable(QStringLiteral("ShapeRodape"))->visible = false;
    // A frame line across the portrait width at the top of the footer, which turnToLandscape
    // widens.
    QRBand4().add(
        Printable::line(QStringLiteral("FrameTop"), {0, 0, mm(kListingPortraitWidth), 0}));
}

void TF_Listagem5::CriaRelatorio(QTableView& grid, ListingGridKind kind) {
    auto* model = qobject_cast<ui::DatasetTableModel*>(grid.model());
    if (model == nullptr) {
        return;  // a grid without a dataset lists nothing
    }
    // The row source reads the grid model's dataset.
    CriaRelatorio(listingColumns(grid, kind),
                  std::make_unique<report::DataSetRows>(model->dataSet()));
}

void TF_Listagem5::CriaRelatorio(const std::vector<ListingColumn>& columns,
                                 std::unique_ptr<report::RowSource> rows) {
    // The report keeps only a raw pointer, so rows_ must hold the source for as long as the report
    // prints.
    rows_ = std::move(rows);
    QuickRep().setRows(rows_.get());
    // Stored so that placement() can report what was placed and whether the page turned.
    placement_ = placeListingColumns(columns);
    if (placement_.landscape) {
        turnToLandscape();
    }
    for (std::size_t i = 0; i < placement_.placed.size(); ++i) {
        // Indices start at 1, so the first column's printables are named Title1 and Data1.
        addColumn(placement_.placed[i], static_cast<int>(i) + 1);
    }
}

void TF_Listagem5::addColumn(const PlacedColumn& placed, int index) {
    const Align align = placed.column.rightAligned ? Align::Right : Align::Left;
    // As tall as a line of the report font, within the band.
    const QRectF rect(mm(placed.left), mm(1), mm(placed.column.width), mm(16));
    ColumnHeaderBand1().add(Printable::label(QStringLiteral("Title%1").arg(index), rect,
                                             placed.column.title, Font{10, true}, align));
    // A column bound to no field prints blank; a value wider than its column wraps and
    // the row grows, so nothing is cut off.
    Printable data = Printable::data(QStringLiteral("Data%1").arg(index), rect, placed.column.field,
                                     Font{10}, align);
    data.stretch = true;
    DetailBand1().add(data);
}

void TF_Listagem5::turnToLandscape() {
    QuickRep().setOrientation(QPageLayout::Landscape);
    // Shifting the time-of-issue and page-number items right by the landscape shift keeps them at
    // the right-hand end of the wider page.
    for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"}) {
        QuickRep()
            .printable(QString::fromLatin1(name))
            ->rect.translate(mm(kListingLandscapeShift), 0);
    }
    const double width = mm(kListingPortraitWidth + kListingLandscapeShift);
    for (const char* name : {"QRLabel1", "FrameTop", "QRShape2", "ShapeRodape"}) {
        report::Printable* p = QuickRep().printable(QString::fromLatin1(name));
        // The title keeps its left edge at 160 units and stretches to the new width, so its
        // right-aligned text ends at the page's right edge. The lines start at 0, so setting their
        // width is enough.
        if (QString::fromLatin1(name) == QLatin1String("QRLabel1")) {
            p->rect.setRight(width);
        } else {
            p->rect.setWidth(width);
        }
    }
}

}  // namespace zentro::framework
