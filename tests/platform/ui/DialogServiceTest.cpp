/*
 * Tests the dialog wording layer: the fixed title and button catalogues for each language, the
 * Escape rule of a DialogRequest, and the ScriptedDialogs test double. ScriptedDialogs records
 * every DialogRequest it would show and answers questions from a queue filled by answer(). Wording
 * is looked up from the LanguageDispatcher's active language at the moment each message is shown,
 * so a test sets the language before the call it checks. The last tests cover the Dialogs holder,
 * which owns exactly one DialogService and swaps it through replace().
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/ui/DialogTexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/testing/ScriptedDialogs.h"

namespace zentro::ui {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptError;

// Each row pairs a kind and a language with the title expected for them; MessageBox has an empty
// catalogue title because its caption is passed in by the caller.
TEST(DialogTexts, TitlesInEachLanguage) {
    struct Case {
        DialogKind kind;
        Language language;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {DialogKind::Confirmation, Language::Portuguese, "Confirmação"},
        {DialogKind::Confirmation, Language::Spanish, "Confirmación"},
        {DialogKind::Confirmation, Language::English, "Confirm"},
        {DialogKind::Error, Language::Portuguese, "Erro"},
        {DialogKind::Error, Language::Spanish, "Error"},
        {DialogKind::Error, Language::English, "Error"},
        {DialogKind::Warning, Language::Portuguese, "Advertência"},
        {DialogKind::Warning, Language::Spanish, "Advertencia"},
        {DialogKind::Warning, Language::English, "Warning"},
        {DialogKind::Information, Language::Portuguese, "Informação"},
        {DialogKind::Information, Language::Spanish, "Informacíon"},
        {DialogKind::Information, Language::English, "Information"},
        {DialogKind::MessageBox, Language::English, ""},
    };
    for (const auto& c : cases) {
        // The row is labelled by kind and language as numbers, e.g. "1/2". The expected text alone
        // would not identify the row, because "Error" appears in more than one row.
        SCOPED_TRACE(QStringLiteral("%1/%2")
                         .arg(static_cast<int>(c.kind))
                         .arg(languageIndex(c.language))
                         .toStdString());
        EXPECT_EQ(dialogTitle(c.kind, c.language), QString::fromUtf8(c.expected));
    }
}

// Yes and No carry an ampersand before the Alt mnemonic letter, while OK and Cancel have none;
// Cancel reads the same in Portuguese and Spanish.
TEST(DialogTexts, ButtonsInEachLanguage) {
    struct Case {
        DialogButton button;
        const char* portuguese;
        const char* spanish;
        const char* english;
    };
    const std::vector<Case> cases = {
        {DialogButton::Yes, "&Sim", "&Si", "&Yes"},
        {DialogButton::No, "&Não", "&No", "&No"},
        {DialogButton::Ok, "OK", "OK", "OK"},
        {DialogButton::Cancel, "Cancela", "Cancela", "Cancel"},
    };
    for (const auto& c : cases) {
        // The Portuguese caption differs on every row, so it is enough to label a failing row.
        SCOPED_TRACE(c.portuguese);
        EXPECT_EQ(dialogButtonText(c.button, Language::Portuguese),
                  QString::fromUtf8(c.portuguese));
        EXPECT_EQ(dialogButtonText(c.button, Language::Spanish), QString::fromUtf8(c.spanish));
        EXPECT_EQ(dialogButtonText(c.button, Language::English), QString::fromUtf8(c.english));
    }
}

// Escape falls back in order: Cancel if offered, else No, else Ok; a box that offers only Ok
// answers Ok to Escape.
TEST(DialogRequest, EscapePressesCancelElseNoElseOk) {
    DialogRequest request;
    request.buttons = {DialogButton::Yes, DialogButton::No, DialogButton::Cancel};
    EXPECT_EQ(request.escapeButton(), DialogButton::Cancel);
    request.buttons = {DialogButton::Yes, DialogButton::No};
    EXPECT_EQ(request.escapeButton(), DialogButton::No);
    request.buttons = {DialogButton::Ok};
    EXPECT_EQ(request.escapeButton(), DialogButton::Ok);
}

// Each test gets a fresh dispatcher, and the scripted service reads the active language through
// the pointer on every message. Until setActive is called the language is Portuguese, as
// LanguageChangeAppliesToTheNextMessage expects.
class DialogServiceWording : public ::testing::Test {
  protected:
    LanguageDispatcher languages;
    ScriptedDialogs dialogs{&languages};
};

TEST_F(DialogServiceWording, ConfirmationIsWordedInTheActiveLanguage) {
    languages.setActive(Language::English);
    dialogs.answer(DialogButton::Yes);
    // The text is passed in Portuguese and comes out worded in English; the one scripted Yes makes
    // confirm return true.
    EXPECT_TRUE(dialogs.confirm(QStringLiteral("Deseja excluir registro?")));

    const DialogRequest& shown = dialogs.last();
    EXPECT_EQ(shown.kind, DialogKind::Confirmation);
    EXPECT_EQ(shown.caption, QStringLiteral("Confirm"));
    EXPECT_EQ(shown.text, QStringLiteral("Do you delete record?"));
    EXPECT_EQ(shown.icon, DialogIcon::Question);
    // confirm offers exactly Yes and No, in that order, with the Question icon.
    EXPECT_EQ(shown.buttons, (std::vector<DialogButton>{DialogButton::Yes, DialogButton::No}));
    EXPECT_EQ(shown.buttonTexts, (std::vector<QString>{"&Yes", "&No"}));
}

// The language is read per message, not fixed at construction: the first box keeps the starting
// Portuguese and the second is Spanish.
TEST_F(DialogServiceWording, LanguageChangeAppliesToTheNextMessage) {
    dialogs.information(QStringLiteral("um"));
    languages.setActive(Language::Spanish);
    dialogs.information(QStringLiteral("dos"));
    // ASSERT stops the test before indexing if fewer than two requests were recorded.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informação"));
    EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Informacíon"));
    EXPECT_EQ(dialogs.shown()[1].buttonTexts, (std::vector<QString>{"OK"}));
}

// warning, error and information share the single Ok button and differ only in kind, icon and
// title.
TEST_F(DialogServiceWording, OkMessagesCarryTheirKindAndIcon) {
    dialogs.warning(QStringLiteral("w"));
    dialogs.error(QStringLiteral("e"));
    dialogs.information(QStringLiteral("i"));
    const auto& shown = dialogs.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, DialogKind::Warning);
    EXPECT_EQ(shown[0].icon, DialogIcon::Warning);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Advertência"));
    EXPECT_EQ(shown[1].kind, DialogKind::Error);
    EXPECT_EQ(shown[1].icon, DialogIcon::Error);
    EXPECT_EQ(shown[1].caption, QStringLiteral("Erro"));
    EXPECT_EQ(shown[2].kind, DialogKind::Information);
    EXPECT_EQ(shown[2].icon, DialogIcon::Information);
    for (const auto& request : shown) {
        EXPECT_EQ(request.buttons, std::vector<DialogButton>{DialogButton::Ok});
    }
}

// messageBox takes text, caption and icon, and it words the caption as well as the text. With only
// Ok on offer it answers Ok without any scripted answer.
TEST_F(DialogServiceWording, MessageBoxCaptionAndTextAreWordedInTheLanguage) {
    languages.setActive(Language::English);
    const DialogButton answer = dialogs.messageBox(
        QStringLiteral("Não é possível incluir um novo Lote.\nTodos os Currais Disponíveis para "
                       "esta Ordem Compra já foram alocados ou esta Ordem de Compra ainda não "
                       "foi recebida."),
        QStringLiteral("Atenção"), DialogIcon::Warning);
    EXPECT_EQ(answer, DialogButton::Ok);
    const DialogRequest& shown = dialogs.last();
    EXPECT_EQ(shown.kind, DialogKind::MessageBox);
    EXPECT_EQ(shown.caption, QStringLiteral("Attention"));
    // Only the first 28 characters are compared: the worded first line, the newline and the first
    // letter of the second line, which shows that line breaks survive wording.
    EXPECT_EQ(shown.text.left(28), QStringLiteral("A new lot cannot be added.\nE"));
    EXPECT_EQ(shown.icon, DialogIcon::Warning);
    EXPECT_EQ(shown.buttonTexts, std::vector<QString>{"OK"});
}

// A message put together from fixed lines is worded line by line; what the catalogue does
// not know (a value) stays as written.
TEST_F(DialogServiceWording, KnownLinesAreWordedAndValuesStay) {
    languages.setActive(Language::Spanish);
    dialogs.warning(QStringLiteral("ATENÇÃO!\nLote 42 / Fazenda Boa Vista"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("¡ATENCIÓN!\nLote 42 / Fazenda Boa Vista"));
    // wording() exposes the lookup on its own; %1 and %2 survive translation, so arg() fills them
    // afterwards, here with 7 and 1.
    EXPECT_EQ(dialogs.wording(QStringLiteral("Ordem de Compra %1 não encontrada na empresa %2!"))
                  .arg(7)
                  .arg(1),
              QStringLiteral("¡Orden de compra 7 no encontrada en la empresa 1!"));
}

// confirmOrCancel returns the button rather than a bool, since there are three possible answers;
// the queued Cancel is returned as it is.
TEST_F(DialogServiceWording, ConfirmOrCancelOffersThreeButtons) {
    dialogs.answer(DialogButton::Cancel);
    EXPECT_EQ(dialogs.confirmOrCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?")),
              DialogButton::Cancel);
    EXPECT_EQ(dialogs.last().buttonTexts, (std::vector<QString>{"&Sim", "&Não", "Cancela"}));
}

// With a null dispatcher every caption is worded in Portuguese.
TEST(DialogServiceLanguage, WithoutDispatcherEverythingIsPortuguese) {
    ScriptedDialogs dialogs(nullptr);
    dialogs.warning(QStringLiteral("x"));
    EXPECT_EQ(dialogs.last().caption, QStringLiteral("Advertência"));

    // The service holds a pointer to a dispatcher that it does not own. After the dispatcher that
    // was set to English is destroyed, the next message falls back to Portuguese.
    auto languages = std::make_unique<LanguageDispatcher>();
    ScriptedDialogs outliving(languages.get());
    languages->setActive(Language::English);
    languages.reset();
    outliving.error(QStringLiteral("y"));
    EXPECT_EQ(outliving.last().caption, QStringLiteral("Erro"));
}

// Answers are taken first in, first out (No, then Yes), and the information box between them takes
// none.
TEST(ScriptedDialogs, AnswersQuestionsInOrderAndOkBoxesLeaveTheScriptAlone) {
    ScriptedDialogs dialogs(nullptr);
    dialogs.answer(DialogButton::No).answer(DialogButton::Yes);
    EXPECT_FALSE(dialogs.confirm(QStringLiteral("primeira?")));
    dialogs.information(QStringLiteral("no meio"));
    // One answer is still queued, because the information box took none.
    EXPECT_EQ(dialogs.pendingAnswers(), 1u);
    EXPECT_TRUE(dialogs.confirm(QStringLiteral("segunda?")));
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("no meio"));
}

TEST(ScriptedDialogs, UnscriptedOrImpossibleAnswersFailLoudly) {
    ScriptedDialogs dialogs(nullptr);
    // last() with nothing shown throws rather than returning a reference.
    EXPECT_THROW(dialogs.last(), ScriptError);
    // A question with no queued answer throws, but the request has already been recorded.
    EXPECT_THROW(dialogs.confirm(QStringLiteral("sem roteiro?")), ScriptError);
    EXPECT_EQ(dialogs.shown().size(), 1u);  // what was shown is still recorded

    dialogs.answer(DialogButton::Cancel);
    // Cancel is not one of confirm's Yes and No, so using it as the answer throws.
    EXPECT_THROW(dialogs.confirm(QStringLiteral("só sim ou não?")), ScriptError);

    dialogs.answer(DialogButton::Yes);
    // clear() empties both the answer queue and the record of shown requests.
    dialogs.clear();
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The holder owns one service, and replace() hands ownership of the previous one back as a
// unique_ptr.
TEST(DialogsHolder, ReplaceHandsBackThePreviousService) {
    auto first = std::make_unique<ScriptedDialogs>(nullptr);
    DialogService* firstAddress = first.get();
    Dialogs holder(std::move(first));
    EXPECT_EQ(&holder.service(), firstAddress);

    auto second = std::make_unique<ScriptedDialogs>(nullptr);
    DialogService* secondAddress = second.get();
    auto previous = holder.replace(std::move(second));
    EXPECT_EQ(previous.get(), firstAddress);
    EXPECT_EQ(&holder.service(), secondAddress);
}

// A null service is refused both at construction and by replace(), and a refused replace leaves
// the current service in place.
TEST(DialogsHolder, RefusesANullServiceAndKeepsTheCurrentOne) {
    EXPECT_THROW(Dialogs(nullptr), std::invalid_argument);
    auto service = std::make_unique<ScriptedDialogs>(nullptr);
    DialogService* address = service.get();
    Dialogs holder(std::move(service));
    EXPECT_THROW(holder.replace(nullptr), std::invalid_argument);
    EXPECT_EQ(&holder.service(), address);
}

}  // namespace
}  // namespace zentro::ui
