/*
 * Drives TNumEdit with real key events under the Brazilian locale (comma decimals, dot groups). It
 * covers the static parse, formatting by decimals and grouping, the key filtering that keeps the
 * text a well-formed number, and the range check run when focus leaves. A second line edit in the
 * same window exists only to take the focus away.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "framework/NumEdit.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::framework {
namespace {

class NumEditTest : public ::testing::Test {
  protected:
    NumEditTest() {
        ui::testing::testApplication();
        // Every expected text depends on this default locale. The destructor restores the C locale
        // so other suites are not affected.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        edit = std::make_unique<TNumEdit>(&window);
        other = new QLineEdit(&window);
        window.show();
        // Focus and key events reach the edit only once its window is active.
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
    ~NumEditTest() override { QLocale::setDefault(QLocale::c()); }

    // Places the caret with nothing selected and types the keys.
    void typeAt(int caret, const QString& keys) {
        // Deselecting first matters: with a selection, a typed key replaces the whole text, as the
        // separator test shows.
        edit->deselect();
        edit->setCursorPosition(caret);
        QTest::keyClicks(edit.get(), keys);
    }

    bool application_ = (ui::testing::testApplication(), true);  // before any widget
    QWidget window;
    // Declared after window, the edit is deleted by its unique_ptr before window deletes its
    // children. The reverse order would delete it twice.
    std::unique_ptr<TNumEdit> edit;
    QLineEdit* other;
};

// Group dots are skipped, the first comma becomes the decimal point, later commas are dropped and
// letters are ignored. For example, "12,3,4" keeps the digits 1234 with the point after 12, giving
// 12.34. A lone minus or "-0" reads as 0.
TEST_F(NumEditTest, TextReadsByTheDigitsAndTheFirstSeparator) {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.234,56", 1234.56},
                 {"-1.234,56", -1234.56},
                 {"abc", 0},
                 {"", 0},
                 {"-", 0},
                 {"12,3,4", 12.34},
                 {"-0", 0},
                 {"007", 7},
                 {"1a2", 12}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TNumEdit::parse(QString::fromUtf8(c.text), brazil), c.value) << c.text;
    }
    // Through Value(), a text equal to the widget's object name reads as 0, although parse alone
    // would take its digit 1.
    edit->setObjectName("NumEdit1");
    edit->setText("NumEdit1");
    EXPECT_EQ(edit->Value(), 0);
}

TEST_F(NumEditTest, ValueIsWrittenWithItsDecimalsAndShownGroupedWithoutTheFocus) {
    const struct {
        int decimals;
        bool separator;
        double value;
        const char* plain;
        const char* shown;
    } cases[] = {{2, true, 1234.5, "1234,50", "1.234,50"},
                 {0, true, 1234567, "1234567", "1.234.567"},
                 {2, false, 1234.5, "1234,50", "1234,50"},
                 {3, true, -0.5, "-0,500", "-0,500"}};
    for (const auto& c : cases) {
        edit->setDecimals(c.decimals);
        edit->setShowSeparator(c.separator);
        edit->setValue(c.value);
        // text() holds the plain number with the set decimals; formattedText() adds groups only
        // when the separator is on.
        EXPECT_EQ(edit->text(), c.plain);
        EXPECT_EQ(edit->formattedText(), c.shown);
    }
    edit->setValue(12.345);
    // Lowering the decimals rewrites the text, so 12.345 at one decimal becomes "12,3".
    edit->setDecimals(1);
    EXPECT_EQ(edit->text(), "12,3");
}

TEST_F(NumEditTest, KeysKeepTheNumberWellFormed) {
    const struct {
        int decimals;
        double start;
        int caret;
        const char* keys;
        const char* text;
    } cases[] = {
        {2, 12, 2, "a", "12,00"},    // letters refused
        {0, 12, 2, ",", "12"},       // no separator without decimals
        {2, 0, 1, "-", "0,00"},      // minus on zero changes nothing
        {2, 12, 2, "-", "-12,00"},   // minus toggles the sign...
        {2, -12, 3, "-", "12,00"},   // ...both ways
        {2, -12, 0, "5", "-12,00"},  // nothing in front of the minus
        {2, 12, 1, ".", "12,00"},    // a second separator jumps past the first
        {2, 12, 5, "9", "12,00"},    // a full decimal part takes nothing at its end
        {2, 12, 3, "9", "12,90"},    // inside it, the last digit makes room
        {2, 12, 0, "3", "312,00"},   // digits before the separator are free
    };
    for (const auto& c : cases) {
        edit->setDecimals(c.decimals);
        // Each case starts from setValue, so the text already carries its decimals: 12 with two
        // decimals is "12,00", and the caret counts characters from 0.
        edit->setValue(c.start);
        typeAt(c.caret, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit->text(), c.text) << c.keys << " at " << c.caret;
    }
}

TEST_F(NumEditTest, TheSeparatorCutsTheDecimalsToFitAndBackspaceKeepsItsMeaning) {
    edit->setDecimals(2);
    edit->setText("12345");
    // In "12345" the caret sits after "12". The comma turns the rest into decimals, but only two
    // fit, so the 5 is lost and the caret ends after the comma, at 3.
    typeAt(2, ",");
    EXPECT_EQ(edit->text(), "12,34");
    EXPECT_EQ(edit->cursorPosition(), 3);

    edit->setText("12,34");
    edit->deselect();
    edit->setCursorPosition(5);
    // Backspace at the end removes the last decimal digit only; the text is not refilled to
    // "12,30".
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "12,3");
    // Selecting all and typing replaces the text.
    edit->selectAll();
    QTest::keyClicks(edit.get(), "7");
    EXPECT_EQ(edit->text(), "7");
}

TEST_F(NumEditTest, LeavingOutsideTheRangeIsRefusedAndReported) {
    struct Case {
        double min, max, value;
        bool refused;
    };
    // Min and max both 0 mean no range, so -5 passes. Max is inclusive, so 10 passes. -1 below 0
    // and 6 above 5 are refused.
    for (const Case c : {Case{0, 0, -5, false}, Case{0, 10, -1, true}, Case{0, 10, 10, false},
                         Case{1, 5, 6, true}}) {
        edit->setMinValue(c.min);
        edit->setMaxValue(c.max);
        int reports = 0;
        int exits = 0;
        edit->setOnOutOfRange([&] { ++reports; });
        auto connection = QObject::connect(edit.get(), &TNumEdit::exited, [&] { ++exits; });
        edit->setFocus();
        edit->setValue(c.value);
        other->setFocus();
        // Focus change events are delivered through the event loop, so it runs before the counters
        // are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(reports, c.refused ? 1 : 0);
        EXPECT_EQ(exits, c.refused ? 0 : 1);
        // A refused value keeps the focus in the edit and fires no exited signal.
        EXPECT_EQ(edit->hasFocus(), c.refused);
        // Disconnecting stops this case's lambda, which refers to counters local to the loop body,
        // from firing in later cases.
        QObject::disconnect(connection);
        // 1 lies inside every range used here, so the next case starts from an accepted value.
        edit->setValue(1);
    }
}

}  // namespace
}  // namespace zentro::framework
