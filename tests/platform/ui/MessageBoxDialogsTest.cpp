/*
 * Drives the real MessageBoxDialogs against on-screen QMessageBox windows. Each dialog call blocks
 * while its modal box is open, so whenShown arms a polling timer before the call. Once the box is
 * visible, the timer records its title, text, icon and buttons into seen, then runs the test's
 * action, which clicks or keys an answer and so ends the blocking call. whenShown must therefore
 * be called again before each dialog call it is meant to answer.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/DefaultNoQuestions.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/MessageBoxDialogs.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

// What the on-screen box looked like when it came up.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // Caption of the button that Enter presses; it stays empty when the box has none.
    QString defaultButton;
};

class MessageBoxDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::testApplication(); }

    // Waits for the modal box, records it, then lets `act` answer it.
    void whenShown(std::function<void(QMessageBox&)> act) {
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, act] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The box may not yet be the active modal widget or may not yet be visible, so the
            // timer checks again on the next 10 ms tick.
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            // The timer is stopped before the action runs, so each whenShown handles exactly one
            // box.
            poll->stop();
            poll->deleteLater();
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
            }
            // defaultButton() may be null, so it is tested before its text is read.
            seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            act(*box);
        });
        poll->start(10);
    }

    // Matches the caption exactly, ampersand included. If no button matches, the test fails and
    // the box is rejected so that the blocking call still returns.
    static void click(QMessageBox& box, const QString& text) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        box.reject();
    }

    LanguageDispatcher languages;
    MessageBoxDialogs dialogs{&languages};
    SeenBox seen;
};

TEST_F(MessageBoxDialogsTest, ConfirmationShowsWordedBoxAndAnswersTheClickedButton) {
    whenShown([](QMessageBox& box) { click(box, QStringLiteral("&Não")); });
    // Clicking No makes confirm return false.
    EXPECT_FALSE(dialogs.confirm(QStringLiteral("Deseja fechar a escala?")));
    EXPECT_EQ(seen.title, QStringLiteral("Confirmação"));
    EXPECT_EQ(seen.text, QStringLiteral("Deseja fechar a escala?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Sim")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Não")));
    EXPECT_EQ(seen.buttons.size(), 2);
    // Outside a cautious scope, Yes is the default button.
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Sim"));

    whenShown([](QMessageBox& box) { click(box, QStringLiteral("&Sim")); });
    EXPECT_TRUE(dialogs.confirm(QStringLiteral("De novo?")));
}

// A question asked while a command that deletes, closes or sends is running: Enter
// answers No, and the questions after it are back to Yes.
TEST_F(MessageBoxDialogsTest, EnterAnswersNoToAQuestionAskedCautiously) {
    {
        // While this guard lives, questions make No the default, so Return answers No; leaving the
        // block restores Yes for later questions.
        const DefaultNoQuestions cautious(dialogs);
        whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        EXPECT_FALSE(dialogs.confirm(QStringLiteral("Deseja fechar a escala?")));
        EXPECT_EQ(seen.defaultButton, QStringLiteral("&Não"));
    }
    whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_TRUE(dialogs.confirm(QStringLiteral("De novo?")));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Sim"));
}

// Escape presses Cancel in confirmOrCancel. In confirm, which offers no Cancel, Escape answers No,
// so confirm returns false.
TEST_F(MessageBoxDialogsTest, EscapeAnswersCancelWhenOfferedElseNo) {
    languages.setActive(Language::English);
    whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.confirmOrCancel(QStringLiteral("Save?")), DialogButton::Cancel);
    EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Cancel")));

    whenShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(dialogs.confirm(QStringLiteral("Delete?")));
}

// The given caption is shown unchanged, DialogIcon::Error maps to QMessageBox::Critical, and the
// only button is OK.
TEST_F(MessageBoxDialogsTest, OwnCaptionAndIconAreShownAsGiven) {
    languages.setActive(Language::Spanish);
    whenShown([](QMessageBox& box) { click(box, QStringLiteral("OK")); });
    EXPECT_EQ(dialogs.messageBox(QStringLiteral("Falha na comunicação!"),
                                 QStringLiteral("Ecotrace"), DialogIcon::Error),
              DialogButton::Ok);
    EXPECT_EQ(seen.title, QStringLiteral("Ecotrace"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

// The text format is checked inside the action while the box is still open; the tags must then
// appear literally in the text.
TEST_F(MessageBoxDialogsTest, TextIsShownPlainNotAsMarkup) {
    whenShown([](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        click(box, QStringLiteral("OK"));
    });
    dialogs.information(QStringLiteral("<b>lote</b>"));
    EXPECT_EQ(seen.title, QStringLiteral("Informação"));
    EXPECT_EQ(seen.text, QStringLiteral("<b>lote</b>"));
}

}  // namespace
}  // namespace zentro::ui
