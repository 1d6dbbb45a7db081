/*
 * Builds a browse window over one main query: a toolbar strip of command buttons, a popup menu
 * whose items click those buttons, translated captions, and handlers that run through a command
 * guard. Each non-spontaneous show reopens the filter criteria table, reads the user's rights from
 * the database, opens the main query and refreshes the buttons and the filter button. The query's
 * open, post and delete events call Ativa_Desativa_Botoes again, so the buttons follow both the
 * rights and whether there are rows. Filtering goes through TF_FiltroGlobal2, printing through a
 * listing preview or a supplied printer, and column clicks rewrite the query's sort section and
 * reopen it.
 */
#include "framework/C_EntryGrid5.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/C_FiltroGlobal2.h"
#include "framework/C_Global_Form5.h"
#include "framework/CommandTexts.h"
#include "framework/CriteriaTable.h"
#include "framework/EnterKeyRule.h"
#include "framework/SqlSections.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/Error.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowTranslator.h"
#include "session/CompanyLookups.h"

namespace zentro::framework {

// Returns one row with three flags; NVL turns a null flag into 0, which readRights reads as not
// denied.
const char* const TF_EntryGrid5::kRightsSql =
    "SELECT NVL(zentro.pkg_zentro.get_NO_INSERT,0) NO_INSERT, "
    "NVL(zentro.pkg_zentro.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(zentro.pkg_zentro.get_NO_DELETE,0) NO_DELETE from DUAL";

namespace {

constexpr int kTemplatePanelHeight = 41;

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_EntryGrid5(FormServices::fromModule(), parent) {}

// Widgets, menu and model are created with this window (or the template panel) as Qt parent and
// are deleted with it.
TF_EntryGrid5::TF_EntryGrid5(const FormServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services.checked()),
      guard_(*services.errors),
      MainTable_(*services.database),
      UPD_MainTable_(std::make_shared<db::UpdateSql>()),
      DS_MainTable_(new ui::DatasetTableModel(MainTable_, this)),
      Template_Panel1_(new QWidget(this)),
      Panel_ToolBar_(new ui::ToolBarStrip(Template_Panel1_)),
      body_(new QWidget(this)),
      PopupMenu1_(new QMenu(this)),
      siLang_(new ui::WindowTranslator(this, services.languages,
                                       QStringLiteral("siLang_F_EntryGrid5"))) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    applySuiteWindowLook(this);
    resize(kClientWidth, kClientHeight);

    // The update SQL is held through a shared pointer, so the query and this window share one
    // object.
    MainTable_.setUpdateSql(UPD_MainTable_);
    DS_MainTable_->setObjectName(QStringLiteral("DS_MainTable"));
    // Fields are declared here, before FormShow first opens the criteria table.
    declareCriteriaFields(Q_Criterio_Filtro2_);

    Template_Panel1_->setObjectName(QStringLiteral("Template_Panel1"));
    // As tall as the toolbar needs: a narrow window wraps the toolbar onto another row.
    Template_Panel1_->setMinimumHeight(kTemplatePanelHeight);
    Template_Panel1_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* templateLayout = new QVBoxLayout(Template_Panel1_);
    templateLayout->setContentsMargins(0, 0, 0, 0);
    templateLayout->addWidget(Panel_ToolBar_);
    templateLayout->addStretch(1);
    body_->setObjectName(QStringLiteral("Panel_Body"));
    stackToolBarOverBody(this, Template_Panel1_, body_);

    // Order matters: menu items copy their button's caption and click that button, texts name both
    // buttons and menu items, and withholdRights finally sets every button and menu item.
    buildToolBar();
    buildMenu();
    buildTexts();
    bindCommands();
    bindMainTable();
    withholdRights();
}

// The query is not owned by Qt, so it is closed explicitly when the window goes.
TF_EntryGrid5::~TF_EntryGrid5() {
    MainTable_.close();
}

void TF_EntryGrid5::buildToolBar() {
    // Makes one named toolbar button with its caption, hint and whether the hint shows.
    const auto button = [this](const char* name, const char* caption, const char* hint,
                               bool showHint) {
        auto* b = Panel_ToolBar_->addButton(QString::fromUtf8(name), QString::fromUtf8(caption));
        b->setHint(QString::fromUtf8(hint));
        b->setShowHint(showHint);
        return b;
    };
    Panel_ToolBar_->addSeparator(QStringLiteral("Template_Separator1"));
    B_Novo_ = button("B_Novo", "&Novo", "Cria um novo registro", false);
    B_Altera_ = button("B_Altera", "&Altera", "Altera o registro corrente", true);
    B_Exclui_ = button("B_Exclui", "&Exclui", "Exclui o registro corrente", true);
    Panel_ToolBar_->addDivider(QStringLiteral("Template_Separator2"));
    B_Localiza_ = button("B_Localiza", "&Localiza", "Localiza um registro", false);
    B_Pesquisa_Principal_ =
        button("B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro", false);
    // Hidden from the start; Ativa_Desativa_Botoes never changes it.
    B_Pesquisa_Principal_->setVisible(false);
    B_Filtro_ = button("B_Filtro", "&Filtro", "Filtra os dados", true);
    B_Filtro_->setCheckable(true);  // pressed while a filter applies
    B_Print_ = button("B_Print", "&Imprime", "Imprime relatório de conferência", true);
    Panel_ToolBar_->addDivider(QStringLiteral("Template_Separator3"));
    B_Sair_ = button("B_Sair", "&Sair", "Fechar a janela", true);
}

// The caption is the button's text at creation time; later translation of the item comes from
// buildTexts using the item's own name.
QAction* TF_EntryGrid5::addMenuItem(const char* name, const QKeySequence& shortcut,
                                    ui::SpeedButton* button) {
    auto* item = new QAction(button->text(), this);
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1_->addAction(item);
    addAction(item);  // the shortcut works wherever the focus is in the window
    // A menu command is a click of its button: a disabled button ignores it too.
    connect(item, &QAction::triggered, button, [button] { button->click(); });
    return item;
}

void TF_EntryGrid5::buildMenu() {
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // Shortcuts: Insert for new, Alt+Return for alter, Ctrl+Delete for delete, Ctrl+F filter,
    // Ctrl+P print, Alt+F4 exit.
    Novo1_ = addMenuItem("Novo1", QKeySequence(Qt::Key_Insert), B_Novo_);
    Altera1_ = addMenuItem("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera_);
    Exclui1_ = addMenuItem("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui_);
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    Filtro1_ = addMenuItem("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro_);
    Imprime1_ = addMenuItem("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print_);
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N2"));
    Sair1_ = addMenuItem("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair_);
    // A right click anywhere in the window shows PopupMenu1 at the click point.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TF_EntryGrid5::showContextMenu);
}

void TF_EntryGrid5::buildTexts() {
    ui::Translations& texts = siLang_->texts();
    // Each call gives one caption to a button and its menu item, so both translate together.
    addCommandTexts(texts, {"B_Novo", "Novo1"}, QStringLiteral("&Novo"));
    addCommandTexts(texts, {"B_Altera", "Altera1"}, QStringLiteral("&Altera"));
    addCommandTexts(texts, {"B_Exclui", "Exclui1"}, QStringLiteral("&Exclui"));
    addCommandTexts(texts, {"B_Localiza"}, QStringLiteral("&Localiza"));
    addCommandTexts(texts, {"B_Pesquisa_Principal"}, QStringLiteral("&Pesquisa"));
    addCommandTexts(texts, {"B_Filtro", "Filtro1"}, QStringLiteral("&Filtro"));
    addCommandTexts(texts, {"B_Print", "Imprime1"}, QStringLiteral("&Imprime"));
    addCommandTexts(texts, {"B_Sair", "Sair1"}, QStringLiteral("&Sair"));
    // The listing title is this prefix followed by the caption: each ends with a space.
    texts.addString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "));
    // Applied once all texts are registered, so every named control gets its translated caption.
    siLang_->apply();
}

void TF_EntryGrid5::bindCommands() {
    // Each click runs its handler inside the guard built on the services' error handler.
    guard_.bind(B_Altera_, [this] { B_AlteraClick(); });
    guard_.bind(B_Exclui_, [this] { B_ExcluiClick(); });
    guard_.bind(B_Localiza_, [this] { B_LocalizaClick(); });
    guard_.bind(B_Filtro_, [this] { B_FiltroClick(); });
    guard_.bind(B_Print_, [this] { B_PrintClick(); });
    guard_.bind(B_Sair_, [this] { B_SairClick(); });
}

void TF_EntryGrid5::bindMainTable() {
    // After any open, post or delete the buttons are recomputed, so alter, delete and print turn
    // off when the query becomes empty.
    auto& events = MainTable_.events();
    events.afterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    events.afterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    events.afterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
}

// With preview on, a KeyPreview object sends keys to FormKeyPress first; keyPressEvent then skips
// its own call so Enter is not handled twice.
void TF_EntryGrid5::setKeyPreview(bool on) {
    if (on && keyPreview_ == nullptr) {
        keyPreview_ = new KeyPreview(this, [this](QKeyEvent& event, QWidget* focused) {
            return FormKeyPress(event, focused);
        });
    } else if (!on && keyPreview_ != nullptr) {
        delete keyPreview_;
        keyPreview_ = nullptr;
    }
}

QString TF_EntryGrid5::listingTitle() const {
    // Example: the prefix "Listagem " and a window titled "Clientes" give "Listagem Clientes".
    return siLang_->string(QStringLiteral("IDS_0")) + windowTitle();
}

// The commands a user may not use stay off until the rights have been read.
void TF_EntryGrid5::withholdRights() {
    // Called before every read, so a window shown again starts with new, alter and delete off.
    rightsRead_ = false;
    NO_Insert_ = NO_Update_ = NO_Delete_ = true;
    Ativa_Desativa_Botoes();
}

// If opening the query or reading a field throws, the flags stay as withholdRights left them and
// rightsRead_ stays false.
void TF_EntryGrid5::readRights() {
    withholdRights();
    db::Query rights(*services_.database);
    rights.setText(kRightsSql);
    rights.open();
    // A value that is no number fails here and leaves the rights withheld.
    const bool noInsert = rights.field("NO_INSERT").asFloat() == 1.0;
    const bool noUpdate = rights.field("NO_UPDATE").asFloat() == 1.0;
    const bool noDelete = rights.field("NO_DELETE").asFloat() == 1.0;
    // Assigned only after all three reads succeed, so the flags never mix old and new values.
    NO_Insert_ = noInsert;
    NO_Update_ = noUpdate;
    NO_Delete_ = noDelete;
    rightsRead_ = true;
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // Hidden buttons keep their state; only shown ones follow the row count.
    const auto setIfShown = [this](ui::SpeedButton* button, bool enabled) {
        if (!button->isHidden()) {
            button->setEnabled(enabled);
        }
    };
    B_Novo_->setEnabled(rightsRead_ && !NO_Insert_);
    // A closed query counts as empty, so before FormShow opens it only exit and filter are on.
    const bool empty = !MainTable_.active() || MainTable_.isEmpty();
    setIfShown(B_Altera_, !empty);
    setIfShown(B_Exclui_, !empty && !NO_Delete_);
    setIfShown(B_Print_, !empty);
    // A hidden button still answers its menu shortcut: the rights hold for it too.
    if (NO_Delete_) {
        B_Exclui_->setEnabled(false);
    }
    if (!rightsRead_) {
        B_Altera_->setEnabled(false);
        B_Exclui_->setEnabled(false);
    }
    // Menu items copy their button's own enabled state, independent of whether the window is
    // enabled, so a shortcut works only when its button would.
    Novo1_->setEnabled(B_Novo_->isEnabledTo(this));
    Altera1_->setEnabled(B_Altera_->isEnabledTo(this));
    Exclui1_->setEnabled(B_Exclui_->isEnabledTo(this));
    Imprime1_->setEnabled(B_Print_->isEnabledTo(this));
    // Filter and exit have no rights or row condition.
    Filtro1_->setEnabled(true);
    Sair1_->setEnabled(true);
}

void TF_EntryGrid5::FormShow() {
    // Closing first drops the rows kept from the previous show.
    Q_Criterio_Filtro2_.close();  // the criteria of an earlier use are gone
    Q_Criterio_Filtro2_.open();
    // Rights are read before the query opens, so the afterOpen refresh already sees them.
    readRights();
    openMainTableOnShow();
    Ativa_Desativa_Botoes();
    showFilterState();
}

void TF_EntryGrid5::openMainTableOnShow() {
    MainTable_.open();
}

bool TF_EntryGrid5::filterActive() const {
    // The state is read from the query's SQL text, so it follows the query rather than the filter
    // dialog's answer.
    return hasFilterSection(MainTable_.sql());
}

void TF_EntryGrid5::showFilterState() {
    const bool active = filterActive();
    B_Filtro_->setChecked(active);
    // Passes the same state on to filterStateChanged.
    filterStateChanged(active);
}

void TF_EntryGrid5::FormClose() {
    // Runs on every close, whatever the close path.
    Q_Criterio_Filtro2_.close();
}

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::DataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::B_LocalizaClick() {
    // A data control writes its pending text into its field when it loses the focus.
    if (QWidget* focused = focusWidget()) {
        // The focused control thus writes its pending text before anything else reads the field.
        focused->clearFocus();
    }
}

void TF_EntryGrid5::B_FiltroClick() {
    auto dialog = std::make_unique<TF_FiltroGlobal2>(services_, this);
    // Points at the open dialog only while this method runs.
    F_FiltroGlobal2_ = dialog.get();
    // Also when Filter fails: the dialog is gone and the button shows the query's state
    // again (a click toggles it by itself).
    struct Forget {
        TF_EntryGrid5& window;
        ~Forget() {
            window.F_FiltroGlobal2_ = nullptr;
            window.showFilterState();
        }
    } forget{*this};

    // The dialog starts from this window's last criteria; they come back only when it ends with
    // OK, so a cancel keeps the previous ones.
    copyCriteria(Q_Criterio_Filtro2_, dialog->Q_Criterio());
    dialog->Filtro(MainTable_);
    if (dialog->OK()) {
        copyCriteria(dialog->Q_Criterio(), Q_Criterio_Filtro2_);
    }
}

void TF_EntryGrid5::B_PrintClick() {
    // Takes the first grid still alive, in the order Grid_, cxGridTV_, cxGridBandTV_; the kind
    // below uses the same order.
    QTableView* grid = Grid_ ? Grid_.data() : cxGridTV_ ? cxGridTV_.data() : cxGridBandTV_.data();
    if (grid == nullptr) {
        return;
    }
    const ListingGridKind kind = Grid_       ? ListingGridKind::DataGrid
                                 : cxGridTV_ ? ListingGridKind::TableView
                                             : ListingGridKind::BandedTableView;
    // A supplied printer replaces the built-in preview entirely.
    if (listingPrinter_) {
        listingPrinter_(*grid, kind, listingTitle());
    } else {
        previewListing(*grid, kind, listingTitle());
    }
}

// The listing lives for one preview, also when building or showing it fails.
void TF_EntryGrid5::previewListing(QTableView& grid, ListingGridKind kind, const QString& title) {
    db::Database& database = *services_.database;
    // The logo is read through a callback; the captured database reference outlives the listing,
    // which is local to this call.
    TF_Listagem5 listing([&database] { return session::LogotipoEmpresa(database); });
    listing.CriaRelatorio(grid, kind);
    listing.QRLabel1().text = title;
    listing.QuickRep().setTitle(title);
    TF_Preview preview(*services_.errors, this);
    preview.setStartZoom(1);  // the whole page, as the listing opens
    preview.Execute(listing.QuickRep());
}

void TF_EntryGrid5::B_SairClick() {
    // Goes through closeEvent, so FormClose runs too.
    close();
}

void TF_EntryGrid5::CliqueTitulo(QTableView* grid, int column) {
    // No direction is passed; withSortSection gets an empty one.
    guard_.run([&] { sortBy(grid, column, {}); });
}

void TF_EntryGrid5::CliqueTituloCxGrid(QTableView* view, int column) {
    guard_.run([&] {
        const QHeaderView* header = view ? view->horizontalHeader() : nullptr;
        // Example: the header shows column 2 ascending, so a click on 2 gives DESC; the next click
        // sees descending and gives ASC again; a click on another column gives ASC.
        const bool ascendingNow = header != nullptr && header->isSortIndicatorShown() &&
                                  header->sortIndicatorSection() == column &&
                                  header->sortIndicatorOrder() == Qt::AscendingOrder;
        sortBy(view, column, ascendingNow ? "DESC" : "ASC");
        view->horizontalHeader()->setSortIndicatorShown(true);
        view->horizontalHeader()->setSortIndicator(
            column, ascendingNow ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void TF_EntryGrid5::sortBy(QTableView* grid, int column, std::string_view direction) {
    // The wait cursor stays until the reopened query returns or an error leaves.
    ui::WaitCursor busy;
    // Sorting needs a DatasetTableModel over a db::Query; any other grid throws before the SQL is
    // touched.
    auto* model = grid ? qobject_cast<ui::DatasetTableModel*>(grid->model()) : nullptr;
    auto* query = model ? dynamic_cast<db::Query*>(&model->dataSet()) : nullptr;
    if (query == nullptr) {
        throw zentro::Error("A grade não está ligada a uma consulta.");
    }
    const QString field = model->fieldName(column);
    // A column with no field name leaves the query as it is.
    if (field.isEmpty()) {
        return;
    }
    // Reopening fires the query's open event, which recomputes the buttons when the grid shows the
    // main query.
    query->setSql(withSortSection(query->sql(), field.toStdString(), direction));
    query->open();
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent& event, QWidget* focused) {
    // Any key other than Enter passes through.
    if (!isEnterKey(event)) {
        return false;
    }
    // When the grid moves to its next column, Enter still reaches the grid; otherwise the focus
    // moves on and the key is consumed.
    if (selectNextGridColumn(focused)) {
        return false;  // the grid still receives Enter
    }
    focusNextChild();
    return true;
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        // A spontaneous show would otherwise reread rights and reopen the query.
        return;  // restored from the task bar: not a new show
    }
    guard_.run([this] { FormShow(); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    // The guard wraps FormClose; the base handling comes after it.
    guard_.run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();  // a browse screen is left with Exit, not with Esc
        return;
    }
    // Without key preview only the keys that reach the window itself count.
    QWidget* focused = focusWidget();
    // With no preview, FormKeyPress runs only when the window itself has the focus, with the
    // window passed as the focused widget.
    if (keyPreview_ == nullptr && (focused == nullptr || focused == this) &&
        FormKeyPress(*event, this)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_EntryGrid5::showContextMenu(const QPoint& position) {
    PopupMenu1_->popup(mapToGlobal(position));
}

}  // namespace zentro::framework
