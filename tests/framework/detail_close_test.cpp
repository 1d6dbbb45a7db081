/*
 * Parameterised checks of closing an ItemDetail window with or without typed changes. They cover
 * the confirmation asked, the answers queued in dialogs_, and how many closes are needed. Each
 * case sets the rights, queues its answers and picks row 2. It then hands its actions to
 * whileShown before calling the entry point that shows the window. Afterwards it checks the
 * dialogs shown, the stored name, and that the table is back in browse state with nothing pending.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QTest>

#include "detail_fixture.h"
#include "detail_window.h"
#include "platform/ui/SpeedButton.h"

namespace zentro::framework::testing {
namespace {

using ui::DialogButton;
using ui::DialogKind;

// Selects the entry point: NovoRegistro for a new row, AlteraRegistro for the current one.
enum class Entry { Novo, Altera };

struct CloseCase {
    const char* name;
    Entry entry;
    bool noUpdate;                      // the user may not alter
    bool typed;                         // something typed into the name
    std::vector<DialogButton> answers;  // to the questions, in order
    int questions;                      // how many times the question is asked
    int closeAttempts;                  // closes needed until the window is gone
    const char* storedName;             // row 2's name in the database afterwards
    bool refusalShown;                  // the no-right message came
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class DetailCloseTest : public DetailFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DetailCloseTest, AsksWhenTypedDataWouldBeLost) {
    const CloseCase& c = GetParam();
    if (c.noUpdate) {
        restrict("NO_UPDATE");
    }
    for (DialogButton answer : c.answers) {
        // Answers are consumed in order, one per dialog, and the pendingAnswers check below makes
        // sure none is left unused.
        dialogs_.answer(answer);
    }
    table_.setRecNo(2);
    if (c.entry == Entry::Novo) {
        // This gives the new row a value, so it asks on close even with nothing typed. Without it
        // nothing is asked, as ANewRowWithoutAnyValueAsksNothing shows.
        table_.events().afterInsert = [](db::DataSet& row) {
            row.field("ID").setValue(db::Value(9));  // the browse screen's default
        };
    }
    ItemDetail window(services(), table_);
    int attempts = 0;
    whileShown(window, [&] {
        window.nome->setFocus();
        if (c.typed) {
            window.nome->clear();
            QTest::keyClicks(window.nome, "Novilha");
        }
        // The cap of 3 stops a window that keeps refusing to close from looping forever; the count
        // is compared with closeAttempts.
        while (window.isVisible() && attempts < 3) {
            ++attempts;
            window.close();
        }
    });
    if (c.entry == Entry::Novo) {
        window.NovoRegistro(table_);
    } else {
        window.AlteraRegistro(table_);
    }

    int questions = 0;
    bool refusal = false;
    for (const auto& shown : dialogs_.shown()) {
        // Only confirmations are counted, each adding 1, so the refusal warning does not raise the
        // number of questions.
        questions += shown.kind == DialogKind::Confirmation;
        refusal |= shown.text == QStringLiteral("Usuário sem permissão para alterar registros.");
    }
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(attempts, c.closeAttempts);
    EXPECT_EQ(refusal, c.refusalShown);
    EXPECT_EQ(dialogs_.pendingAnswers(), 0u);
    // Index 1 is row 2, named "Vaca" before any change.
    EXPECT_EQ(stored().at(1).nome, c.storedName);
    EXPECT_EQ(table_.state(), db::DataSet::State::Browse) << "the entry point drops the row";
    EXPECT_FALSE(table_.updatesPending());
    EXPECT_TRUE(errors_.messages.empty());
}

// Cancel keeps the window open and costs a second close. Without the right to alter, Yes brings
// the refusal message and keeps the window; the next close, answered No, discards the change.
INSTANTIATE_TEST_SUITE_P(
    FormClose, DetailCloseTest,
    ::testing::Values(
        CloseCase{
            "UntouchedRowClosesQuietly", Entry::Altera, false, false, {}, 0, 1, "Vaca", false},
        CloseCase{"TypedAndNoDiscards",
                  Entry::Altera,
                  false,
                  true,
                  {DialogButton::No},
                  1,
                  1,
                  "Vaca",
                  false},
        CloseCase{"TypedAndCancelKeepsTheWindow",
                  Entry::Altera,
                  false,
                  true,
                  {DialogButton::Cancel, DialogButton::No},
                  2,
                  2,
                  "Vaca",
                  false},
        CloseCase{"TypedAndYesSaves",
                  Entry::Altera,
                  false,
                  true,
                  {DialogButton::Yes},
                  1,
                  1,
                  "Novilha",
                  false},
        CloseCase{"NewRowWithDefaultsAsks",
                  Entry::Novo,
                  false,
                  false,
                  {DialogButton::No},
                  1,
                  1,
                  "Vaca",
                  false},
        CloseCase{
            "ReadOnlyUntouchedClosesQuietly", Entry::Altera, true, false, {}, 0, 1, "Vaca", false},
        CloseCase{"ReadOnlyTypedStillAsks",
                  Entry::Altera,
                  true,
                  true,
                  {DialogButton::No},
                  1,
                  1,
                  "Vaca",
                  false},
        CloseCase{"ReadOnlyTypedYesIsRefused",
                  Entry::Altera,
                  true,
                  true,
                  {DialogButton::Yes, DialogButton::No},
                  2,
                  2,
                  "Vaca",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// With no afterInsert default, a new row counts as untouched. Closing asks nothing, and the
// inserted row is dropped, leaving 3 rows in both the table and storage.
TEST_F(DetailCloseTest, ANewRowWithoutAnyValueAsksNothing) {
    ItemDetail window(services(), table_);
    whileShown(window, [&] { window.close(); });
    window.NovoRegistro(table_);
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(table_.recordCount(), 3);
    EXPECT_EQ(stored().size(), 3u);
}

TEST_F(DetailCloseTest, EscapeGoesThroughTheQuestionToo) {
    dialogs_.answer(DialogButton::Cancel).answer(DialogButton::No);
    table_.setRecNo(1);
    ItemDetail window(services(), table_);
    bool stayedOpen = false;
    whileShown(window, [&] {
        window.nome->setFocus();
        QTest::keyClicks(window.nome, "x");
        // reject() goes through the same question as close(): Cancel leaves the window shown, then
        // the second reject, answered No, discards the typed "x".
        window.reject();
        stayedOpen = window.isVisible();
        window.reject();
    });
    window.AlteraRegistro(table_);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs_.shown().size(), 2u);
    EXPECT_EQ(stored().front().nome, "Boi");
}

}  // namespace
}  // namespace zentro::framework::testing
