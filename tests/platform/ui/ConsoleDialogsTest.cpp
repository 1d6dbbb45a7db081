// The dialog service of the command line: one line per box, questions answered Yes only
// when agreed beforehand.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/ConsoleDialogs.h"
#include "platform/ui/LanguageDispatcher.h"

namespace zentro::ui {
namespace {

// Line breaks and runs of spaces become single spaces and the trailing space is dropped. warning
// and information use their own captions, and messageBox uses the caption it is given. No question
// is asked, so nothing is declined.
TEST(ConsoleDialogs, EachBoxIsOneLineWithItsCaption) {
    std::ostringstream out;
    ConsoleDialogs dialogs(out, false);
    dialogs.warning(QStringLiteral("ATENÇÃO: primeira linha\nsegunda   linha "));
    dialogs.messageBox(QStringLiteral("Falha na comunicação!"), QStringLiteral("Ecotrace"),
                       DialogIcon::Error);
    dialogs.information(QStringLiteral("Pronto."));
    EXPECT_EQ(out.str(),
              "Advertência: ATENÇÃO: primeira linha segunda linha\n"
              "Ecotrace: Falha na comunicação!\n"
              "Informação: Pronto.\n");
    EXPECT_EQ(dialogs.declined(), 0);
}

TEST(ConsoleDialogs, AHugeMessageIsOneShortLineThatSaysHowMuchMoreThereWas) {
    std::ostringstream out;
    ConsoleDialogs dialogs(out, false);
    dialogs.messageBox(QStringLiteral("Resposta: ") + QString(100000, QLatin1Char('x')),
                       QStringLiteral("Ecotrace"), DialogIcon::Error);
    // The message has 10 + 100000 characters. The first 400 print, then an ellipsis, then the
    // count left out: 100010 - 400 = 99610.
    EXPECT_EQ(out.str(), "Ecotrace: Resposta: " + std::string(390, 'x') + "… [+99610]\n");
}

// A refusing instance answers No or Cancel and counts each refusal. An agreeing one answers Yes
// only where Yes is offered, so its Ok/Cancel box gets Cancel, which is counted as its one
// refusal. Each question line ends with "->" and the answer given.
TEST(ConsoleDialogs, QuestionsAreDeclinedUnlessAgreedBeforehand) {
    std::ostringstream out;
    ConsoleDialogs refusing(out, false);
    EXPECT_FALSE(refusing.confirm(QStringLiteral("Deseja fechar?")));
    EXPECT_EQ(refusing.confirmOrCancel(QStringLiteral("Gravar?")), DialogButton::Cancel);
    EXPECT_EQ(refusing.declined(), 2);
    EXPECT_EQ(out.str(), "Confirmação: Deseja fechar? -> Não\nConfirmação: Gravar? -> Cancela\n");

    out.str({});
    ConsoleDialogs agreeing(out, true);
    EXPECT_TRUE(agreeing.confirm(QStringLiteral("Deseja fechar?")));
    EXPECT_EQ(agreeing.confirmOrCancel(QStringLiteral("Gravar?")), DialogButton::Yes);
    EXPECT_EQ(agreeing.messageBox(QStringLiteral("Continuar?"), QStringLiteral("Aviso"),
                                  DialogIcon::Question, {DialogButton::Ok, DialogButton::Cancel}),
              DialogButton::Cancel);  // no Yes on offer: the agreement does not stretch to it
    EXPECT_EQ(agreeing.declined(), 1);
    EXPECT_EQ(out.str(),
              "Confirmação: Deseja fechar? -> Sim\nConfirmação: Gravar? -> Sim\n"
              "Aviso: Continuar? -> Cancela\n");
}

// With English active, the caption becomes "Confirm" and the answer "Yes".
TEST(ConsoleDialogs, WordsFollowTheActiveLanguage) {
    std::ostringstream out;
    LanguageDispatcher languages;
    languages.setActive(Language::English);
    ConsoleDialogs dialogs(out, true, &languages);
    dialogs.confirm(QStringLiteral("Close?"));
    EXPECT_EQ(out.str(), "Confirm: Close? -> Yes\n");
}

}  // namespace
}  // namespace zentro::ui
