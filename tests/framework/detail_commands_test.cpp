/*
 * Covers the commands of an ItemDetail window as toolbar buttons and menu actions: save,
 * save-and-new, delete and exit. It also checks the exit check of the focused field that runs
 * before a save, the rights that disable or refuse commands, and captions in other languages.
 * Tests follow the fixture's pattern: queue dialog answers, restrict rights, hand actions to
 * whileShown, call the entry point, then check the stored rows, the dialogs and the counters the
 * window exposes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QTest>

#include "detail_fixture.h"
#include "detail_window.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/SpeedButton.h"

namespace zentro::framework::testing {
namespace {

using ui::DialogButton;
using State = db::DataSet::State;

class DetailCommandsTest : public DetailFixture {
  protected:
    // Focusing nome first makes it the field whose exit check runs before a save.
    void typeName(ItemDetail& window, const char* name) {
        window.nome->setFocus();
        window.nome->clear();
        QTest::keyClicks(window.nome, name);
    }
};

TEST_F(DetailCommandsTest, TheFocusedFieldsExitCheckRunsOnceBeforeTheSave) {
    table_.setRecNo(1);
    ItemDetail window(services(), table_);
    bool closed = false;
    whileShown(window, [&] {
        typeName(window, "Garrote");
        // The click runs the exit check once, then saves and closes; exitChecks shows the save
        // does not repeat it.
        window.B_Grava()->click();
        closed = !window.isVisible();
    });
    window.AlteraRegistro(table_);
    EXPECT_EQ(window.exitChecks, 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(stored().front().nome, "Garrote");
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(DetailCommandsTest, ARefusingExitCheckStopsTheSaveAndStaysAttached) {
    dialogs_.answer(DialogButton::No);
    table_.setRecNo(1);
    ItemDetail window(services(), table_);
    // With refuseName set, the check reports "Nome inválido" and stops the save, leaving the table
    // in edit state and the window open.
    window.refuseName = true;
    bool open = false;
    State state = State::Browse;
    whileShown(window, [&] {
        typeName(window, "Errado");
        window.B_Grava()->click();
        open = window.isVisible();
        state = table_.state();
        window.close();  // runs the check once more, then asks
    });
    window.AlteraRegistro(table_);
    EXPECT_TRUE(open);
    EXPECT_EQ(state, State::Edit);
    EXPECT_EQ(window.exitChecks, 2);
    // There is one error message per check run. The queued No then discards the edit, so row 1
    // keeps "Boi".
    ASSERT_EQ(errors_.messages.size(), 2u);
    EXPECT_EQ(errors_.messages.front(), "Nome inválido");
    EXPECT_EQ(stored().front().nome, "Boi");
}

TEST_F(DetailCommandsTest, SaveAndNewStoresTheRowAndPreparesAFreshOne) {
    long long nextId = 10;
    // IDs come from a counter: the first new row gets 10, and the fresh one made by B_Novo gets
    // 11.
    table_.events().afterInsert = [&nextId](db::DataSet& row) {
        row.field("ID").setValue(db::Value(nextId++));
        row.field("PESO").setValue(db::Value(1.0));
    };
    dialogs_.answer(DialogButton::No);
    ItemDetail window(services(), table_);
    State afterNew = State::Browse;
    long long freshId = 0;
    whileShown(window, [&] {
        typeName(window, "Garrote");
        // B_Novo stores the typed row, then inserts a fresh one and shows the window again.
        window.B_Novo()->click();
        afterNew = table_.state();
        freshId = table_.field("ID").asInteger();
        window.close();
    });
    window.NovoRegistro(table_);
    EXPECT_EQ(afterNew, State::Insert);
    EXPECT_EQ(freshId, 11);
    ASSERT_EQ(stored().size(), 4u);
    EXPECT_EQ(stored().back(), (StoredItem{10, "Garrote", 1.0}));
    // shows holds one entry per showing: nullptr for the first, and the B_Novo button for the
    // second.
    ASSERT_EQ(window.shows.size(), 2u);
    EXPECT_EQ(window.shows.front(), nullptr);
    EXPECT_EQ(window.shows.back(), window.B_Novo());
    // Storage grows to 4 with the saved row. The fresh row was never saved and is dropped when the
    // close is answered No.
    EXPECT_EQ(table_.recordCount(), 4) << "the unsaved fresh row is dropped";
}

TEST_F(DetailCommandsTest, AUserWhoMayNotAlterSeesOnlyTheExit) {
    restrict("NO_UPDATE");
    table_.setRecNo(1);
    ItemDetail window(services(), table_);
    std::vector<bool> enabled;
    bool gridReadOnly = false;
    std::size_t saved = 0;
    whileShown(window, [&] {
        for (QObject* c :
             std::initializer_list<QObject*>{window.B_Novo(), window.B_Grava(), window.Novo1(),
                                             window.Grava1(), window.B_Sair(), window.Sair1()}) {
            // Buttons and actions both expose "enabled" as a property, so one loop reads both
            // kinds.
            enabled.push_back(c->property("enabled").toBool());
        }
        gridReadOnly = window.grid->editTriggers() == QAbstractItemView::NoEditTriggers;
        saved = window.SavedObjectsCount();
        window.close();
    });
    window.AlteraRegistro(table_);
    // The order matches the list above: both Novo and both Grava are disabled, while both Sair
    // stay enabled.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_TRUE(gridReadOnly);
    EXPECT_GE(saved, 6u);  // slot 0, two buttons, two items, the grid
    EXPECT_TRUE(dialogs_.shown().empty());

    // The next new row on the same window gives everything back.
    bool graveEnabled = false;
    bool gridEditable = false;
    whileShown(window, [&] {
        graveEnabled = window.B_Grava()->isEnabled() && window.Grava1()->isEnabled();
        gridEditable = window.grid->editTriggers() != QAbstractItemView::NoEditTriggers;
        saved = window.SavedObjectsCount();
        window.close();
    });
    // NovoRegistro on the same window enables saving and grid editing again and clears the saved
    // objects, even though NO_UPDATE is still restricted.
    window.NovoRegistro(table_);
    EXPECT_TRUE(graveEnabled);
    EXPECT_TRUE(gridEditable);
    EXPECT_EQ(saved, 0u);
}

TEST_F(DetailCommandsTest, AnInsertWithoutTheRightIsRefusedWhereItIsWritten) {
    restrict("NO_INSERT");
    table_.events().afterInsert = [](db::DataSet& row) { row.field("ID").setValue(db::Value(9)); };
    dialogs_.answer(DialogButton::No);
    ItemDetail window(services(), table_);
    bool novoEnabled = true;
    bool open = false;
    whileShown(window, [&] {
        // The button or the menu item being enabled would either one fail this check.
        novoEnabled = window.B_Novo()->isEnabled() || window.Novo1()->isEnabled();
        typeName(window, "Garrote");
        // The refusal comes at save time as a warning dialog. The window stays open, and storage
        // keeps its 3 rows.
        window.B_Grava()->click();
        open = window.isVisible();
        window.close();
    });
    window.NovoRegistro(table_);
    EXPECT_FALSE(novoEnabled);
    EXPECT_TRUE(open);
    EXPECT_EQ(dialogs_.shown().front().text,
              QStringLiteral("Usuário sem permissão para incluir registros."));
    EXPECT_EQ(dialogs_.shown().front().kind, ui::DialogKind::Warning);
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(DetailCommandsTest, GravaRefusesAnEditWithoutTheRight) {
    restrict("NO_UPDATE");
    dialogs_.answer(DialogButton::No);
    table_.setRecNo(2);
    ItemDetail window(services(), table_);
    bool refused = false;
    whileShown(window, [&] {
        typeName(window, "Garrote");
        // Runs the focused field's exit check by hand, as a click would, before Grava is called
        // directly.
        window.ExecutaOnExit();
        try {
            // Grava signals the refusal by throwing EAbort, so row 2 keeps "Vaca".
            window.Grava();
        } catch (const ui::EAbort&) {
            refused = true;
        }
        window.close();
    });
    window.AlteraRegistro(table_);
    EXPECT_TRUE(refused);
    EXPECT_EQ(stored().at(1).nome, "Vaca");
}

// pergunta chooses whether a question is shown, and retorno is the answer used when it is not.
// answers are queued for dialogs that do appear.
struct DeleteEntryCase {
    const char* name;
    bool noDelete;
    bool pergunta;
    DialogButton retorno;
    std::vector<DialogButton> answers;
    std::size_t dialogsShown;
    bool deleted;
};

void PrintTo(const DeleteEntryCase& c, std::ostream* os) {
    *os << c.name;
}

class DetailDeleteEntryTest : public DetailFixture,
                              public ::testing::WithParamInterface<DeleteEntryCase> {};

TEST_P(DetailDeleteEntryTest, DeletesOnlyWhenAllowedAndConfirmed) {
    const DeleteEntryCase& c = GetParam();
    if (c.noDelete) {
        restrict("NO_DELETE");
    }
    for (DialogButton answer : c.answers) {
        dialogs_.answer(answer);
    }
    table_.setRecNo(2);
    ItemDetail window(services(), table_);
    bool aborted = false;
    try {
        // There is no whileShown here: ExcluiRegistro acts on the current row without showing the
        // window, as the last check confirms.
        window.ExcluiRegistro(table_, c.pergunta, c.retorno);
    } catch (const ui::EAbort&) {
        aborted = true;
    }
    EXPECT_EQ(aborted, c.noDelete);
    EXPECT_EQ(dialogs_.shown().size(), c.dialogsShown);
    EXPECT_EQ(stored().size(), c.deleted ? 2u : 3u);
    EXPECT_EQ(table_.recordCount(), c.deleted ? 2 : 3);
    EXPECT_FALSE(window.isVisible());
}

// Without the right, the refusal is the only dialog, and EAbort comes before any question.
INSTANTIATE_TEST_SUITE_P(
    ExcluiRegistro, DetailDeleteEntryTest,
    ::testing::Values(
        DeleteEntryCase{
            "NoQuestionAndNoAnswerDeletesNothing", false, false, DialogButton::No, {}, 0, false},
        DeleteEntryCase{"NoQuestionAndYesDeletes", false, false, DialogButton::Yes, {}, 0, true},
        DeleteEntryCase{
            "QuestionAnsweredNo", false, true, DialogButton::No, {DialogButton::No}, 1, false},
        DeleteEntryCase{
            "QuestionAnsweredYes", false, true, DialogButton::No, {DialogButton::Yes}, 1, true},
        DeleteEntryCase{
            "WithoutTheRightIsRefusedBeforeAsking", true, true, DialogButton::No, {}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailCommandsTest, TheDeleteQuestionAndRefusalsFollowTheLanguage) {
    // Texts follow the active language, both in the dialogs asked and in the captions. Setting
    // Spanish later changes the captions of the window that already exists.
    languages_.setActive(ui::Language::English);
    dialogs_.answer(DialogButton::No);
    ItemDetail window(services(), table_);
    window.ExcluiRegistro(table_, true, DialogButton::No);
    EXPECT_EQ(dialogs_.last().text, QStringLiteral("Do you delete record?"));
    EXPECT_EQ(window.B_Sair()->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(window.B_Grava()->text(), QStringLiteral("&Save"));
    EXPECT_EQ(window.Adiciona1()->text(), QStringLiteral("&Adds"));

    languages_.setActive(ui::Language::Spanish);
    EXPECT_EQ(window.B_Novo()->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(window.Exclui1()->text(), QStringLiteral("&Borra"));
    EXPECT_EQ(window.Modifica1()->text(), QStringLiteral("&Modifica"));
}

TEST_F(DetailCommandsTest, MenuCommandsAreTheToolbarsWithTheirKeys) {
    ItemDetail window(services(), table_);
    EXPECT_EQ(window.Novo1()->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(window.Grava1()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(window.Sair1()->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(window.actions().contains(window.Grava1()));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("F_DetailGrid5"));
    // The window's size equals the client size constants of TF_DetailGrid5.
    EXPECT_EQ(window.size(), QSize(TF_DetailGrid5::kClientWidth, TF_DetailGrid5::kClientHeight));

    // Ctrl+S's item saves exactly as the button does.
    table_.setRecNo(3);
    whileShown(window, [&] {
        window.nome->setFocus();
        window.nome->clear();
        QTest::keyClicks(window.nome, "Boi gordo");
        // Triggering the action saves through the same path as B_Grava: the exit check runs once,
        // and row 3's new name is stored.
        window.Grava1()->trigger();
    });
    window.AlteraRegistro(table_);
    EXPECT_EQ(stored().back().nome, "Boi gordo");
    EXPECT_EQ(window.exitChecks, 1);
}

}  // namespace
}  // namespace zentro::framework::testing
