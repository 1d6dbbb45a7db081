/*
 * Checks ModuleWindowWatcher inside one shared application. It follows the top-level window being
 * shown, ignores pop-up menus, and in ClosedAtOnce mode answers boxes and dialogs as they open
 * while keeping their texts, with error windows and critical boxes also listed as errors. In
 * LeftToTheUser mode boxes stay open but their texts are still kept. Destroying the watcher stops
 * the answering.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "host/ModuleWindowWatcher.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::host {
namespace {

class ModuleWindowWatcherTest : public ::testing::Test {
  protected:
    // A QApplication must exist before any widget is made.
    void SetUp() override { ui::testing::testApplication(); }
};

// visibleWindow follows show and hide, while sawWindow stays true once any window has appeared.
TEST_F(ModuleWindowWatcherTest, SeesAWindowShownAndForgetsItWhenHidden) {
    ModuleWindowWatcher watcher(ModuleWindowWatcher::Messages::LeftToTheUser);
    EXPECT_FALSE(watcher.sawWindow());
    EXPECT_EQ(watcher.visibleWindow(), nullptr);
    QDialog screen;
    screen.show();
    EXPECT_TRUE(watcher.sawWindow());
    EXPECT_EQ(watcher.visibleWindow(), &screen);
    screen.hide();
    EXPECT_EQ(watcher.visibleWindow(), nullptr);
    EXPECT_TRUE(watcher.sawWindow());
}

TEST_F(ModuleWindowWatcherTest, PopUpsAreNoWindowsOfTheModule) {
    ModuleWindowWatcher watcher(ModuleWindowWatcher::Messages::LeftToTheUser);
    QMenu menu;
    menu.addAction(QStringLiteral("Novo"));
    menu.popup(QPoint(0, 0));
    EXPECT_FALSE(watcher.sawWindow());
    menu.close();
}

// The question is answered No and the plain dialog is rejected. The box keeps its text, and the
// dialog, having none, keeps its title; answered boxes do not count as windows of the module.
TEST_F(ModuleWindowWatcherTest, UnattendedAnswersMessagesAndKeepsTheirTexts) {
    ModuleWindowWatcher watcher(ModuleWindowWatcher::Messages::ClosedAtOnce);
    const auto answer = QMessageBox::question(nullptr, QStringLiteral("Confirmação"),
                                              QStringLiteral("Fechar a escala?"),
                                              QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answer, QMessageBox::No);
    QDialog modal;
    modal.setWindowTitle(QStringLiteral("Erro"));
    EXPECT_EQ(modal.exec(), QDialog::Rejected);
    EXPECT_EQ(watcher.messages(),
              QStringList({QStringLiteral("Fechar a escala?"), QStringLiteral("Erro")}));
    EXPECT_FALSE(watcher.sawWindow());
}

// A window that Esc and reject leave open, as the error window: answered with its OK,
// its text kept, and counted among the errors with the error boxes.
class OnlyOk : public QDialog {
  public:
    // The object name marks it as the error window. Its kept text joins title and memo as "Erro:
    // Tabela inexistente."
    OnlyOk() {
        setObjectName(QLatin1String(ModuleWindowWatcher::kErrorWindowName));
        setWindowTitle(QStringLiteral("Erro"));
        auto* memo = new QPlainTextEdit(QStringLiteral("Tabela inexistente."), this);
        memo->setReadOnly(true);
    }

  protected:
    // Empty, so Esc and reject leave it open and only accepting closes it.
    void reject() override {}
};

// messages() keeps all three texts in order. errors() keeps only the error window and the critical
// box, not the warning.
TEST_F(ModuleWindowWatcherTest, UnattendedAnswersAWindowThatOnlyOkClosesAndNotesErrors) {
    ModuleWindowWatcher watcher(ModuleWindowWatcher::Messages::ClosedAtOnce);
    OnlyOk errorWindow;
    EXPECT_EQ(errorWindow.exec(), QDialog::Accepted);
    QMessageBox::critical(nullptr, QStringLiteral("Erro"), QStringLiteral("Falhou."));
    QMessageBox::warning(nullptr, QStringLiteral("Advertência"), QStringLiteral("Cuidado."));
    EXPECT_EQ(watcher.messages(),
              QStringList({QStringLiteral("Erro: Tabela inexistente."), QStringLiteral("Falhou."),
                           QStringLiteral("Cuidado.")}));
    EXPECT_EQ(watcher.errors(), QStringList({QStringLiteral("Erro: Tabela inexistente."),
                                             QStringLiteral("Falhou.")}));
}

// The timer runs inside screen.exec()'s loop. The box is accepted by its own timer and then the
// screen closes, so the screen counts as a window and the box's text is kept even though the
// user's choice is left alone.
TEST_F(ModuleWindowWatcherTest, AttendedAModalScreenIsAWindowAndBoxesAreMessages) {
    ModuleWindowWatcher watcher(ModuleWindowWatcher::Messages::LeftToTheUser);
    QDialog screen;
    QTimer::singleShot(0, &screen, [&screen] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Aviso"), QStringLiteral("Sem lotes."),
                        QMessageBox::Ok, &screen);
        QTimer::singleShot(0, &box, &QMessageBox::accept);
        box.exec();
        screen.accept();
    });
    EXPECT_EQ(screen.exec(), QDialog::Accepted);
    EXPECT_TRUE(watcher.sawWindow());
    EXPECT_EQ(watcher.messages(), QStringList{QStringLiteral("Sem lotes.")});
}

// The watcher is gone before the box opens. After 50 ms the timer finds the box still visible and
// rejects it, which ends the otherwise blocking information() call.
TEST_F(ModuleWindowWatcherTest, StopsWatchingWhenItGoes) {
    { ModuleWindowWatcher watcher(ModuleWindowWatcher::Messages::ClosedAtOnce); }
    // Nobody answers the box any more: the test does, after checking it is still open.
    bool stillOpen = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                stillOpen = true;
                box->reject();
            }
        }
    });
    QMessageBox::information(nullptr, QStringLiteral("Informação"), QStringLiteral("Pronto."));
    EXPECT_TRUE(stillOpen);
}

}  // namespace
}  // namespace zentro::host
