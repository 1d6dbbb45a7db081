/*
 * Drives TF_PesquisaGlobal5 through its modal Open. Each test passes a script that works the
 * dialog's widgets while it is shown, then checks the returned value (the chosen row's value, or
 * null) along with what the script recorded. Covered are the defaults and the SQL built around the
 * wrapped statement, the ways of choosing and cancelling, zero, one and many rows found, quotes
 * and case modes, sorting mixed with searching, the plain pick list, what carries over between
 * opens, and failures. The one dialog member is reused across every Open within a test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "search_support.h"

namespace zentro::framework::testing {
namespace {

using pesquisa::SqlLines;

class PesquisaGlobal5Test : public SearchWorld {
  protected:
    // The dialog is built from the fixture's services, so its errors reach errors_.
    PesquisaGlobal5Test() : dialog_(services(), nullptr) {}

    // This forwards the defaults to Open together with the destination statement and returns what
    // Open returns.
    db::Value open(const std::function<void()>& script, int defaultField = 2,
                   int defaultOperator = 3, pgStyle style = pgStyle::pgWordSearch,
                   const std::string& orderField = {}) {
        return whileShown(dialog_, script, [&] {
            return dialog_.Open(destinationSql(), 2, defaultField, defaultOperator, style,
                                orderField);
        });
    }

    // Types a word against a column and presses Enter in the word.
    void searchFor(const QString& column, const QString& operador, const QString& word) {
        dialog_.ComboBox1()->setCurrentText(column);
        dialog_.ComboBox2()->setCurrentText(operador);
        dialog_.Word_Search()->setText(word);
        // Enter in the word field runs the search.
        QTest::keyClick(dialog_.Word_Search(), Qt::Key_Return);
    }

    // Query() is null once Open has returned, so these are only read inside scripts.
    SqlLines sqlNow() const { return dialog_.Query()->sql(); }
    int rowsNow() const { return dialog_.Query()->recordCount(); }

    TF_PesquisaGlobal5 dialog_;
};

// With defaults 3 and 4 and order field "Sigla", the statement is wrapped with placeholder comment
// lines for the WHERE and ORDER BY, and the sort goes into the ORDER BY.
TEST_F(PesquisaGlobal5Test, OpensOverTheWrappedStatementWithItsDefaults) {
    SqlLines sql;
    QStringList columns;
    QString column, operador;
    bool rowIdHidden = false, panelShown = false, wordFocused = false;
    int tag = -1, rows = 0;
    const db::Value result = open(
        [&] {
            sql = sqlNow();
            rows = rowsNow();
            for (int i = 0; i < dialog_.ComboBox1()->count(); ++i) {
                columns << dialog_.ComboBox1()->itemText(i);
            }
            column = dialog_.ComboBox1()->currentText();
            operador = dialog_.ComboBox2()->currentText();
            rowIdHidden = dialog_.DBGrid1()->isColumnHidden(0);
            panelShown = dialog_.Panel1()->isVisible();
            wordFocused = dialog_.focusWidget() == dialog_.Word_Search();
            tag = dialog_.Tag();
        },
        3, 4, pgStyle::pgWordSearch, "Sigla");

    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(sql, (SqlLines{"SELECT * FROM (", destinationSql(), ")", "/* Clausula WHERE */",
                             "/* Clausula ORDER BY */", "ORDER BY \"Sigla\""}));
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(columns, (QStringList{"Sigla", "Descrição", "ATIVO"}));
    EXPECT_EQ(column, "Descrição");  // the third column counted with the hidden identifier
    EXPECT_EQ(operador, "=");
    EXPECT_TRUE(rowIdHidden);
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(wordFocused);
    // A word-search open sets Tag to 1, while the pick-list style leaves it at 0.
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(dialog_.Query(), nullptr);
}

// Record 2, counted from 1 and sorted by sigla, is "DA". Button, Escape and close all cancel with
// a null result.
TEST_F(PesquisaGlobal5Test, ChosenRowValueOrNullOnEveryWayOfCancelling) {
    const db::Value chosen = open([&] {
        dialog_.Query()->setRecNo(2);
        QTest::keyClick(dialog_.DBGrid1(), Qt::Key_Return);
    });
    EXPECT_EQ(chosen.asText(), "DA");  // sorted by sigla: CH, DA, MI, ...

    EXPECT_TRUE(open([&] { dialog_.B_Cancela()->click(); }).isNull());
    EXPECT_TRUE(open([&] { QTest::keyClick(dialog_.DBGrid1(), Qt::Key_Escape); }).isNull());
    EXPECT_TRUE(open([&] { dialog_.close(); }).isNull());

    const db::Value doubleClicked = open([&] {
        dialog_.Query()->setRecNo(2);
        // Model row 1 is the same row as record 2, since record numbers count from 1.
        emit dialog_.DBGrid1()->doubleClicked(dialog_.DBGrid1()->model()->index(1, 1));
    });
    EXPECT_EQ(doubleClicked.asText(), "DA");
}

// A search finding nothing keeps the dialog open with 0 rows. A search finding many keeps it open
// and moves the cursor to record 1 even after last(). A search finding one closes the dialog with
// that row's value.
TEST_F(PesquisaGlobal5Test, ZeroOneAndManyRowsFound) {
    int rowsAfterNone = -1, rowsAfterMany = -1, currentAfterMany = -1;
    bool openAfterNone = false, openAfterMany = false;
    const db::Value manyThenOk = open([&] {
        searchFor("Sigla", "=", "ZZ");
        openAfterNone = dialog_.isVisible();
        rowsAfterNone = rowsNow();
        dialog_.Query()->last();
        searchFor("Descrição", "Contendo", "r");  // in upper case: four descriptions
        openAfterMany = dialog_.isVisible();
        rowsAfterMany = rowsNow();
        currentAfterMany = dialog_.Query()->recNo();
        dialog_.B_OK()->click();
    });
    EXPECT_TRUE(openAfterNone);
    EXPECT_EQ(rowsAfterNone, 0);
    EXPECT_TRUE(openAfterMany);
    EXPECT_EQ(rowsAfterMany, 4);
    EXPECT_EQ(currentAfterMany, 1);
    EXPECT_FALSE(manyThenOk.isNull());

    // "uni" at the start of a description matches only the row with sigla "UE".
    const db::Value single = open([&] { searchFor("Descrição", "Iniciado", "uni"); });
    EXPECT_EQ(single.asText(), "UE");
}

// The quote in "d'á" is searched for as text and finds "DA" without an error.
TEST_F(PesquisaGlobal5Test, AQuoteInTheWordIsSearchedForAndEveryCaseModeApplies) {
    const db::Value quoted = open([&] { searchFor("Descrição", "Contendo", "d'á"); });
    EXPECT_EQ(quoted.asText(), "DA");
    EXPECT_TRUE(errors_.messages.empty());

    int exactRows = -1;
    // In identical mode the lower-case "mercado" finds nothing. Lower-case mode then matches
    // "INTERNO" at the end of a description.
    const db::Value lower = open([&] {
        dialog_.RadioIdentico()->setChecked(true);
        searchFor("Descrição", "Iniciado", "mercado");
        exactRows = rowsNow();
        dialog_.RadioMinuscula()->setChecked(true);
        searchFor("Descrição", "Finalizado", "INTERNO");
    });
    EXPECT_EQ(exactRows, 0);
    EXPECT_EQ(lower.asText(), "MI");
    EXPECT_TRUE(errors_.messages.empty());
}

// After two searches and two sorts, the SQL holds only the last condition and a single ORDER BY,
// which has replaced the initial "Sigla" order.
TEST_F(PesquisaGlobal5Test, SearchSortAndSearchAgainKeepOneConditionAndOneSort) {
    SqlLines sql;
    QString firstSigla;
    open(
        [&] {
            searchFor("ATIVO", "=", "1");
            // Section numbers count the hidden identifier column 0.
            dialog_.DBGrid1()->horizontalHeader()->sectionClicked(2);  // "Descrição"
            searchFor("ATIVO", "<>", "0");
            dialog_.DBGrid1()->horizontalHeader()->sectionClicked(2);
            sql = sqlNow();
            firstSigla = QString::fromStdString(dialog_.Query()->field("Sigla").asText());
        },
        2, 3, pgStyle::pgWordSearch, "Sigla");
    EXPECT_EQ(sql, (SqlLines{"SELECT * FROM (", destinationSql(), ")", "/* Clausula WHERE */",
                             "WHERE Upper(\"ATIVO\") <> '0' ", "/* Clausula ORDER BY */",
                             "ORDER BY \"Descrição\""}));
    EXPECT_EQ(firstSigla, "XX");  // the null description sorts first
    EXPECT_TRUE(errors_.messages.empty());
}

// In pgSingle style the search panel is hidden and the grid takes focus. F3 leaves the SQL
// unchanged, and Enter returns the first row, "CH".
TEST_F(PesquisaGlobal5Test, PlainPickListHasNoSearch) {
    SqlLines before, after;
    bool panelShown = true, gridFocused = false;
    int tag = -1;
    const db::Value result = open(
        [&] {
            before = sqlNow();
            panelShown = dialog_.Panel1()->isVisible();
            gridFocused = dialog_.focusWidget() == dialog_.DBGrid1();
            tag = dialog_.Tag();
            QTest::keyClick(dialog_.DBGrid1(), Qt::Key_F3);
            after = sqlNow();
            QTest::keyClick(dialog_.DBGrid1(), Qt::Key_Return);
        },
        2, 3, pgStyle::pgSingle);
    EXPECT_FALSE(panelShown);
    EXPECT_TRUE(gridFocused);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(before, after);
    EXPECT_EQ(result.asText(), "CH");
}

TEST_F(PesquisaGlobal5Test, SearchButtonFollowsTheWordAndF3SearchesRegardless) {
    bool enabledEmpty = true, enabledTyped = false;
    int rowsAfterF3 = -1;
    open([&] {
        dialog_.Word_Search()->clear();
        enabledEmpty = dialog_.searchButton()->isEnabled();
        dialog_.ComboBox1()->setCurrentText("Descrição");
        dialog_.ComboBox2()->setCurrentText("Contendo");
        // An empty word with "Contendo" matches 5 of the 6 rows.
        QTest::keyClick(dialog_.DBGrid1(), Qt::Key_F3);  // empty word: every non-null value
        rowsAfterF3 = rowsNow();
        dialog_.Word_Search()->setText("x");
        enabledTyped = dialog_.searchButton()->isEnabled();
    });
    EXPECT_FALSE(enabledEmpty);
    EXPECT_TRUE(enabledTyped);
    EXPECT_EQ(rowsAfterF3, 5);
}

// The second open starts from the unfiltered five-line statement with no ORDER BY line. It keeps
// the word "ZZ", selected, and the identical mode.
TEST_F(PesquisaGlobal5Test, TheWordAndCaseModeCarryOverButNotTheSearch) {
    open([&] {
        dialog_.RadioIdentico()->setChecked(true);
        searchFor("Sigla", "=", "ZZ");
    });
    SqlLines sql;
    QString word;
    bool identico = false;
    open([&] {
        sql = sqlNow();
        word = dialog_.Word_Search()->selectedText();
        identico = dialog_.RadioIdentico()->isChecked();
    });
    EXPECT_EQ(sql.size(), 5u);
    EXPECT_EQ(word, "ZZ");
    EXPECT_TRUE(identico);
}

// With the table dropped, the sort and the search each fail and are reported, neither while the
// busy cursor is shown. The dialog stays open and the result is null.
TEST_F(PesquisaGlobal5Test, AFailingSearchIsReportedWithTheCursorRestoredAndTheDialogOpen) {
    bool stillOpen = false;
    const db::Value result = open([&] {
        hostExec("DROP TABLE ZENTRO_PEC.DESTINO_ABATE");
        dialog_.DBGrid1()->horizontalHeader()->sectionClicked(1);
        searchFor("Sigla", "=", "MI");
        stillOpen = dialog_.isVisible();
    });
    EXPECT_TRUE(result.isNull());
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(errors_.messages.size(), 2u);
    EXPECT_EQ(errors_.busyWhenReported, (std::vector<bool>{false, false}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A statement that fails to open makes Open throw before anything is shown, leaving no query
// behind.
TEST_F(PesquisaGlobal5Test, AnInvalidStatementFailsTheOpenAndLeavesNothingOpen) {
    EXPECT_THROW(
        dialog_.Open("SELECT NOPE FROM ZENTRO_PEC.DESTINO_ABATE", 1, 1, 1, pgStyle::pgWordSearch),
        db::DatabaseError);
    EXPECT_EQ(dialog_.Query(), nullptr);
    EXPECT_FALSE(dialog_.isVisible());
}

// With defaults 2 and 3, this aliased statement opens on "Descrição" and "Contendo", so typing
// "europ" finds "UE".
TEST_F(PesquisaGlobal5Test, TheLotDetailsDestinationSearchFindsByDescription) {
    const std::string sql =
        " SELECT /*PRG#3282*/ D.SIGLA \"Sigla\",          D.DESCRICAO \"Descrição\"    FROM "
        "ZENTRO_PEC.DESTINO_ABATE D   WHERE TIPO_DESTINO = 'P'    AND NVL(D.ATIVO,1) = 1 ";
    QString column, operador;
    const db::Value result = whileShown(
        dialog_,
        [&] {
            column = dialog_.ComboBox1()->currentText();
            operador = dialog_.ComboBox2()->currentText();
            dialog_.Word_Search()->setText("europ");
            QTest::keyClick(dialog_.Word_Search(), Qt::Key_Return);
        },
        [&] { return dialog_.Open(sql, 1, 2, 3, pgStyle::pgWordSearch, {}); });
    EXPECT_EQ(column, "Descrição");
    EXPECT_EQ(operador, "Contendo");
    EXPECT_EQ(result.asText(), "UE");
    EXPECT_TRUE(errors_.messages.empty());
}

}  // namespace
}  // namespace zentro::framework::testing
