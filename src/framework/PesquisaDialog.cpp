/*
 * A modal search dialog over a query. The constructor builds the toolbar, a search panel (column,
 * operator, word and letter case), a read-only grid and two popup menus, then wires them.
 * runDialog gets the services, opens a PesquisaQuery on the wrapped statement, shows the dialog,
 * and on acceptance hands the open query to the caller. current_ and active_ exist only during
 * runDialog, so every command does nothing outside it. A search or a click on a title rewrites the
 * query's own SQL lines and opens it again. variant_ decides where the search button sits, whether
 * ROWID is hidden, whether titles sort, and whether a single result accepts at once.
 */
#include "framework/PesquisaDialog.h"

#include "framework/PesquisaQuery.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/db/Query.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/MenuBinding.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::framework {

namespace {

// Height of the panel that holds the search row and the row of letter-case choices.
constexpr int kSearchPanelHeight = 54;

// Compared without regard to case; the column list and the grid both use it, so they agree on
// which column is the row identifier.
bool isRowId(const std::string& name) {
    return QString::fromStdString(name).compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

}  // namespace

PesquisaDialog::PesquisaDialog(PesquisaVariant variant, std::optional<FormServices> services,
                               QWidget* parent)
    : QDialog(parent), variant_(std::move(variant)), fixedServices_(std::move(services)) {
    // Fixed services are checked here so a missing one fails at construction; without them,
    // runDialog takes the module's services on each call.
    if (fixedServices_) {
        fixedServices_->checked();
    }
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(variant_.clientSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Order matters: the toolbar is added before the body so it sits on top, body_ must exist
    // before the panel and grid add themselves to its layout, and bindCommands needs the buttons,
    // actions and widgets all three builders create.
    buildToolBar();
    layout->addWidget(Panel_ToolBar_);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    layout->addWidget(body_, 1);
    buildSearchPanel();
    buildGrid();
    buildMenus();
    bindCommands();
    // Lets eventFilter catch Enter in the word box before the dialog treats it as OK.
    Word_Search_->installEventFilter(this);
}

PesquisaDialog::~PesquisaDialog() = default;

void PesquisaDialog::buildToolBar() {
    Panel_ToolBar_ = new ui::ToolBarStrip(this);
    Panel_ToolBar_->toolBar()->setObjectName(QStringLiteral("ToolBar2"));
    Panel_ToolBar_->addSeparator(QStringLiteral("Panel2"), 1);
    B_OK_ = Panel_ToolBar_->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_OK_->setFixedSize(ui::SpeedButton::kDefaultWidth, ui::SpeedButton::kDefaultHeight);
    B_Cancela_ = Panel_ToolBar_->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    Panel_ToolBar_->addDivider(QStringLiteral("ToolButton2"));
    // When the variant puts the button in the panel, buildSearchPanel creates it instead; either
    // way searchButton_ is set before bindCommands. It starts disabled until Word_SearchChange
    // sees text.
    if (!variant_.searchButtonInPanel) {
        searchButton_ =
            Panel_ToolBar_->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
        searchButton_->setHint(QStringLiteral("Localiza um registro"));
        searchButton_->setEnabled(false);
    }
    B_Tabela_ = Panel_ToolBar_->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela_->setVisible(false);
}

void PesquisaDialog::buildSearchPanel() {
    Panel1_ = new QWidget(body_);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    Panel1_->setFixedHeight(kSearchPanelHeight);
    auto* column = new QVBoxLayout(Panel1_);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    panelRow_ = new QWidget(Panel1_);
    auto* row = new QHBoxLayout(panelRow_);
    row->setContentsMargins(0, 0, 0, 0);
    ComboBox1_ = new QComboBox(panelRow_);
    ComboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    ui::markAsData(*ComboBox1_);  // the query's own column names
    ComboBox2_ = new QComboBox(panelRow_);
    ComboBox2_->setObjectName(QStringLiteral("ComboBox2"));
    // Picked by request.defaultOperator in applyStyle; searchCondition reads the chosen item's
    // source, not its shown text.
    ComboBox2_->addItems(variant_.operators);
    Word_Search_ = new QLineEdit(panelRow_);
    Word_Search_->setObjectName(QStringLiteral("Word_Search"));
    row->addWidget(ComboBox1_, 2);
    row->addWidget(ComboBox2_, 1);
    row->addWidget(Word_Search_, 3);
    if (variant_.searchButtonInPanel) {
        searchButton_ = new ui::SpeedButton(QStringLiteral("B_Pesquisa"),
                                            QStringLiteral("&Pesquisar"), panelRow_);
        row->addWidget(searchButton_);
    }
    auto* modes = new QWidget(Panel1_);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    RadioMaiuscula_ = new QRadioButton(QStringLiteral("&Maiúsculas"), modes);
    RadioMaiuscula_->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Upper case is the default; letterCaseOf falls back to Identico when neither of the first two
    // is checked.
    RadioMaiuscula_->setChecked(true);
    RadioMinuscula_ = new QRadioButton(QStringLiteral("Mi&núsculas"), modes);
    RadioMinuscula_->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico_ = new QRadioButton(QStringLiteral("&Idêntico"), modes);
    RadioIdentico_->setObjectName(QStringLiteral("RadioIdentico"));
    modeRow->addWidget(RadioMaiuscula_);
    modeRow->addWidget(RadioMinuscula_);
    modeRow->addWidget(RadioIdentico_);
    modeRow->addStretch(1);
    column->addWidget(panelRow_);
    column->addWidget(modes);
    body_->layout()->addWidget(Panel1_);
}

void PesquisaDialog::buildGrid() {
    DBGrid1_ = new QTableView(body_);
    DBGrid1_->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1_->setTabKeyNavigation(true);
    DBGrid1_->setShowGrid(true);
    DBGrid1_->horizontalHeader()->setSectionsClickable(true);
    DBGrid1_->horizontalHeader()->setHighlightSections(true);
    DBGrid1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The grid's right-click is handled by buildMenus, which shows PopupMenu1.
    DBGrid1_->setContextMenuPolicy(Qt::CustomContextMenu);
    body_->layout()->addWidget(DBGrid1_);
}

void PesquisaDialog::buildMenus() {
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1_ = PopupMenu1_->addAction(QStringLiteral("&Localizar"));
    Pesquisar1_->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1_->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    OK1_ = PopupMenu1_->addAction(QStringLiteral("OK"));
    OK1_->setObjectName(QStringLiteral("OK1"));
    OK1_->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1_ = PopupMenu1_->addAction(QStringLiteral("Cancela"));
    Cancela1_->setObjectName(QStringLiteral("Cancela1"));
    Cancela1_->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1_ = PopupMenu2_->addAction(QStringLiteral("Localizar"));
    Localizar1_->setObjectName(QStringLiteral("Localizar1"));
    Localizar1_->setShortcut(QKeySequence(Qt::Key_Return));
    // The window's keys are dispatched by keyPressEvent; the menus only show them.
    for (QAction* action : {Pesquisar1_, OK1_, Cancela1_, Localizar1_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    // Right-clicking the dialog or the grid shows PopupMenu1; the grid maps from its viewport
    // because an item view reports the position in viewport coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_->popup(mapToGlobal(at)); });
    connect(DBGrid1_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1_->popup(DBGrid1_->viewport()->mapToGlobal(at));
    });
    Word_Search_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2_->popup(Word_Search_->mapToGlobal(at)); });
}

void PesquisaDialog::bindCommands() {
    // Handlers that need services run through command(); Cancel rejects directly and needs none.
    connect(B_OK_, &QAbstractButton::clicked, this, [this] { command([this] { B_OKClick(); }); });
    connect(B_Cancela_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(searchButton_, &QAbstractButton::clicked, this,
            [this] { command([this] { B_LocalizaClick(); }); });
    ui::clickOnTrigger(OK1_, B_OK_);
    ui::clickOnTrigger(Cancela1_, B_Cancela_);
    // The keyboard searches whatever the button's state, which only governs the mouse.
    connect(Pesquisar1_, &QAction::triggered, this,
            [this] { command([this] { B_LocalizaClick(); }); });
    connect(Localizar1_, &QAction::triggered, this,
            [this] { command([this] { LocalizarEFocaGrade(); }); });
    connect(DBGrid1_, &QAbstractItemView::doubleClicked, this,
            [this] { command([this] { DBGrid1DblClick(); }); });
    connect(DBGrid1_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { command([this, column] { DBGrid1TitleClick(column); }); });
    // A button in the panel stays enabled, so only the toolbar button follows the word's text.
    if (!variant_.searchButtonInPanel) {
        connect(Word_Search_, &QLineEdit::textChanged, this,
                [this](const QString& text) { Word_SearchChange(text); });
    }
}

// Null outside runDialog, and callers such as search() check for it.
db::Query* PesquisaDialog::Query() const noexcept {
    return active_ ? &active_->query() : nullptr;
}

ui::DatasetTableModel* PesquisaDialog::DataSource1() const noexcept {
    return active_ ? active_->model() : nullptr;
}

// Throws where services are required; command() instead quietly skips when there are none.
const FormServices& PesquisaDialog::services() const {
    if (!current_) {
        throw std::logic_error("search dialog used outside of its Open");
    }
    return *current_;
}

// Exceptions from the handler go to the current error handler; with no current services the
// handler is not run at all.
void PesquisaDialog::command(const std::function<void()>& handler) const {
    if (current_) {
        ui::runCommand(handler, *current_->errors);
    }
}

bool PesquisaDialog::runDialog(const OpenRequest& request, const AcceptedReader& accepted) {
    // checked() throws before any query is made when a module service is missing.
    current_ = fixedServices_ ? *fixedServices_ : FormServices::fromModule().checked();
    // Runs on every way out (reject, accept, or an exception from open, beforeShow or accepted),
    // so neither the query nor the services outlive the call.
    struct EndOfUse {
        PesquisaDialog* dialog;
        ~EndOfUse() {
            dialog->active_.reset();
            dialog->current_.reset();
        }
    } endOfUse{this};

    active_.reset();
    // The statement is request.sql wrapped as variant_.wrapping says, with request.orderField.
    // QueryAfterOpen is passed as the after-open callback, so column hiding is redone on each
    // open.
    active_ = std::make_unique<PesquisaQuery>(
        *current_->database,
        pesquisa::wrappedStatement(request.sql, variant_.wrapping, request.orderField), DBGrid1_,
        *current_->errors, [this] { QueryAfterOpen(); });
    // Opened before applyStyle because fillSearchColumns reads the open query's field names.
    active_->query().open();
    beforeShow(active_->query());
    applyStyle(request);
    // A rejected dialog returns false without calling accepted.
    if (exec() != QDialog::Accepted) {
        return false;
    }
    // The query is still open here; EndOfUse destroys it only after the reader returns.
    accepted(active_->query());
    return true;
}

void PesquisaDialog::applyStyle(const OpenRequest& request) {
    // Other styles hide the panel and its button and disable Pesquisar1, which also turns off F3
    // in keyPressEvent. Tag_ tells FormShow where to put the focus.
    const bool wordSearch = request.style == pgStyle::pgWordSearch;
    searchButton_->setVisible(wordSearch);
    Panel1_->setVisible(wordSearch);
    Pesquisar1_->setEnabled(wordSearch);
    if (wordSearch) {
        fillSearchColumns(request);
        // defaultOperator counts from 1: a value of 1 selects the first operator, and 0 leaves no
        // operator selected.
        ComboBox2_->setCurrentIndex(request.defaultOperator - 1);
        if (!variant_.searchButtonInPanel) {
            // Sets the button's state for whatever text the word box still holds from an earlier
            // Open.
            Word_SearchChange(Word_Search_->text());
        }
    }
    Tag_ = wordSearch ? 1 : 0;
}

void PesquisaDialog::fillSearchColumns(const OpenRequest& request) {
    // defaultField counts from 1 over all query columns; searchColumns may shift it, and an index
    // still out of range falls back to the first column.
    int defaultIndex = request.defaultField - 1;
    const QStringList columns = searchColumns(active_->query().fieldNames(), defaultIndex);
    ComboBox1_->clear();
    ComboBox1_->addItems(columns);
    ComboBox1_->setCurrentIndex(defaultIndex >= 0 && defaultIndex < columns.size() ? defaultIndex
                                                                                   : 0);
}

// Example with ROWID hidden: fields CODIGO, ROWID and NOME with defaultField 3 give index 2;
// removing ROWID at 1 leaves CODIGO and NOME, and index 1 still points to NOME. A default of ROWID
// itself keeps index 1, which lands on NOME.
QStringList PesquisaDialog::searchColumns(const std::vector<std::string>& fieldNames,
                                          int& defaultIndex) const {
    QStringList columns;
    int rowId = -1;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        columns << QString::fromStdString(fieldNames[i]);
        if (variant_.hidesRowId && isRowId(fieldNames[i])) {
            rowId = static_cast<int>(i);
        }
    }
    if (rowId >= 0) {
        // The default was chosen among all columns; it stays on the same column unless
        // it was the row identifier itself.
        columns.removeAt(rowId);
        if (defaultIndex > rowId) {
            --defaultIndex;
        }
    }
    return columns;
}

void PesquisaDialog::showEvent(QShowEvent* event) {
    // FormShow runs after the base handler so the widgets are visible and can take the focus.
    QDialog::showEvent(event);
    FormShow();
}

void PesquisaDialog::FormShow() {
    if (Tag_ == 1) {
        Word_Search_->setFocus();
        Word_Search_->selectAll();
    } else {
        DBGrid1_->setFocus();
    }
}

void PesquisaDialog::QueryAfterOpen() {
    prepareGrid();
}

void PesquisaDialog::prepareGrid() {
    const ui::DatasetTableModel* model = DataSource1();
    if (model == nullptr) {
        return;
    }
    // Every column is set, not only ROWID, so nothing hidden for an earlier statement stays
    // hidden.
    for (int column = 0; column < model->columnCount(); ++column) {
        const bool hidden = variant_.hidesRowId && isRowId(model->fieldName(column).toStdString());
        DBGrid1_->setColumnHidden(column, hidden);
    }
}

// The actions' shortcuts are limited to their own widget, so these keys fire each action once:
// Enter accepts, Escape cancels, and F3 searches only in the word-search style.
void PesquisaDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OK1_->trigger();
            return;
        case Qt::Key_Escape:
            Cancela1_->trigger();
            return;
        case Qt::Key_F3:
            if (Pesquisar1_->isEnabled()) {
                Pesquisar1_->trigger();
            }
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool PesquisaDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the word searches instead of accepting the dialog.
    if (watched == Word_Search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Localizar1_->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PesquisaDialog::Word_SearchChange(const QString& text) {
    // Empty text disables only the button; F3 and the menu still reach the search.
    searchButton_->setEnabled(!text.isEmpty());
}

void PesquisaDialog::B_OKClick() {
    accept();
}

void PesquisaDialog::DBGrid1DblClick() {
    // A double click takes the same path as clicking OK.
    B_OK_->click();
}

// Enter in the word box searches and then hands the focus to the grid for picking a row.
void PesquisaDialog::LocalizarEFocaGrade() {
    B_LocalizaClick();
    DBGrid1_->setFocus();
}

void PesquisaDialog::B_LocalizaClick() {
    search();
}

// The current SQL lines are taken, their search condition is replaced, and the query is opened
// again. WaitCursor is scoped so the cursor comes back before a single result may close the
// dialog.
void PesquisaDialog::search() {
    db::Query* query = Query();
    if (query == nullptr || !readyToSearch()) {
        return;
    }
    {
        ui::WaitCursor busy;
        pesquisa::SqlLines lines = query->sql();
        pesquisa::replaceSearchCondition(lines, searchCondition());
        query->setSql(std::move(lines));
        query->open();
    }
    if (variant_.acceptsSingleResult) {
        acceptSingleResult();
    }
}

// One condition line is built from the chosen column, the word, the letter case and the source of
// the chosen operator.
pesquisa::SqlLines PesquisaDialog::searchCondition() const {
    return {pesquisa::searchConditionLine(
        ComboBox1_->currentText().toStdString(), Word_Search_->text().toStdString(),
        letterCaseOf(RadioMaiuscula_, RadioMinuscula_),
        ui::itemSource(*ComboBox2_, ComboBox2_->currentIndex()).toStdString())};
}

// Exactly one row accepts through OK; several rows move to the first; an empty result is left as
// it is.
void PesquisaDialog::acceptSingleResult() {
    db::Query& query = *Query();
    if (query.recordCount() == 1) {
        B_OK_->click();
    } else if (!query.isEmpty()) {
        query.first();
    }
}

// Sorting needs the variant's consent, an open query with its model, and a real column; the field
// name under the clicked title becomes the new sort.
void PesquisaDialog::DBGrid1TitleClick(int column) {
    db::Query* query = Query();
    if (!variant_.sortsByTitle || query == nullptr || DataSource1() == nullptr || column < 0 ||
        column >= DataSource1()->columnCount()) {
        return;
    }
    const std::string fieldName = DataSource1()->fieldName(column).toStdString();
    ui::WaitCursor busy;
    pesquisa::SqlLines lines = query->sql();
    pesquisa::replaceSort(lines, fieldName);
    query->setSql(std::move(lines));
    query->open();
}

// An empty query answers a default Value; the position is passed on to field() as given.
db::Value PesquisaDialog::valueAt(db::Query& query, int position) {
    if (query.isEmpty()) {
        return {};
    }
    return query.field(static_cast<std::size_t>(position)).value();
}

// The upper-case choice wins when it is checked, then lower case; with neither checked the case is
// kept as typed.
pesquisa::LetterCase letterCaseOf(const QRadioButton* maiuscula, const QRadioButton* minuscula) {
    if (maiuscula->isChecked()) {
        return pesquisa::LetterCase::Maiuscula;
    }
    if (minuscula->isChecked()) {
        return pesquisa::LetterCase::Minuscula;
    }
    return pesquisa::LetterCase::Identico;
}

}  // namespace zentro::framework
