/*
 * Implements a modal detail dialog for one row of a query that the caller passes in. The entry
 * points put that row into insert or edit mode, show it for viewing, or delete it, and then run
 * the dialog. Toolbar buttons and popup-menu items share handlers: a menu item clicks its button,
 * and each click runs through guard_. Saving checks the row's state and the rights read from the
 * database at each entry; a refusal shows a warning and then aborts silently. Closing asks about
 * unsaved changes, and leaving showForRow cancels any row still being edited.
 */
#include "framework/C_DetailGrid5.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "framework/C_Global_Form5.h"
#include "framework/CommandTexts.h"
#include "framework/DetailDataEdit.h"
#include "framework/EnterKeyRule.h"
#include "framework/SaveConflicts.h"
#include "framework/SqlSections.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowTranslator.h"
#include "session/RecordState.h"

namespace zentro::framework {
namespace {

// A row counts as being edited only in Edit or Insert state.
bool editingRow(const db::DataSet& table) {
    return table.state() == db::DataSet::State::Edit || table.state() == db::DataSet::State::Insert;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TF_DetailGrid5(FormServices::fromModule(), parent) {}

TF_DetailGrid5::TF_DetailGrid5(const FormServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services.checked()),
      guard_(*services.errors),
      Panel_ToolBar_(new ui::ToolBarStrip(this)),
      body_(new QWidget(this)),
      PopupMenu1_(new QMenu(this)),
      PopupMenu2_(new QMenu(this)),
      siLang_(new ui::WindowTranslator(this, services.languages,
                                       QStringLiteral("siLang_F_DetailGrid5"))) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowTitle(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    applySuiteWindowLook(this);

    body_->setObjectName(QStringLiteral("Panel_Body"));
    stackToolBarOverBody(this, Panel_ToolBar_, body_);
    setFixedSize(kClientWidth, kClientHeight);

    buildToolBar();
    buildMenus();
    buildTexts();
    // Key presses go to FormKeyPress, which handles only the keys that enterMovesToNextControl
    // accepts, by moving the focus to the next control.
    new KeyPreview(
        this, [this](QKeyEvent& event, QWidget* focused) { return FormKeyPress(event, focused); });
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::buildToolBar() {
    const auto button = [this](const char* name, const char* caption, const char* hint) {
        auto* b = Panel_ToolBar_->addButton(QString::fromUtf8(name), QString::fromUtf8(caption));
        b->setHint(QString::fromUtf8(hint));
        b->setShowHint(true);
        return b;
    };
    Panel_ToolBar_->addSeparator(QStringLiteral("Template_Separator1"));
    B_Novo_ = button("B_Novo", "&Novo", "Gravar e inserir um registro");
    B_Grava_ = button("B_Grava", "&Grava", "Gravar e fechar a tela");
    Panel_ToolBar_->addDivider(QStringLiteral("Template_Separator2"));
    B_Sair_ = button("B_Sair", "&Sair", "Fechar a janela");
    // Each button's handler runs through guard_, as the show, activation and close handlers
    // further down do.
    guard_.bind(B_Novo_, [this] { B_NovoClick(); });
    guard_.bind(B_Grava_, [this] { B_GravaClick(); });
    guard_.bind(B_Sair_, [this] { B_SairClick(); });
}

QAction* TF_DetailGrid5::addMenuItem(QMenu* menu, const char* name, const char* caption,
                                     const QKeySequence& shortcut) {
    auto* item = new QAction(QString::fromUtf8(caption), this);
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(shortcut);
    // With the window context, these shortcuts fire anywhere in this window.
    item->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item);
    return item;
}

void TF_DetailGrid5::buildMenus() {
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1_ = addMenuItem(PopupMenu1_, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert));
    Grava1_ = addMenuItem(PopupMenu1_, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1_->addSeparator()->setObjectName(QStringLiteral("N1"));
    Sair1_ = addMenuItem(PopupMenu1_, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape));
    // The window's shortcuts work wherever the focus is; a menu command is a click of its
    // button, so a disabled button ignores it too.
    for (auto [item, target] :
         {std::pair{Novo1_, B_Novo_}, std::pair{Grava1_, B_Grava_}, std::pair{Sair1_, B_Sair_}}) {
        // Added to the window too, because a QAction's shortcut works only while the action
        // belongs to a visible widget, and the popup is usually hidden.
        addAction(item);
        connect(item, &QAction::triggered, target, [target] { target->click(); });
    }

    // Offered to derived windows for their grids; attached to nothing here.
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    // These items are never added to the window, so their Insert and Return shortcuts do not
    // compete with PopupMenu1's shortcuts.
    Adiciona1_ = addMenuItem(PopupMenu2_, "Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica1_ = addMenuItem(PopupMenu2_, "Modifica1", "&Modifica", QKeySequence(Qt::Key_Return));
    Exclui1_ =
        addMenuItem(PopupMenu2_, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TF_DetailGrid5::showContextMenu);
}

void TF_DetailGrid5::buildTexts() {
    ui::Translations& texts = siLang_->texts();
    // One text serves both a button and its menu item, keyed by both names.
    addCommandTexts(texts, {"B_Novo", "Novo1"}, QStringLiteral("&Novo"));
    addCommandTexts(texts, {"B_Grava", "Grava1"}, QStringLiteral("&Grava"));
    addCommandTexts(texts, {"B_Sair", "Sair1"}, QStringLiteral("&Sair"));
    addCommandTexts(texts, {"Adiciona1"}, QStringLiteral("&Adiciona"));
    addCommandTexts(texts, {"Modifica1"}, QStringLiteral("&Modifica"));
    addCommandTexts(texts, {"Exclui1"}, QStringLiteral("&Exclui"));
    texts.addString(QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?"));
    texts.addString(QStringLiteral("IDS_1"),
                    QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    // The refusals of a save or delete the user has no right to.
    texts.addString(QStringLiteral("IDS_2"),
                    QStringLiteral("Usuário sem permissão para incluir registros."));
    texts.addString(QStringLiteral("IDS_3"),
                    QStringLiteral("Usuário sem permissão para alterar registros."));
    texts.addString(QStringLiteral("IDS_4"),
                    QStringLiteral("Usuário sem permissão para excluir registros."));
    texts.addString(
        QStringLiteral("IDS_5"),
        QStringLiteral("O registro não está em inclusão nem em alteração. Nada foi gravado."));
    // Applied once every text is registered.
    siLang_->apply();
}

QString TF_DetailGrid5::text(const char* textId) const {
    return siLang_->string(QString::fromUtf8(textId));
}

std::size_t TF_DetailGrid5::SavedObjectsCount() const noexcept {
    // Slot zero counts while the show handler is detached. Detached with two saved objects gives
    // 3; attached with none gives 0, and restoreSavedObjects then returns early.
    const std::size_t slotZero = showHandlerAttached_ ? 0 : 1;
    return slotZero + readOnly_.savedCount();
}

// ---- entry points ----

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable_ = &MTable;
    // Rights are read first because enableInsertCommands and Grava depend on them. SaveObjectsNow_
    // is then cleared so that activation leaves a new row's window editable.
    readRights();
    restoreSavedObjects();
    SaveObjectsNow_ = false;
    enableInsertCommands();
    Novo();
    showForRow();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable_ = &MTable;
    readRights();
    showHandlerAttached_ = true;
    // Without the update right, the first show or activation makes the window read-only through
    // readOnly_.apply.
    SaveObjectsNow_ = rights_.noUpdate;
    enableInsertCommands();
    Altera();
    showForRow();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable_ = &MTable;
    struct Remembered {
        QWidget* button;
        QAction* item;
        bool buttonEnabled;
        bool itemEnabled;
    };
    // The enabled state of the save commands is remembered and they are disabled for viewing.
    // GiveBack restores them when exec returns or throws.
    std::vector<Remembered> saveCommands{
        {B_Grava_, Grava1_, B_Grava_->isEnabled(), Grava1_->isEnabled()},
        {B_Novo_, Novo1_, B_Novo_->isEnabled(), Novo1_->isEnabled()}};
    for (const auto& command : saveCommands) {
        command.button->setEnabled(false);
        command.item->setEnabled(false);
    }
    struct GiveBack {
        const std::vector<Remembered>& commands;
        ~GiveBack() {
            for (const auto& command : commands) {
                command.button->setEnabled(command.buttonEnabled);
                command.item->setEnabled(command.itemEnabled);
            }
        }
    } giveBack{saveCommands};
    exec();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::DialogButton Retorno) {
    // Without a question, only a preset Yes goes on. For example, Pergunta false with Retorno No
    // returns before rights are read or the table is kept.
    if (!Pergunta && Retorno != ui::DialogButton::Yes) {
        return;
    }
    MainTable_ = &MTable;
    // The right is checked where the row is deleted, not only by the browse's buttons.
    readRights();
    if (rights_.noDelete) {
        refuse("IDS_4");
    }
    // The question comes after the rights check, so a user without the delete right is refused
    // before being asked.
    if (Pergunta) {
        Retorno = services_.dialogs->confirm(text("IDS_0")) ? ui::DialogButton::Yes
                                                            : ui::DialogButton::No;
    }
    if (Retorno != ui::DialogButton::Yes) {
        return;
    }
    withConflictMessages(
        *services_.dialogs, [&] { deleteDetailRow(MTable, OnCommit_); }, deleteConflictTexts());
}

void TF_DetailGrid5::showForRow() {
    // Whether exec returns or throws, the flag is reset and a row still in Edit or Insert is
    // cancelled, so the caller's query is not left in the middle of an edit.
    struct DropPendingRow {
        TF_DetailGrid5& window;
        ~DropPendingRow() {
            window.shownForRow_ = false;
            if (window.MainTable_ != nullptr && editingRow(*window.MainTable_)) {
                window.MainTable_->cancel();
            }
        }
    } dropPendingRow{*this};
    shownForRow_ = true;
    exec();
}

void TF_DetailGrid5::readRights() {
    // Reset before reading, so that a failed read leaves default rights instead of those from the
    // previous entry.
    rights_ = DetailRights{};
    rights_ = readDetailRights(*services_.database);
}

void TF_DetailGrid5::restoreSavedObjects() {
    if (SavedObjectsCount() == 0) {
        return;
    }
    showHandlerAttached_ = true;
    readOnly_.restore();
}

void TF_DetailGrid5::enableInsertCommands() {
    B_Novo_->setEnabled(!rights_.noInsert);
    Novo1_->setEnabled(!rights_.noInsert);
}

// ---- row operations ----

db::Query& TF_DetailGrid5::requireMainTable() const {
    // A row operation before any entry point has set the table raises this error.
    if (MainTable_ == nullptr) {
        throw zentro::Error("A janela de detalhe não recebeu a tabela do registro.");
    }
    return *MainTable_;
}

void TF_DetailGrid5::Novo() {
    requireMainTable().insert();
}

void TF_DetailGrid5::Altera() {
    requireMainTable().edit();
}

void TF_DetailGrid5::Cancela() {
    requireMainTable().cancelUpdates();
}

void TF_DetailGrid5::refuse(const char* textId) {
    services_.dialogs->warning(text(textId));
    ui::silentAbort();
}

void TF_DetailGrid5::Grava() {
    db::Query& table = requireMainTable();
    // A row no longer being inserted or altered is not the one the window was opened
    // for: saving would store nothing and look like success.
    if (!editingRow(table)) {
        // The checks run in order: row state, then the insert right for Insert, then the update
        // right for Edit.
        refuse("IDS_5");
    }
    // The rights hold where the row is written, whatever the buttons show.
    if (table.state() == db::DataSet::State::Insert && rights_.noInsert) {
        refuse("IDS_2");
    }
    if (table.state() == db::DataSet::State::Edit && rights_.noUpdate) {
        refuse("IDS_3");
    }
    withConflictMessages(*services_.dialogs, [&] { saveDetailRow(table, OnCommit_, OnApply_); });
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* focused = focusWidget();
    auto* edit = qobject_cast<DetailDataEdit*>(focused);
    // The exit check is taken off the edit so that clearing the focus below does not run it; it
    // runs once, at the end.
    DetailDataEdit::ExitCheck check = edit != nullptr ? edit->takeOnExit() : nullptr;
    // Whatever the check does, the edit gets its check and the focus back.
    struct Reattach {
        DetailDataEdit* edit;
        DetailDataEdit::ExitCheck& check;
        ~Reattach() {
            if (edit == nullptr) {
                return;
            }
            edit->setOnExit(std::move(check));
            // The focus goes back only to an edit that can take it.
            if (edit->isEnabled() && edit->isVisible() && edit->focusPolicy() != Qt::NoFocus) {
                edit->setFocus(Qt::OtherFocusReason);
            }
        }
    } reattach{edit, check};
    // The typed text is written (or refused) first, once: losing the focus then finds
    // nothing left to write. Also when the window had no focus to lose.
    if (edit != nullptr) {
        edit->commitText();
    }
    if (focused != nullptr) {
        focused->clearFocus();
    }
    if (check) {
        check();
    }
}

void TF_DetailGrid5::CliqueTitulo(QTableView* grid, int column) {
    guard_.run([&] {
        ui::WaitCursor busy;
        // Sorting works only for a grid whose model is a DatasetTableModel over a db::Query;
        // anything else raises an error.
        auto* model = grid ? qobject_cast<ui::DatasetTableModel*>(grid->model()) : nullptr;
        auto* query = model ? dynamic_cast<db::Query*>(&model->dataSet()) : nullptr;
        if (query == nullptr) {
            throw zentro::Error("A grade não está ligada a uma consulta.");
        }
        const QString field = model->fieldName(column);
        // A column with no field name is left unsorted.
        if (field.isEmpty()) {
            return;
        }
        // The query's sort section is replaced by the clicked field, and the query is reopened so
        // the grid shows the new order.
        query->setSql(withSortSection(query->sql(), field.toStdString(), {}));
        query->open();
    });
}

// ---- handlers ----

void TF_DetailGrid5::FormShow(QObject*) {
    // The focus moves only to a first field that is enabled, visible and able to take focus.
    if (FirstTabField_ && FirstTabField_->isEnabled() && FirstTabField_->isVisible() &&
        FirstTabField_->focusPolicy() != Qt::NoFocus) {
        FirstTabField_->setFocus(Qt::OtherFocusReason);
    }
}

void TF_DetailGrid5::FormActivate() {
    // Both showEvent and activation call this. Clearing the flag at the end makes every later call
    // return here, so the read-only presentation is applied once.
    if (!SaveObjectsNow_) {
        return;
    }
    raise();
    // With the handler detached, SavedObjectsCount counts slot zero again, so the next
    // NovoRegistro restores the saved objects.
    showHandlerAttached_ = false;
    readOnly_.apply(this, B_Sair_, Sair1_);
    SaveObjectsNow_ = false;
}

bool TF_DetailGrid5::FormClose() {
    // A window opened without a table has nothing to save and closes at once.
    if (MainTable_ == nullptr) {
        return true;
    }
    // Typed data is never dropped silently, whatever the rights: without the right to
    // save, Yes meets the refusal and the window stays open.
    if (editingRow(*MainTable_)) {
        ExecutaOnExit();
    }
    // With no pending updates and no recorded change, the window closes without asking.
    if (!MainTable_->updatesPending() && !session::RegistroAlterado(MainTable_)) {
        return true;
    }
    switch (services_.dialogs->confirmOrCancel(text("IDS_1"))) {
        case ui::DialogButton::Yes:
            Grava();
            return true;
        case ui::DialogButton::No:
            Cancela();
            return true;
        // Any other answer keeps the window open.
        default:
            return false;
    }
}

bool TF_DetailGrid5::FormKeyPress(QKeyEvent& event, QWidget* focused) {
    if (!enterMovesToNextControl(event, focused)) {
        return false;
    }
    focusNextChild();
    return true;
}

void TF_DetailGrid5::B_NovoClick() {
    // A window shown for a row without the insert right ignores the button, whatever its enabled
    // state.
    if (shownForRow_ && rights_.noInsert) {
        return;
    }
    ExecutaOnExit();
    // The current row is saved before a new one is inserted and the first field gets the focus.
    Grava();
    Novo();
    FormShow(B_Novo_);
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    // close() still goes through closeEvent, whose FormClose asks again only if changes remain.
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

// Esc and any other reject go through close and FormClose's question, instead of ending the dialog
// directly.
void TF_DetailGrid5::reject() {
    close();
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;  // restored from the task bar: not a new show
    }
    if (showHandlerAttached_) {
        // FormShow runs only while the show handler is attached.
        guard_.run([this] { FormShow(nullptr); });
    }
    // Activation may not come at all (no window manager); the presentation must.
    guard_.run([this] { FormActivate(); });
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        guard_.run([this] { FormActivate(); });
    }
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    const auto outcome = guard_.run([&] { mayClose = FormClose(); });
    // A refusal or error in FormClose, or a Cancel answer, keeps the window open.
    if (outcome != ui::CommandOutcome::Completed || !mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    if (isVisible()) {
        // Ends exec() with Rejected while the window is still shown, so the entry point that ran
        // it returns.
        done(QDialog::Rejected);
    }
}

void TF_DetailGrid5::showContextMenu(const QPoint& position) {
    // Only PopupMenu1 is offered, placed at the clicked point in screen coordinates.
    PopupMenu1_->popup(mapToGlobal(position));
}

}  // namespace zentro::framework
