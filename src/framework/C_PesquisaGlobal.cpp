/*
 * Implements the search dialog and the sort toggle its grid uses. Open binds the services for one
 * use, builds a PesquisaQuery over sql_ and the grid, runs the dialog modally and, on OK, copies
 * every field of the current row into Results_. The services and the query are dropped when Open
 * ends, so commands outside Open do nothing. The search runs at each show, on the search button
 * and on Enter in the search panel, binding a pattern with % wildcards to the parameter
 * kParametro; a column title click resorts through toggledSort.
 */
#include "framework/C_PesquisaGlobal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "framework/PesquisaQuery.h"
#include "framework/PesquisaSql.h"
#include "platform/db/BlankTrim.h"
#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"

namespace zentro::framework {

namespace {

// The markers after ASC and DESC let toggledSort recognise its own sort clause on the next click.
constexpr const char* kAscending = " ASC /* ORDER ASC */";
constexpr const char* kDescending = " DESC /* ORDER DESC */";

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string toggledSort(const std::string& sql, const std::string& fieldName) {
    // Keywords are searched in a lowered copy, but the pieces are cut from the original statement,
    // so their case is kept.
    const std::string lower = lowered(sql);
    const auto where = lower.find("where");
    const auto orderBy = lower.find("order by");
    // Trailing blanks go, so that repeated clicks do not make the statement grow.
    std::string select = sql.substr(0, std::min({where, orderBy, sql.size()}));
    select.erase(select.find_last_not_of(" \t\r\n") + 1);
    std::string condition;
    if (where != std::string::npos) {
        // The condition runs up to ORDER BY only when that comes after WHERE; otherwise it runs to
        // the end.
        const auto end = orderBy != std::string::npos && orderBy > where ? orderBy : sql.size();
        // 5 and 8 are the lengths of "where" and "order by".
        condition = db::trimBlanks(std::string_view(sql).substr(where + 5, end - where - 5));
    }
    const std::string order =
        orderBy != std::string::npos
            ? std::string(db::trimBlanks(std::string_view(sql).substr(orderBy + 8)))
            : std::string();

    const std::string column = pesquisa::quotedColumn(fieldName);
    std::string result = select;
    if (where != std::string::npos) {
        result += " where " + condition;
    }
    // For column C: an order of C ASC with its marker gives C DESC; any other order, C DESC
    // included, or none gives C ASC; an order that is exactly C drops the sort altogether.
    if (order != column) {
        result += " order by " + column + (order == column + kAscending ? kDescending : kAscending);
    }
    return result;
}

// Without fixed services the dialog takes the module's at each Open.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : QDialog(parent) {
    build();
}

TF_PesquisaGlobal::TF_PesquisaGlobal(const FormServices& services, QWidget* parent)
    : QDialog(parent), fixedServices_(services) {
    fixedServices_->checked();
    build();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::build() {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(426, 336);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel_ToolBar_ = new ui::ToolBarStrip(this);
    B_OK_ = Panel_ToolBar_->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela_ = Panel_ToolBar_->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    layout->addWidget(Panel_ToolBar_);
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body, 1);
    buildSearchPanel(body);
    DBGrid1_ = new QTableView(body);
    DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    // Rows are only picked here; a double-click or Enter accepts the current row.
    DBGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1_->horizontalHeader()->setSectionsClickable(true);
    bodyLayout->addWidget(DBGrid1_, 1);

    connect(B_OK_, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(B_Cancela_, &QAbstractButton::clicked, this, &QDialog::reject);
    // Search and title clicks go through command, which does nothing outside Open and sends errors
    // to the current handler.
    connect(B_Pesquisa_, &QAbstractButton::clicked, this,
            [this] { command([this] { B_PesquisaClick(); }); });
    connect(DBGrid1_, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    connect(DBGrid1_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { command([this, column] { DBGrid1TitleClick(column); }); });
}

void TF_PesquisaGlobal::buildSearchPanel(QWidget* body) {
    Panel1_ = new QWidget(body);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(Panel1_);
    Label1_ = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1_);
    RadioConteudo_ = new QRadioButton(QStringLiteral("Conteúdo"), Panel1_);
    RadioConteudo_->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo_->setToolTip(
        QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioConteudo_->setChecked(true);
    RadioIniciado_ = new QRadioButton(QStringLiteral("Iniciado por"), Panel1_);
    RadioIniciado_->setObjectName(QStringLiteral("RadioIniciado"));
    RadioIniciado_->setToolTip(
        QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioFinalizado_ = new QRadioButton(QStringLiteral("Finalizado por"), Panel1_);
    RadioFinalizado_->setObjectName(QStringLiteral("RadioFinalizado"));
    RadioFinalizado_->setToolTip(
        QStringLiteral("Considera o final do campo para executar a pesquisa"));
    Word_Search_ = new QLineEdit(QStringLiteral("%"), Panel1_);
    Word_Search_->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa_ =
        new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1_);
    row->addWidget(Label1_);
    row->addWidget(RadioConteudo_);
    row->addWidget(RadioIniciado_);
    row->addWidget(RadioFinalizado_);
    row->addWidget(Word_Search_, 1);
    row->addWidget(B_Pesquisa_);
    // Enter in these controls is taken by eventFilter before it could reach keyPressEvent and
    // accept.
    for (QWidget* control :
         {static_cast<QWidget*>(Word_Search_), static_cast<QWidget*>(RadioConteudo_),
          static_cast<QWidget*>(RadioIniciado_), static_cast<QWidget*>(RadioFinalizado_)}) {
        control->installEventFilter(this);
    }
    body->layout()->addWidget(Panel1_);
}

db::Query* TF_PesquisaGlobal::Query() const noexcept {
    return active_ ? &active_->query() : nullptr;
}

const FormServices& TF_PesquisaGlobal::services() const {
    // current_ is set only while Open runs.
    if (!current_) {
        throw std::logic_error("search dialog used outside of its Open");
    }
    return *current_;
}

void TF_PesquisaGlobal::command(const std::function<void()>& handler) const {
    if (current_) {
        ui::runCommand(handler, *current_->errors);
    }
}

db::Value TF_PesquisaGlobal::Open() {
    Results_.clear();
    // Results_ is cleared first, so a cancelled or empty Open leaves no old values; fixed services
    // win over the module's.
    current_ = fixedServices_ ? *fixedServices_ : FormServices::fromModule().checked();
    // Resets on every way out of Open, returns and exceptions alike, dropping the query before the
    // services it was built from.
    struct EndOfUse {
        TF_PesquisaGlobal* dialog;
        ~EndOfUse() {
            dialog->active_.reset();
            dialog->current_.reset();
        }
    } endOfUse{this};
    active_ = std::make_unique<PesquisaQuery>(*current_->database, sql_, DBGrid1_,
                                              *current_->errors, nullptr);
    Panel1_->setVisible(WordSearch_);
    // The rows are read when the dialog shows.
    if (exec() != QDialog::Accepted) {
        return {};
    }
    db::Query& query = active_->query();
    // A closed or empty result answers an empty value, as Cancel does.
    if (!query.active() || query.isEmpty()) {
        return {};
    }
    for (std::size_t i = 0; i < query.fieldCount(); ++i) {
        Results_.push_back(query.field(i).value());
    }
    return GetResults(ResultField_);
}

// Indexes are 1-based: with three fields, 1 gives the first value and 0 or 4 an empty one.
db::Value TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results_.size())) {
        return {};
    }
    return Results_[static_cast<std::size_t>(index - 1)];
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs at every show event, not only the first, so each show clears the word and searches
    // again.
    command([this] { FormShow(); });
}

void TF_PesquisaGlobal::FormShow() {
    // The cleared word makes the show-time search match everything: in Conteúdo mode the pattern
    // is %%.
    Word_Search_->clear();
    B_PesquisaClick();
    if (WordSearch_) {
        Word_Search_->setFocus();
    } else {
        DBGrid1_->setFocus();
    }
}

std::string TF_PesquisaGlobal::pattern() const {
    // The word is trimmed and upper-cased: " abc " with Iniciado por gives ABC%, with Finalizado
    // por %ABC.
    const std::string word = Word_Search_->text().trimmed().toUpper().toStdString();
    if (RadioIniciado_->isChecked()) {
        return word + "%";
    }
    if (RadioFinalizado_->isChecked()) {
        return "%" + word;
    }
    return "%" + word + "%";
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    db::Query* query = Query();
    // No query exists outside Open, so a search then does nothing.
    if (query == nullptr) {
        return;
    }
    ui::WaitCursor busy;
    query->close();
    // The query is closed before the parameter changes and reopened to fetch with it.
    query->param(kParametro) = db::Value(pattern());
    query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) {
    db::Query* query = Query();
    // Column numbers outside the model are ignored.
    if (query == nullptr || column < 0 || column >= active_->model()->columnCount()) {
        return;
    }
    const std::string fieldName = active_->model()->fieldName(column).toStdString();
    // The old statement is kept so that a refused sort can be undone.
    const std::vector<std::string> previous = query->sql();
    try {
        ui::WaitCursor busy;
        query->setText(toggledSort(query->text(), fieldName));
        query->open();
    } catch (const std::exception&) {
        services().dialogs->error(QString::fromUtf8(kErroNoFiltro));
        // The previous statement is restored and reopened; should that reopen throw, the error
        // goes to the command's handler.
        query->setSql(previous);
        query->open();
    }
}

bool TF_PesquisaGlobal::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the search panel searches and moves to the rows instead of accepting.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            command([this] {
                B_PesquisaClick();
                DBGrid1_->setFocus();
            });
            // Consumed, so the key never reaches keyPressEvent.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_PesquisaGlobal::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter anywhere outside the search panel accepts the current row.
            accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace zentro::framework
