/*
 * Drives the three search dialogs through their real widgets against the seeded destination table.
 * Each test opens a dialog modally through whileShown and runs a script while it is shown. The
 * script reads the combo boxes, types a word, presses Return or clicks boxes and buttons, and
 * captures the query's SQL and row count. Values are captured into locals inside the script
 * because Open runs its own event loop until the dialog closes. The older dialog answers one
 * value, the report dialog an optional list of strings, and the oldest dialog binds the word as a
 * parameter and sorts by rewriting its statement text.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/PesquisaReportDelegate.h"
#include "platform/db/Query.h"
#include "platform/ui/SpeedButton.h"
#include "search_support.h"

namespace zentro::framework::testing {
namespace {

using pesquisa::SqlLines;

// Sets column, operator and word, then presses Return in the word box, which is what runs the
// search in these tests.
void searchFor(PesquisaDialog& dialog, const QString& column, const QString& operador,
               const QString& word) {
    dialog.ComboBox1()->setCurrentText(column);
    dialog.ComboBox2()->setCurrentText(operador);
    dialog.Word_Search()->setText(word);
    QTest::keyClick(dialog.Word_Search(), Qt::Key_Return);
}

// --- the older dialog --------------------------------------------------------------

class PesquisaGlobal2Test : public SearchWorld {
  protected:
    // Built as a fixture member, so SearchWorld's constructor has already seeded the table before
    // services() hands over the database.
    TF_PesquisaGlobal2 dialog_{services(), nullptr};
};

// With the word box cleared, the search button must still be enabled, so an empty word is a valid
// search. Searching Sigla "=" "ue" finds one row and the dialog stays open; only the OK click
// closes it.
TEST_F(PesquisaGlobal2Test, OffersRowIdStaysOpenOnOneRowAndSearchesWithAnEmptyWord) {
    QStringList columns, operators;
    bool buttonEnabled = false, panelButton = false;
    int rowsAfterOne = -1;
    SqlLines sql;
    const db::Value result = whileShown(
        dialog_,
        [&] {
            for (int i = 0; i < dialog_.ComboBox1()->count(); ++i) {
                columns << dialog_.ComboBox1()->itemText(i);
            }
            for (int i = 0; i < dialog_.ComboBox2()->count(); ++i) {
                operators << dialog_.ComboBox2()->itemText(i);
            }
            dialog_.Word_Search()->clear();
            buttonEnabled = dialog_.B_Pesquisa()->isEnabled();
            panelButton = dialog_.Panel1()->isAncestorOf(dialog_.B_Pesquisa());
            searchFor(dialog_, "Sigla", "=", "ue");
            rowsAfterOne = dialog_.Query()->recordCount();
            sql = dialog_.Query()->sql();
            dialog_.B_OK()->click();
        },
        [&] { return dialog_.Open(destinationSql(), 3, 1, 1, pgStyle::pgWordSearch); });
    // The ROWID alias from destinationSql is offered first among the columns.
    EXPECT_EQ(columns.first(), "ROWID");
    EXPECT_EQ(operators, TF_PesquisaGlobal2::operators());
    EXPECT_EQ(operators.first(), "Contendo");
    EXPECT_TRUE(buttonEnabled);
    EXPECT_TRUE(panelButton);
    EXPECT_EQ(rowsAfterOne, 1);
    // Index 4 is the first line after the four wrapping lines (SELECT, statement, ")", WHERE
    // marker); the default case upper-cases "ue" to 'UE'.
    EXPECT_EQ(sql[4], "WHERE Upper(\"Sigla\") = 'UE' ");
    EXPECT_EQ(result.asText(), "União Europeia");
}

// --- the report search -------------------------------------------------------------

class PesquisaGlobal5ReportTest : public SearchWorld {
  protected:
    // NVL makes a null ATIVO count as active, and the column is named ATIVO, which the dialog
    // takes as its active flag.
    static std::string reportSql() {
        return "SELECT D.SIGLA, D.DESCRICAO, NVL(D.ATIVO, 1) AS ATIVO FROM "
               "ZENTRO_PEC.DESTINO_ABATE D ORDER BY D.SIGLA";
    }
    // SEL holds each row's tick; only three destinations are listed, ordered CH, MI, UE.
    static std::string multipleSql() {
        return "SELECT 0 AS SEL, D.SIGLA, D.DESCRICAO FROM ZENTRO_PEC.DESTINO_ABATE D "
               "WHERE D.SIGLA IN ('MI', 'UE', 'CH') ORDER BY D.SIGLA";
    }
    // A script that leaves the dialog open makes whileShown reject it, so Open answers nullopt.
    std::optional<QStringList> open(const std::function<void()>& script) {
        return whileShown(dialog_, script, [&] { return dialog_.Open(); });
    }
    int rows() const { return dialog_.Query()->recordCount(); }

    TF_PesquisaGlobal5Report dialog_{services(), nullptr};
};

TEST_F(PesquisaGlobal5ReportTest, FiltersByTheActiveFlagWithoutPilingUpConditions) {
    // Giving XX a description and ATIVO 0 makes the split exact: active MI, UE, CH (null read as
    // 1) and DA make 4, inactive RU and XX make 2, and together they make 6.
    hostExec("UPDATE ZENTRO_PEC.DESTINO_ABATE SET ATIVO = 0, DESCRICAO = 'Xis' WHERE SIGLA = 'XX'");
    dialog_.parametrosPesquisa().Sql = reportSql();
    int activeRows = -1, bothRows = -1, inactiveRows = -1;
    SqlLines sql;
    QStringList columns;
    bool boxesShown = false, flagHidden = false, redRow = false;
    const auto result = open([&] {
        activeRows = rows();  // searched at once on show: active rows with a description
        boxesShown = dialog_.chkAtivos()->isVisible() && dialog_.chkInativos()->isVisible();
        for (int i = 0; i < dialog_.ComboBox1()->count(); ++i) {
            columns << dialog_.ComboBox1()->itemText(i);
        }
        // Column 2, the flag, is hidden in the grid and is not offered in the column combo.
        flagHidden = dialog_.DBGrid1()->isColumnHidden(2);
        // Ticking Inativos next to Ativos shows both; unticking Ativos afterwards leaves only the
        // inactive rows.
        dialog_.chkInativos()->click();
        bothRows = rows();
        dialog_.chkAtivos()->click();
        inactiveRows = rows();
        redRow = dialog_.gridDelegate()->inactive(dialog_.DBGrid1()->model()->index(0, 0));
        // An empty Contendo word still searches. The expected SQL keeps one condition line and one
        // flag line (" AND \"ATIVO\" = 0 ", inactive only) after all the clicks.
        searchFor(dialog_, "SIGLA", "Contendo", "");
        sql = dialog_.Query()->sql();
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(activeRows, 4);
    EXPECT_TRUE(boxesShown);
    EXPECT_EQ(columns, (QStringList{"SIGLA", "DESCRICAO"}));
    EXPECT_TRUE(flagHidden);
    EXPECT_EQ(bothRows, 6);
    EXPECT_EQ(inactiveRows, 2);
    EXPECT_TRUE(redRow);
    // The report dialog uses aliased wrapping, and no ORDER BY line follows because no initial
    // sort was given.
    EXPECT_EQ(sql, (SqlLines{"SELECT T.*  FROM (", reportSql(), ") T ", "/* Clausula WHERE */",
                             "WHERE Upper(\"SIGLA\") LIKE '%%' ", " AND \"ATIVO\" = 0 ",
                             "/* Clausula ORDER BY */"}));
    EXPECT_TRUE(errors_.messages.empty());
}

// Unticking Ativos while Inativos is clear would leave no situation, so the dialog shows one
// message and leaves the SQL unchanged.
TEST_F(PesquisaGlobal5ReportTest, BothBoxesClearAsksForASituationAndSearchesNothing) {
    dialog_.parametrosPesquisa().Sql = reportSql();
    SqlLines before, after;
    open([&] {
        before = dialog_.Query()->sql();
        dialog_.chkAtivos()->click();
        after = dialog_.Query()->sql();
    });
    EXPECT_EQ(before, after);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.last().text,
              QString::fromUtf8("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
}

// INATIVO is not the flag column, so the boxes stay hidden and no flag filter is added; XX's null
// description leaves 5 rows.
TEST_F(PesquisaGlobal5ReportTest, AnInactiveColumnIsNotTakenForTheActiveFlag) {
    dialog_.parametrosPesquisa().Sql =
        "SELECT D.SIGLA, D.DESCRICAO, 1 - NVL(D.ATIVO, 1) AS INATIVO FROM "
        "ZENTRO_PEC.DESTINO_ABATE D";
    bool boxesShown = true;
    int found = -1;
    open([&] {
        boxesShown = dialog_.chkAtivos()->isVisible();
        found = rows();
    });
    EXPECT_FALSE(boxesShown);
    EXPECT_EQ(found, 5);  // searched on show: every row with a description
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(PesquisaGlobal5ReportTest, ASingleRowFoundAtShowIsChosenAndDefaultsComeBack) {
    auto& p = dialog_.parametrosPesquisa();
    p.Sql = "SELECT SIGLA, DESCRICAO FROM ZENTRO_PEC.DESTINO_ABATE WHERE SIGLA = 'CH'";
    p.ResultField = 2;
    p.DefaultField = 1;
    // The query finds only CH, so Open answers without any script action. ResultField 2 is
    // DESCRICAO, giving "China".
    const auto result = open([] {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, QStringList{"China"});
    // After Open the parameters are back at their defaults, so a later Open needs Sql and any
    // other setting given again.
    EXPECT_EQ(p.Sql, "");
    EXPECT_EQ(p.ResultField, 1);
    EXPECT_EQ(p.DefaultField, 2);
    EXPECT_EQ(p.DefaultOperator, 3);
    EXPECT_EQ(p.Style, pgStyle::pgWordSearch);
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
}

TEST_F(PesquisaGlobal5ReportTest, MultipleSelectionAnswersTheTickedRows) {
    auto& p = dialog_.parametrosPesquisa();
    p.Sql = multipleSql();
    p.ResultField = 1;
    p.utilizaMultiplasSelecao = true;
    int currentAfterInvert = -1;
    QStringList columns;
    const auto result = open([&] {
        for (int i = 0; i < dialog_.ComboBox1()->count(); ++i) {
            columns << dialog_.ComboBox1()->itemText(i);
        }
        // Rows are CH, MI, UE and record numbers start at 1. All rows end up ticked after
        // select-all and two inversions, then record 2 (MI) is unticked, so the answer is CH and
        // UE. Posting leaves the current record at 2.
        dialog_.Query()->setRecNo(2);
        dialog_.b_SelecionarTodos()->click();
        dialog_.b_InverterSelecao()->click();  // none ticked
        dialog_.b_InverterSelecao()->click();  // all ticked
        dialog_.Query()->setRecNo(2);
        dialog_.Query()->edit();
        dialog_.Query()->field("SEL").setValue(db::Value(0));
        dialog_.Query()->post();
        currentAfterInvert = dialog_.Query()->recNo();
        dialog_.B_OK()->click();
    });
    // The SEL tick column is not offered for searching.
    EXPECT_EQ(columns, (QStringList{"SIGLA", "DESCRICAO"}));
    EXPECT_EQ(currentAfterInvert, 2);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (QStringList{"CH", "UE"}));

    // The first Open reset the parameters, so Sql and multiple selection are set again;
    // ResultField is back to 1, SIGLA.
    p.Sql = multipleSql();
    p.utilizaMultiplasSelecao = true;
    const auto doubleClicked = open([&] {
        dialog_.b_DesmarcarTodos()->click();
        dialog_.Query()->setRecNo(3);
        // With no ticks, double-clicking the third row (UE) answers only that row.
        emit dialog_.DBGrid1()->doubleClicked(dialog_.DBGrid1()->model()->index(2, 1));
    });
    ASSERT_TRUE(doubleClicked.has_value());
    EXPECT_EQ(*doubleClicked, QStringList{"UE"});
}

// --- the oldest dialog -------------------------------------------------------------

TEST(PesquisaGlobalSortTest, TitleClicksAlternateTheDirection) {
    // The first title click lower-cases "WHERE" and appends "order by "B" ASC" with a marker
    // comment. A second click on the same column flips it to DESC, and a third gives the ASC text
    // again.
    const std::string base = "SELECT A, B FROM T WHERE A LIKE :WordSearch ";
    const std::string once = toggledSort(base, "B");
    EXPECT_EQ(once,
              "SELECT A, B FROM T where A LIKE :WordSearch order by \"B\" ASC /* ORDER ASC */");
    const std::string twice = toggledSort(once, "B");
    EXPECT_EQ(twice,
              "SELECT A, B FROM T where A LIKE :WordSearch order by \"B\" DESC /* ORDER DESC */");
    EXPECT_EQ(toggledSort(twice, "B"), once);
    // A statement's own "order by y" is replaced, and the quote inside the column name is doubled.
    EXPECT_EQ(toggledSort("select x from t order by y", "A\"B"),
              "select x from t order by \"A\"\"B\" ASC /* ORDER ASC */");
}

class PesquisaGlobalTest : public SearchWorld {
  protected:
    PesquisaGlobalTest() {
        // The word reaches the query only through :WordSearch, and result field 2 is DESCRICAO.
        dialog_.setSql({"SELECT D.SIGLA, D.DESCRICAO FROM ZENTRO_PEC.DESTINO_ABATE D",
                        "WHERE UPPER(D.DESCRICAO) LIKE :WordSearch"});
        dialog_.setResultField(2);
    }
    TF_PesquisaGlobal dialog_{services(), nullptr};
};

// Iniciado binds the upper-cased word with its leading space dropped and % appended, so " terra
// d'" becomes "TERRA D'%". The quote travels as a bound value and is not doubled. Return in the
// grid picks the current row, and GetResults reads its other columns; column 3 of a two-column row
// gives null.
TEST_F(PesquisaGlobalTest, BindsTheWordAsAValueAndKeepsTheWholeRow) {
    dialog_.setWordSearch(true);
    int rowsAtShow = -1, rowsAfterSearch = -1;
    std::string bound;
    const db::Value result = whileShown(
        dialog_,
        [&] {
            rowsAtShow = dialog_.Query()->recordCount();
            dialog_.RadioIniciado()->setChecked(true);
            dialog_.Word_Search()->setText(" terra d'");
            QTest::keyClick(dialog_.Word_Search(), Qt::Key_Return);
            rowsAfterSearch = dialog_.Query()->recordCount();
            bound = dialog_.Query()->param("WordSearch").asText();
            QTest::keyClick(dialog_.DBGrid1(), Qt::Key_Return);
        },
        [&] { return dialog_.Open(); });
    EXPECT_EQ(rowsAtShow, 5);  // every description but the null one
    EXPECT_EQ(rowsAfterSearch, 1);
    EXPECT_EQ(bound, "TERRA D'%");
    EXPECT_EQ(result.asText(), "Terra d'Água");
    EXPECT_EQ(dialog_.GetResults(1).asText(), "DA");
    EXPECT_TRUE(dialog_.GetResults(3).isNull());
}

TEST_F(PesquisaGlobalTest, AFailedSortSaysSoAndRestoresTheStatement) {
    // An unnamed expression column: its title is no column name the database can sort by.
    dialog_.setSql({"SELECT D.SIGLA, NVL(D.ATIVO, 1) + 0 FROM ZENTRO_PEC.DESTINO_ABATE D",
                    "WHERE UPPER(D.SIGLA) LIKE :WordSearch"});
    SqlLines before, afterBad, afterGood;
    bool panelShown = true;
    int rowsAfterBad = -1;
    std::string firstAfterGood;
    const db::Value result = whileShown(
        dialog_,
        [&] {
            panelShown = dialog_.Panel1()->isVisible();
            before = dialog_.Query()->sql();
            // Column 1 is the unnamed expression. Its sort fails, the "Erro no filtro!" message
            // goes through the dialogs rather than the error handler, and the statement and all 6
            // rows are restored.
            dialog_.DBGrid1()->horizontalHeader()->sectionClicked(1);
            afterBad = dialog_.Query()->sql();
            rowsAfterBad = dialog_.Query()->active() ? dialog_.Query()->recordCount() : -1;
            // Two clicks on SIGLA sort ASC, then DESC, which puts XX first.
            dialog_.DBGrid1()->horizontalHeader()->sectionClicked(0);
            dialog_.DBGrid1()->horizontalHeader()->sectionClicked(0);
            afterGood = dialog_.Query()->sql();
            firstAfterGood = dialog_.Query()->field("SIGLA").asText();
        },
        [&] { return dialog_.Open(); });
    EXPECT_FALSE(panelShown);
    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(afterBad, before);
    EXPECT_EQ(rowsAfterBad, 6);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.last().text, QString("Erro no filtro!"));
    EXPECT_TRUE(errors_.messages.empty());
    ASSERT_FALSE(afterGood.empty());
    EXPECT_NE(afterGood.back().find("order by \"SIGLA\" DESC /* ORDER DESC */"), std::string::npos);
    EXPECT_EQ(firstAfterGood, "XX");
}

}  // namespace
}  // namespace zentro::framework::testing
