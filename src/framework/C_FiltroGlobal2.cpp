/*
 * Implements the filter dialog: the criteria table Q_Criterio, edited through a grid and a row
 * editor, and Filtro, which runs the dialog and rewrites the caller's query. Filtro fills the
 * column list from the query, shows the dialog, adds the filter lines built from the rows to the
 * statement's body, and tries the result on the second query QryTeste with a clause that fetches
 * nothing. Only when that opens does it append the original sort section and reopen the caller's
 * query. Filtro never clears Q_Criterio, so the rows from the last call are shown again.
 */
#include "framework/C_FiltroGlobal2.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_Global_Form5.h"
#include "framework/CriteriaRowEditor.h"
#include "framework/CriteriaTable.h"
#include "framework/FilterCondition.h"
#include "framework/FilterError.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DatasetCursorLink.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WordedValueDelegate.h"

namespace zentro::framework {
namespace {

constexpr int kOkCancelWidth = 76;
constexpr int kOkCancelHeight = 25;
constexpr int kHeaderHeight = 35;

QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QToolButton* navigatorButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(const FormServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services.checked()),
      guard_(*services.errors),
      QryTeste_(*services.database),
      Panel_ToolBar_(new ui::ToolBarStrip(this)) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    applySuiteWindowLook(this);
    setFixedSize(kClientWidth, kClientHeight);

    // Fields are declared and the insert hook set before the table opens, so every row appended
    // later gets its defaults.
    declareCriteriaFields(Q_Criterio_);
    Q_Criterio_.events().afterInsert = [this](db::DataSet& table) { Q_CriterioAfterInsert(table); };
    Q_Criterio_.open();

    B_OK_ = Panel_ToolBar_->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela_ = Panel_ToolBar_->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    for (auto* button : {B_OK_, B_Cancela_}) {
        button->setFixedSize(kOkCancelWidth, kOkCancelHeight);
    }
    guard_.bind(B_OK_, [this] { B_OK1Click(); });
    guard_.bind(B_Cancela_, [this] { B_Cancela1Click(); });

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameShape(QFrame::Panel);
    panel1->setFrameShadow(QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    buildHeader(panel1);

    // Columns are found by field name below, so the delegates follow the fields whatever their
    // position.
    auto* model = new ui::DatasetTableModel(Q_Criterio_, this);
    model->setObjectName(QStringLiteral("DS_Criterio"));
    model->setTitle(QStringLiteral("CONECTOR"), QStringLiteral("Conector"));
    model->setTitle(QStringLiteral("CAMPO"), QStringLiteral("Campo"));
    model->setTitle(QStringLiteral("OPERADOR"), QStringLiteral("Operador"));
    model->setTitle(QStringLiteral("VALOR1"), QStringLiteral("Valor"));
    model->setTitle(QStringLiteral("VALOR2"), QStringLiteral("Valor Final"));
    DBCtrlGrid1_ = new QTableView(panel1);
    DBCtrlGrid1_->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1_->setModel(model);
    // Connectors and operators are stored in Portuguese and shown in the session's language.
    auto* worded = new ui::WordedValueDelegate(DBCtrlGrid1_);
    for (const char* field : {"CONECTOR", "OPERADOR"}) {
        DBCtrlGrid1_->setItemDelegateForColumn(model->column(QString::fromUtf8(field)), worded);
    }
    DBCtrlGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBCtrlGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    DBCtrlGrid1_->verticalHeader()->hide();
    new ui::DatasetCursorLink(DBCtrlGrid1_->selectionModel(), model, *services_.errors);
    rowEditor_ = new CriteriaRowEditor(Q_Criterio_, *services_.errors, panel1);
    panelLayout->addWidget(DBCtrlGrid1_, 1);
    panelLayout->addWidget(rowEditor_);

    stackToolBarOverBody(this, Panel_ToolBar_, panel1);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::buildHeader(QWidget* panel) {
    auto* panel2 = new QWidget(panel);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(kHeaderHeight);
    auto* title = label("Label5", QStringLiteral("Critério de Seleção"), panel2);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(10);
    title->setFont(bold);

    auto* row = new QHBoxLayout(panel2);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(title);
    row->addWidget(label("Label1", QStringLiteral("Campo"), panel2), 3);
    row->addWidget(label("Label2", QStringLiteral("Operador"), panel2), 2);
    row->addWidget(label("Label3", QStringLiteral("Valor"), panel2), 3);
    buildNavigator(panel2);
    // The cast relies on the panel already having a QVBoxLayout, which the constructor creates
    // before calling this.
    static_cast<QVBoxLayout*>(panel->layout())->addWidget(panel2);
}

void TF_FiltroGlobal2::buildNavigator(QWidget* parent) {
    auto* navigator = new QWidget(parent);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto* buttons = new QHBoxLayout(navigator);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* insert = navigatorButton("nbInsert", QStringLiteral("+"), navigator);
    auto* remove = navigatorButton("nbDelete", QStringLiteral("-"), navigator);
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    guard_.bind(insert, [this] { insertRow(); });
    guard_.bind(remove, [this] { deleteRow(); });
    // The navigator goes at the end of the header row, after the three column labels.
    parent->layout()->addWidget(navigator);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& table) {
    table.field("CONECTOR").setValue("E");
    table.field("OPERADOR").setValue("IGUAL");
    // CampoDefault_ is empty when the main query was closed or had no fields, so the new row then
    // has an empty column.
    table.field("CAMPO").setValue(CampoDefault_.toStdString());
}

// New rows go to the end, where the connector joins them to the rows before.
void TF_FiltroGlobal2::insertRow() {
    Q_Criterio_.append();
    // Posting at once stores the row with its defaults instead of leaving it pending in insert
    // state.
    Q_Criterio_.post();
}

// Deletion asks nothing: a criteria row is only a line of the dialog.
void TF_FiltroGlobal2::deleteRow() {
    // A pending insert is let through even though the table may still be empty; an empty table
    // with nothing pending is left alone.
    if (Q_Criterio_.state() == db::DataSet::State::Insert || !Q_Criterio_.isEmpty()) {
        Q_Criterio_.deleteRecord();
    }
}

void TF_FiltroGlobal2::fillFieldList(db::Query& MTable) {
    QStringList names;
    // A closed query gives no names, so the editor's list and CampoDefault_ both end up empty.
    if (MTable.active()) {
        for (const auto& name : MTable.fieldNames()) {
            names << QString::fromStdString(name);
        }
    }
    CampoDefault_ = names.isEmpty() ? QString() : names.front();
    rowEditor_->setFieldNames(names);
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    fillFieldList(MTable);
    // Cleared first, so every early return and every exception below leaves OK_ false.
    OK_ = false;
    if (Q_Criterio_.active()) {
        // The dialog opens on the first criteria row.
        Q_Criterio_.first();
    }
    if (showModal() != QDialog::Accepted) {
        return;
    }
    // Read after the dialog closes, so the rows are as the user left them.
    const auto rows = criteriaRows(Q_Criterio_);
    // The filter lines go between the body and the sort section: a body SELECT ... FROM T and a
    // sort ORDER BY NAME end as SELECT ... FROM T, the filter lines, then ORDER BY NAME.
    StatementSections sections = splitSections(MTable.sql());
    SqlLines filtered = std::move(sections.body);
    try {
        // Each criterion's column is resolved by name to the main query's field definition.
        const auto fieldOf = [&MTable](std::string_view name) {
            return MTable.fieldDef(MTable.field(name).index());
        };
        for (auto& line : filterSection(rows, fieldOf)) {
            filtered.push_back(std::move(line));
        }
    } catch (const FilterError& rejected) {
        services_.dialogs->error(QString::fromUtf8(rejected.what()));
        return;
    }
    if (!trialOpens(filtered, MTable, !rows.empty())) {
        services_.dialogs->error(QString::fromUtf8(kInvalidCriterionText));
        return;
    }
    // The sort section is left out of the trial and added back only for the statement that is
    // applied.
    filtered.insert(filtered.end(), sections.sort.begin(), sections.sort.end());
    apply(MTable, filtered);
    // Reached only when apply returns; an exception from apply leaves OK_ false and goes on to the
    // caller.
    OK_ = true;
}

// The new statement is tried without fetching rows; the main query is touched only when
// the database accepts it.
bool TF_FiltroGlobal2::trialOpens(SqlLines statement, const db::Query& MTable, bool withCriteria) {
    // The fetch-nothing clause is joined with AND when there are criteria and starts its own WHERE
    // when there are none: with rows the trial ends in AND 1 = 0, without them in WHERE 1 = 0.
    statement.emplace_back(withCriteria ? "AND 1 = 0" : "WHERE 1 = 0");
    // Closing first lets the statement change even if the query was left open.
    QryTeste_.close();
    QryTeste_.setSql(std::move(statement));
    // Only parameters the trial statement names and the main query also has get a value here.
    for (const auto& name : QryTeste_.paramNames()) {
        if (MTable.hasParam(name)) {
            QryTeste_.param(name) = MTable.param(name);
        }
    }
    bool opened = false;
    try {
        QryTeste_.open();
        opened = true;
    } catch (const std::exception&) {
        opened = false;  // the statement is refused: the user is told, nothing changes
    }
    // Closed again in both cases, so the trial query holds no rows between calls.
    QryTeste_.close();
    return opened;
}

// The parameters keep their values by name across the change of the statement. Should
// the reopen still fail, the query gets its previous statement back.
void TF_FiltroGlobal2::apply(db::Query& MTable, const SqlLines& statement) {
    // The old statement and open state are taken before setSql, since the restore below needs
    // them.
    SqlLines previous = MTable.sql();
    const bool wasOpen = MTable.active();
    MTable.setSql(statement);
    try {
        MTable.open();
    } catch (...) {
        MTable.setSql(std::move(previous));
        // The old statement is reopened only when the query was open before; the rethrow carries
        // the first error to Filtro's caller.
        if (wasOpen) {
            try {
                MTable.open();
            } catch (const std::exception&) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

}  // namespace zentro::framework
