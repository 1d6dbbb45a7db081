/*
 * Builds the accounting-inconsistency window: a toolbar strip with two buttons, an Escape menu
 * command, a query over the inconsistency table and a grid whose model reads that query. The grid
 * follows the fixed column table: every column the query brings is hidden, then the listed ones
 * are shown, ordered and sized. A footer label shows the row count and is kept as wide as the
 * first listed column, so it sits under it. The model's reset and row signals keep the count
 * current, and the header's resize signal keeps the label's width.
 */
#include "session/ErrorWindowInconsistencyLayout.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/MenuBinding.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"

namespace zentro::session {

QString inconsistencyTotalText(int rows) {
    // The Brazilian locale groups thousands with dots and there is no space after the colon, so
    // 1234 rows give "Total:1.234".
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("Total:") + brazil.toString(rows);
}

TCF_ProcessarContabilizacaoInconsistencia::TCF_ProcessarContabilizacaoInconsistencia(
    db::Database& database, QWidget* parent)
    : QDialog(parent), Q_Inconsistencia_(database) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(kWidth, kHeight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel_ToolBar_ = new ui::ToolBarStrip(this);
    column->addWidget(Panel_ToolBar_);

    // The order matters. buildMenu ties the Escape command to B_Sair_, which buildToolBar creates.
    // buildGrid hands the query to the model and adds the grid under the toolbar in the column
    // layout made above.
    buildToolBar();
    buildMenu();
    buildQuery();
    buildGrid();
}

// The grid's model reads the query: both go before the query does.
TCF_ProcessarContabilizacaoInconsistencia::~TCF_ProcessarContabilizacaoInconsistencia() {
    // The view is detached first, so it holds no pointer to the model while the model is deleted.
    cxGrid1DBTableView1_->setModel(nullptr);
    // The model is a child of the window. Without this delete it would be freed by the QDialog
    // base only after the member query had already been destroyed.
    delete DS_Inconsistencia_;
}

void TCF_ProcessarContabilizacaoInconsistencia::buildToolBar() {
    B_Sair_ = Panel_ToolBar_->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair_->setHint(QStringLiteral("Fechar a tela"));
    B_Sair_->setShowHint(true);
    Panel_ToolBar_->addDivider(QStringLiteral("ToolButton1"));
    B_Imprime_ = Panel_ToolBar_->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Imprime_->setHint(QStringLiteral("Imprimir o relatório"));
    B_Imprime_->setShowHint(true);
}

void TCF_ProcessarContabilizacaoInconsistencia::buildMenu() {
    PopupMenu3_ = new QMenu(this);
    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1_ = new QAction(QStringLiteral("&Sair"), this);
    Sair1_->setObjectName(QStringLiteral("Sair1"));
    Sair1_->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1_->setShortcutContext(Qt::WindowShortcut);
    PopupMenu3_->addAction(Sair1_);
    // Adding the action to the window as well makes Escape work while the menu is closed.
    addAction(Sair1_);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // popup takes screen coordinates, so the clicked point is mapped from the window to the
    // screen.
    connect(this, &QWidget::customContextMenuRequested, PopupMenu3_,
            [this](const QPoint& at) { PopupMenu3_->popup(mapToGlobal(at)); });
    ui::clickOnTrigger(Sair1_, B_Sair_);
}

void TCF_ProcessarContabilizacaoInconsistencia::buildQuery() {
    // Every column of the table is selected, plus DESCRICAO, the error text cut to its first 250
    // characters. Rows are sorted by DATA, then ESPECIE.
    Q_Inconsistencia_.setSql({
        "select i.*,",
        "       substr(i.descricao_erro, 1, 250) descricao",
        "  from zentro_fis.inconsistencia_contabilizacao i",
        "order by i.data,",
        "         i.especie",
    });
    // Declares the computed DESCRICAO column as text of 250, the length the substr cuts it to.
    Q_Inconsistencia_.declareField("DESCRICAO", db::FieldType::Text, 250);
}

void TCF_ProcessarContabilizacaoInconsistencia::buildGrid() {
    auto* cxGrid1 = new QWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto* rows = new QVBoxLayout(cxGrid1);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    DS_Inconsistencia_ = new ui::DatasetTableModel(Q_Inconsistencia_, this);
    DS_Inconsistencia_->setObjectName(QStringLiteral("DS_Inconsistencia"));
    // Header titles are keyed by field name, so each listed field shows its caption wherever its
    // column falls in the query.
    for (const auto& gridColumn : kInconsistencyColumns) {
        DS_Inconsistencia_->setTitle(QString::fromUtf8(gridColumn.field),
                                     QString::fromUtf8(gridColumn.caption));
    }

    cxGrid1DBTableView1_ = new QTableView(cxGrid1);
    cxGrid1DBTableView1_->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1_->setModel(DS_Inconsistencia_);
    cxGrid1DBTableView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1_->verticalHeader()->hide();
    cxGrid1DBTableView1_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Stretching the last visible section lets DESCRICAO, whose table width is 0, take the rest of
    // the row once arrangeColumns puts it last.
    cxGrid1DBTableView1_->horizontalHeader()->setStretchLastSection(true);
    rows->addWidget(cxGrid1DBTableView1_);
    rows->addWidget(buildFooter(cxGrid1));
    layout()->addWidget(cxGrid1);

    // A reset means a new result, possibly with different columns, so the columns are arranged
    // again and the count refreshed. Inserts and removals change only the count.
    connect(DS_Inconsistencia_, &QAbstractItemModel::modelReset, this, [this] {
        arrangeColumns();
        updateTotal();
    });
    connect(DS_Inconsistencia_, &QAbstractItemModel::rowsInserted, this, [this] { updateTotal(); });
    connect(DS_Inconsistencia_, &QAbstractItemModel::rowsRemoved, this, [this] { updateTotal(); });
    connect(cxGrid1DBTableView1_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { placeTotal(); });
    // Runs once now, so the grid and count match whatever the model holds before the first reset.
    arrangeColumns();
    updateTotal();
}

QWidget* TCF_ProcessarContabilizacaoInconsistencia::buildFooter(QWidget* parent) {
    auto* footer = new QWidget(parent);
    footer->setObjectName(QStringLiteral("cxGrid1DBTableView1Footer"));
    footer->setFixedHeight(22);
    // The label sits in the footer without a layout, and placeTotal sets its geometry directly, 22
    // pixels high like the footer.
    Total_ = new QLabel(footer);
    Total_->setObjectName(QStringLiteral("cxGrid1DBTableView1Total"));
    Total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return footer;
}

// The query brings every column of the table; the grid shows its own six, in its order.
void TCF_ProcessarContabilizacaoInconsistencia::arrangeColumns() {
    QHeaderView* header = cxGrid1DBTableView1_->horizontalHeader();
    // Hiding every section first leaves only the listed fields visible, whatever else the table
    // holds.
    for (int section = 0; section < DS_Inconsistencia_->columnCount(); ++section) {
        header->setSectionHidden(section, true);
    }
    int visual = 0;
    for (const auto& gridColumn : kInconsistencyColumns) {
        const int section = DS_Inconsistencia_->column(QString::fromUtf8(gridColumn.field));
        // A listed field the query lacks is skipped and takes no visual place.
        if (section < 0) {
            continue;
        }
        header->setSectionHidden(section, false);
        // Each found section moves to the next visual slot, which gives the table's order:
        // CODIGO_EMPRESA goes to 0 and DATA to 1, wherever the query put them.
        header->moveSection(header->visualIndex(section), visual++);
        // A width of 0 leaves the section to the last-section stretch.
        if (gridColumn.width > 0) {
            header->resizeSection(section, gridColumn.width);
        }
    }
    placeTotal();
}

void TCF_ProcessarContabilizacaoInconsistencia::updateTotal() {
    Total_->setText(inconsistencyTotalText(DS_Inconsistencia_->rowCount()));
}

void TCF_ProcessarContabilizacaoInconsistencia::placeTotal() {
    const int section =
        DS_Inconsistencia_->column(QString::fromUtf8(kInconsistencyColumns[0].field));
    // The label takes the company column's current size, or that column's table width of 76 when
    // the query lacks it, so the count stays under the column as the user resizes it.
    const int width = section < 0 ? kInconsistencyColumns[0].width
                                  : cxGrid1DBTableView1_->horizontalHeader()->sectionSize(section);
    Total_->setGeometry(0, 0, width, 22);
}

}  // namespace zentro::session
