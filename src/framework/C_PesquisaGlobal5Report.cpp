/*
 * Turns the shared search dialog into the report-filter variant: aliased wrapping, no re-sort on a
 * title click, check boxes that filter on an active-flag column, and toolbar buttons that set,
 * clear or invert a per-row SEL mark. Open reads its inputs from parametrosPesquisa_ and resets
 * them, along with the active column, when it returns. Before the grid shows, beforeShow settles
 * the active column, which then drives the check boxes, the search columns offered, the extra
 * condition and the grid delegate. The search starts by itself just after the dialog shows, and
 * the chosen texts come from one row's result column or from every row marked 1.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/PesquisaReportDelegate.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"

namespace zentro::framework {

namespace {

// Name of the per-row mark column, which the caller's statement puts first when multiple selection
// is on; it is matched case-insensitively.
constexpr const char* kSelectionColumn = "SEL";
// Grids with more than this many columns get columns sized to their contents and resizable by
// hand, while three or fewer stretch to fill the width.
constexpr int kColumnsSizedToContents = 3;

PesquisaVariant variantReport() {
    PesquisaVariant variant;
    variant.wrapping = pesquisa::kAliasedWrapping;
    variant.operators = TF_PesquisaGlobal5::operators();
    variant.sortsByTitle = false;
    variant.clientSize = QSize(526, 380);
    return variant;
}

// Case-insensitive comparison, so ativo, Ativo and ATIVO all match.
bool sameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

const char* const TF_PesquisaGlobal5Report::kNenhumaSituacao =
    "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : PesquisaDialog(variantReport(), std::nullopt, parent) {
    build();
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(const FormServices& services, QWidget* parent)
    : PesquisaDialog(variantReport(), services, parent) {
    build();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::build() {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // Both boxes are added to the shared search panel row, after the widgets already laid out
    // there.
    chkAtivos_ = new QCheckBox(QStringLiteral("Ativos"), searchPanelRow());
    chkAtivos_->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos_ = new QCheckBox(QStringLiteral("Inativos"), searchPanelRow());
    chkInativos_->setObjectName(QStringLiteral("chkInativos"));
    searchPanelRow()->layout()->addWidget(chkAtivos_);
    searchPanelRow()->layout()->addWidget(chkInativos_);
    b_SelecionarTodos_ = Panel_ToolBar()->addButton(QStringLiteral("b_SelecionarTodos"),
                                                    QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos_ = Panel_ToolBar()->addButton(QStringLiteral("b_DesmarcarTodos"),
                                                   QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao_ = Panel_ToolBar()->addButton(QStringLiteral("b_InverterSelecao"),
                                                    QStringLiteral("Inverter Seleção"));
    // The delegate is parented to the grid and is told the active and selection columns each time
    // prepareGrid runs.
    delegate_ = new PesquisaReportDelegate(DBGrid1());
    DBGrid1()->setItemDelegate(delegate_);

    for (QCheckBox* box : {chkAtivos_, chkInativos_}) {
        // Ticking or unticking either box reruns the search, so the rows reflect the new flag
        // condition at once.
        connect(box, &QCheckBox::clicked, this, [this] { command([this] { search(); }); });
    }
    connect(b_SelecionarTodos_, &QAbstractButton::clicked, this,
            [this] { command([this] { setSelection([](std::int64_t) { return 1; }); }); });
    connect(b_DesmarcarTodos_, &QAbstractButton::clicked, this,
            [this] { command([this] { setSelection([](std::int64_t) { return 0; }); }); });
    connect(b_InverterSelecao_, &QAbstractButton::clicked, this, [this] {
        command([this] { setSelection([](std::int64_t sel) { return sel == 1 ? 0 : 1; }); });
    });
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // This destructor runs on every exit from Open, including an exception, so the next use starts
    // from default parameters and with no active column.
    struct Defaults {
        TF_PesquisaGlobal5Report* dialog;
        ~Defaults() {
            dialog->parametrosPesquisa_ = TParametrosPesquisa{};
            dialog->activeColumn_.clear();
        }
    } defaults{this};

    const TParametrosPesquisa& p = parametrosPesquisa_;
    const bool multiple = p.utilizaMultiplasSelecao;
    // The three selection buttons are shown only when multiple selection is on.
    b_SelecionarTodos_->setVisible(multiple);
    b_DesmarcarTodos_->setVisible(multiple);
    b_InverterSelecao_->setVisible(multiple);

    std::optional<QStringList> result;
    // The style is always pgWordSearch whatever p.Style holds, and no first sort column is passed.
    runDialog({p.Sql, p.DefaultField, p.DefaultOperator, pgStyle::pgWordSearch, {}},
              [&](db::Query& query) { result = chosenTexts(query); });
    return result;
}

std::string TF_PesquisaGlobal5Report::fieldNamed(db::Query& query, const std::string& name) const {
    for (const std::string& field : query.fieldNames()) {
        if (sameName(field, name)) {
            return field;
        }
    }
    return {};
}

// Runs with the query whose field names it inspects: it installs an empty update statement,
// settles activeColumn_, shows the check boxes only when there is such a column, and then prepares
// the grid.
void TF_PesquisaGlobal5Report::beforeShow(db::Query& query) {
    // Selection marks stay in memory: nothing is ever written back.
    query.setUpdateSql(std::make_shared<db::UpdateSql>());
    // named is a reference, so finding ATIVO also stores that name into the parameters until Open
    // resets them.
    std::string& named = parametrosPesquisa_.nomeCampoAtivo;
    if (named.empty()) {
        // Only a column that is the flag itself: INATIVO and the like are not.
        activeColumn_ = fieldNamed(query, "ATIVO");
        if (!activeColumn_.empty()) {
            named = "ATIVO";
        }
    } else {
        // A given name is matched case-insensitively and takes the query's own spelling when
        // found.
        activeColumn_ = fieldNamed(query, named);
        if (activeColumn_.empty()) {
            activeColumn_ = named;  // the database will say that no such column exists
        }
    }
    chkAtivos_->setVisible(!activeColumn_.empty());
    chkInativos_->setVisible(!activeColumn_.empty());
    prepareGrid();
}

QStringList TF_PesquisaGlobal5Report::searchColumns(const std::vector<std::string>& fieldNames,
                                                    int& defaultIndex) const {
    // Walking backwards keeps the indices of entries not yet visited valid while removing;
    // defaultIndex drops by one for each removal before it, e.g. columns A, SEL, B with default 2
    // (B) become A, B with default 1.
    QStringList columns = PesquisaDialog::searchColumns(fieldNames, defaultIndex);
    for (int i = static_cast<int>(columns.size()) - 1; i >= 0; --i) {
        const std::string name = columns[i].toStdString();
        const bool isActive = !activeColumn_.empty() && sameName(name, activeColumn_);
        if (isActive || sameName(name, kSelectionColumn)) {
            columns.removeAt(i);
            if (defaultIndex > i) {
                --defaultIndex;
            }
        }
    }
    return columns;
}

bool TF_PesquisaGlobal5Report::readyToSearch() {
    // Blocks only when an active column exists and neither box is ticked; the user is told why and
    // false is returned.
    if (!activeColumn_.empty() && !chkAtivos_->isChecked() && !chkInativos_->isChecked()) {
        services().dialogs->information(QString::fromUtf8(kNenhumaSituacao));
        return false;
    }
    return true;
}

pesquisa::SqlLines TF_PesquisaGlobal5Report::searchCondition() const {
    pesquisa::SqlLines lines = PesquisaDialog::searchCondition();
    // Both boxes ticked, or both unticked, add nothing and every row shows; with only one ticked
    // the condition is = 1 for Ativos or = 0 for Inativos.
    if (activeColumn_.empty() || chkAtivos_->isChecked() == chkInativos_->isChecked()) {
        return lines;
    }
    // Kept inside the search section, so the next search replaces it with the condition.
    lines.push_back(" AND " + pesquisa::quotedColumn(activeColumn_) +
                    (chkAtivos_->isChecked() ? " = 1 " : " = 0 "));
    return lines;
}

void TF_PesquisaGlobal5Report::FormShow() {
    PesquisaDialog::FormShow();
    // Ativos starts ticked and Inativos unticked, so when there is an active column the first
    // search lists only active rows.
    chkAtivos_->setChecked(true);
    chkInativos_->setChecked(false);
    // After the dialog's loop has started, so a single row found can close it.
    QMetaObject::invokeMethod(
        this, [this] { command([this] { search(); }); }, Qt::QueuedConnection);
}

void TF_PesquisaGlobal5Report::prepareGrid() {
    PesquisaDialog::prepareGrid();
    const ui::DatasetTableModel* model = DataSource1();
    if (model == nullptr) {
        return;
    }
    // -1 stands for having no active column.
    const int active =
        activeColumn_.empty() ? -1 : model->column(QString::fromStdString(activeColumn_));
    const bool multiple = parametrosPesquisa_.utilizaMultiplasSelecao;
    // The delegate gets the active column only while the check boxes are visible, and the
    // selection column 0 only with multiple selection on a model that has columns; otherwise it
    // gets -1.
    delegate_->setActiveColumn(chkAtivos_->isVisibleTo(this) ? active : -1);
    delegate_->setSelectionColumn(multiple && model->columnCount() > 0 ? 0 : -1);
    // The flag column stays in the model for the condition but is hidden in the grid.
    if (active >= 0) {
        DBGrid1()->setColumnHidden(active, true);
    }
    QHeaderView* header = DBGrid1()->horizontalHeader();
    if (model->columnCount() > kColumnsSizedToContents) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        DBGrid1()->resizeColumnsToContents();
    } else {
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick() {
    db::Query* query = Query();
    // With multiple selection a double click also marks the current row before the base handling;
    // an empty or missing query skips the mark.
    if (parametrosPesquisa_.utilizaMultiplasSelecao && query != nullptr && !query->isEmpty()) {
        query->edit();
        query->field(kSelectionColumn).setValue(db::Value(1));
        query->post();
    }
    PesquisaDialog::DBGrid1DblClick();
}

void TF_PesquisaGlobal5Report::setSelection(const std::function<std::int64_t(std::int64_t)>& mark) {
    db::Query* query = Query();
    if (query == nullptr || query->isEmpty()) {
        return;
    }
    // Visits rows 1 through recordCount and then returns to the row the user was on.
    const int current = query->recNo();
    for (int row = 1; row <= query->recordCount(); ++row) {
        query->setRecNo(row);
        const std::int64_t sel = query->field(kSelectionColumn).asInteger();
        query->edit();
        query->field(kSelectionColumn).setValue(db::Value(static_cast<long long>(mark(sel))));
        query->post();
    }
    query->setRecNo(current);
}

std::optional<QStringList> TF_PesquisaGlobal5Report::chosenTexts(db::Query& query) const {
    const TParametrosPesquisa& p = parametrosPesquisa_;
    QStringList texts;
    // An empty query yields an empty list rather than nothing, so the caller can tell OK on no
    // rows apart from Cancel.
    if (query.isEmpty()) {
        return texts;
    }
    if (!p.utilizaMultiplasSelecao) {
        // Single choice: ResultField is 1-based against the 0-based valueAt, so ResultField 1
        // reads the first column of the current row.
        texts << QString::fromStdString(valueAt(query, p.ResultField - 1).asText());
        return texts;
    }
    // The selection column comes first, so the result column sits one place further.
    const auto resultField = static_cast<std::size_t>(p.ResultField);
    // A lone row counts as chosen whether it is marked or not; ResultField is passed unchanged, so
    // with SEL first, ResultField 1 lands on the column right after SEL.
    if (query.recordCount() == 1) {
        texts << QString::fromStdString(query.field(resultField).asText());
        return texts;
    }
    // Reads stored values by row index without moving the current record, collecting the result
    // column of each row whose SEL text is exactly 1.
    for (int row = 0; row < query.recordCount(); ++row) {
        const db::Field sel = query.field(kSelectionColumn);
        const std::size_t selIndex = sel.index();
        if (query.valueAt(row, selIndex).asText() == "1") {
            texts << QString::fromStdString(query.valueAt(row, resultField).asText());
        }
    }
    return texts;
}

}  // namespace zentro::framework
