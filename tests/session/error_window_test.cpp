/*
 * Tests TF_Erro, the modal error window. Translate asks the database for the wording of a raw
 * error through kWordingStatement, shows the wording, keeps the raw text as the technical message
 * and runs modally until closed. translateAndClose copies what was shown from inside the modal
 * loop and closes the window with its OK button. The other tests cover the clipboard copy, the
 * keys, replacement by a later error, a failing wording routine, the silent abort, the command
 * guard and running without a data module.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include "error_test_support.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/testing/TestApplication.h"
#include "session/ModuleError.h"
#include "session/U_Erro.h"

namespace zentro::session::testing {
namespace {

// The exact statement expected in the trace, with the raw message bound as its one positional
// parameter; kWordingRoutine is the SQLite function behind it, which tests break or make answer
// null.
constexpr const char* kWordingStatement =
    "select zentro.pkg_erro.mensagem_erro(:1) mensagem from dual";
constexpr const char* kWordingRoutine = "ZENTRO__PKG_ERRO__MENSAGEM_ERRO";

class ErrorWindowTest : public ErrorWindowFixture {
  protected:
    // What the window showed while open, read before it is closed with OK.
    struct Seen {
        // Captured while the window is open, since the checks happen after Translate has returned.
        QString title;
        QString shown;
        QString technical;
        QSize size;
        bool frameless = false;
    };

    // Checks that the modal is window_ itself, copies its state and clicks OK, then expects
    // exactly one modal per call.
    Seen translateAndClose(const std::string& raw) {
        Seen seen;
        OnModal onModal([&](QWidget* modal) {
            EXPECT_EQ(modal, &window_);
            seen = {window_.windowTitle(), window_.Memo1()->toPlainText(),
                    window_.sMensagemTecnica(), window_.size(),
                    window_.windowFlags().testFlag(Qt::FramelessWindowHint)};
            window_.SpeedButton1()->click();
        });
        window_.Translate(ModuleError(raw));
        EXPECT_EQ(onModal.windowsSeen(), 1);
        return seen;
    }

    TF_Erro window_;
};

TEST_F(ErrorWindowTest, ShowsTheDatabasesWordingAndKeepsTheRawText) {
    struct Case {
        std::string raw;
        QString shown;
    };
    // The second case is a SQLite unique-constraint error that comes out as a readable
    // duplicate-record message naming the table and column; the third expects only the first
    // line's text, without its code.
    const std::vector<Case> cases{
        {"ORA-20001: Escala fechada.", QStringLiteral("Escala fechada.")},
        {"UNIQUE constraint failed: LOTE_ABATE.NUMERO_LOTE",
         QStringLiteral("Registro duplicado: já existe um registro com os mesmos dados "
                        "(LOTE_ABATE.NUMERO_LOTE).")},
        {"ORA-20002: Lote sem currais.\nORA-06512: at line 3", QStringLiteral("Lote sem currais.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // The trace length is taken before each case so the case can check it added exactly one
        // statement.
        const std::size_t before = trace().size();
        const Seen seen = translateAndClose(c.raw);
        EXPECT_EQ(seen.shown, c.shown);
        EXPECT_EQ(seen.technical, QString::fromStdString(c.raw));
        EXPECT_EQ(seen.title, QStringLiteral("Mensagem"));
        EXPECT_EQ(seen.size, QSize(479, 208));
        EXPECT_TRUE(seen.frameless);
        ASSERT_EQ(trace().size(), before + 1);
        EXPECT_EQ(trace().back().sql, kWordingStatement);
        ASSERT_EQ(trace().back().params.size(), 1u);
        EXPECT_EQ(trace().back().params[0].second.asText(), c.raw);
        EXPECT_FALSE(window_.isVisible());
    }
    EXPECT_TRUE(dialogs().shown().empty());
}

// A null answer from the wording routine leaves the shown text empty while the raw message is
// still kept.
TEST_F(ErrorWindowTest, ANullWordingShowsAnEmptyMessage) {
    nullRoutine(kWordingRoutine, 1);
    const Seen seen = translateAndClose("ORA-20001: Escala fechada.");
    EXPECT_EQ(seen.shown, QString());
    EXPECT_EQ(seen.technical, QStringLiteral("ORA-20001: Escala fechada."));
}

TEST_F(ErrorWindowTest, CopiesExactlyFiveCrLfLinesToTheClipboard) {
    // Clearing first makes sure the text read afterwards was put there by the menu action.
    QGuiApplication::clipboard()->clear();
    OnModal onModal([&](QWidget*) {
        window_.Copiarinformaestcnicas1()->trigger();
        window_.SpeedButton1()->click();
    });
    window_.Translate(ModuleError("ORA-20001: Escala fechada."));
    ASSERT_EQ(onModal.windowsSeen(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(),
              QByteArray("****** Mensagem Exibida ******\r\n"
                         "Escala fechada.\r\n"
                         "\r\n"
                         "****** Mensagem T\xC3\xA9"
                         "cnica ******\r\n"
                         "ORA-20001: Escala fechada.\r\n"));
}

TEST_F(ErrorWindowTest, EnterClosesTheWindowAndEscDoesNot) {
    // Both flags start opposite to their expected values, so a skipped action fails both checks.
    bool openAfterEsc = false;
    bool openAfterEnter = true;
    OnModal onModal([&](QWidget* modal) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::keyClick(window_.Memo1(), Qt::Key_Escape);
        openAfterEsc = window_.isVisible();
        QTest::keyClick(window_.Memo1(), Qt::Key_Return);
        openAfterEnter = window_.isVisible();
    });
    window_.Translate(ModuleError("ORA-20001: Escala fechada."));
    EXPECT_EQ(onModal.windowsSeen(), 1);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_FALSE(openAfterEnter);
    EXPECT_TRUE(window_.Fechar1()->shortcuts().contains(QKeySequence(Qt::Key_Return)));
}

// A Translate made while the window is already modal updates its text and technical message in
// place and opens no second modal, so only one window is counted.
TEST_F(ErrorWindowTest, ALaterErrorReplacesTheOneShown) {
    std::vector<QString> shownWhileOpen;
    {
        OnModal onModal([&](QWidget*) {
            shownWhileOpen.push_back(window_.Memo1()->toPlainText());
            // An error raised while the window is open (a timer, a nested loop) takes its place.
            window_.Translate(ModuleError("ORA-20002: Segundo erro."));
            shownWhileOpen.push_back(window_.Memo1()->toPlainText());
            EXPECT_EQ(window_.sMensagemTecnica(), QStringLiteral("ORA-20002: Segundo erro."));
            window_.SpeedButton1()->click();
        });
        window_.Translate(ModuleError("ORA-20001: Primeiro erro."));
        EXPECT_EQ(onModal.windowsSeen(), 1);
        EXPECT_EQ(shownWhileOpen, (std::vector<QString>{QStringLiteral("Primeiro erro."),
                                                        QStringLiteral("Segundo erro.")}));
    }

    const Seen next = translateAndClose("ORA-20003: Terceiro erro.");
    EXPECT_EQ(next.shown, QStringLiteral("Terceiro erro."));
    EXPECT_EQ(next.technical, QStringLiteral("ORA-20003: Terceiro erro."));
}

// A first error fills the window; then the wording routine fails, so the new raw message goes to
// an Error box with no modal and the earlier contents stay as they were.
TEST_F(ErrorWindowTest, WhenTheWordingFailsTheRawMessageGoesToAPlainBox) {
    translateAndClose("ORA-20001: Escala fechada.");
    breakRoutine(kWordingRoutine, 1, "ORA-03113: end-of-file on communication channel");
    OnModal onModal([](QWidget* modal) { modal->hide(); });

    window_.Translate(ModuleError("ORA-20005: Lote inexistente."));

    EXPECT_EQ(onModal.windowsSeen(), 0);
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().last().kind, ui::DialogKind::Error);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("ORA-20005: Lote inexistente."));
    // The window keeps the error it showed before, whole.
    EXPECT_EQ(window_.Memo1()->toPlainText(), QStringLiteral("Escala fechada."));
    EXPECT_EQ(window_.sMensagemTecnica(), QStringLiteral("ORA-20001: Escala fechada."));
}

// A silent abort run through the guard reports Aborted, and an EAbort passed to Translate is
// dropped before any query, dialog or window.
TEST_F(ErrorWindowTest, TheSilentAbortNeverReachesTheWindow) {
    OnModal onModal([](QWidget* modal) { modal->hide(); });
    ui::CommandGuard guard(window_);
    EXPECT_EQ(guard.run([] { ui::silentAbort(); }), ui::CommandOutcome::Aborted);
    window_.Translate(ui::EAbort());
    EXPECT_EQ(onModal.windowsSeen(), 0);
    EXPECT_TRUE(trace().empty());
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_TRUE(window_.sMensagemTecnica().isEmpty());
}

// The guard catches the thrown ModuleError, reports Failed and passes it on to the window, which
// shows its wording modally.
TEST_F(ErrorWindowTest, AnErrorOfACommandIsShownThroughTheGuard) {
    ui::CommandGuard guard(window_);
    OnModal onModal([&](QWidget*) { window_.SpeedButton1()->click(); });
    EXPECT_EQ(guard.run([] { throw ModuleError("ORA-20001: Escala fechada."); }),
              ui::CommandOutcome::Failed);
    EXPECT_EQ(onModal.windowsSeen(), 1);
    EXPECT_EQ(window_.Memo1()->toPlainText(), QStringLiteral("Escala fechada."));
}

// Without a data module nothing can be worded or boxed; the error must still not escape.
TEST(ErrorWindowWithoutModuleTest, NothingEscapesAndNothingIsShown) {
    // Without a fixture the application is created here; CurrentDataModule(nullptr) makes no
    // module current for this scope.
    ui::testing::testApplication();
    const CurrentDataModule none(nullptr);
    TF_Erro window;
    OnModal onModal([](QWidget* modal) { modal->hide(); });
    window.Translate(ModuleError("ORA-20001: Escala fechada."));
    EXPECT_EQ(onModal.windowsSeen(), 0);
    EXPECT_TRUE(window.sMensagemTecnica().isEmpty());
}

}  // namespace
}  // namespace zentro::session::testing
