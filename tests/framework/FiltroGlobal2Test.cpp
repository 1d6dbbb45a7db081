/*
 * Drives the filter dialog opened from a browse window's Filter button over the GADO table, end to
 * end. Each test checks the SQL the main query ends with, the IDs it shows and the criteria the
 * window remembers. The Filter fixture seeds five rows and opens the window; runFilter queues a
 * script that works the dialog while it is shown, then checks that the window holds no dialog
 * afterwards. Parameterised suites cover rejected criteria, which must show one error box and
 * change nothing, and criteria that must select an exact set of IDs. Other tests cover the button
 * state, sorting, parameters, the row editor and the session language.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "BrowseWindow.h"
#include "FrameworkFixture.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/CriteriaRowEditor.h"
#include "framework/FilterCondition.h"
#include "framework/FilterError.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::framework {
namespace {

using testing::BrowseWindow;
using testing::ids;

class Filter : public testing::FrameworkFixture {
  protected:
    // IDs 1 and 5 differ only in the case of "Boi", and row 3 holds a name shaped like a quoted
    // SQL condition. CODIGO values 10, 20, 5, 7.5 and 30 give the numeric and range cases
    // something to tell apart. The dates run from 1 to 4 March and then 1 April 2026.
    void SetUp() override {
        addGado(1, "Boi", "10", "2026-03-01");
        addGado(2, "Vaca", "20", "2026-03-02");
        addGado(3, "x' OR '1'='1", "5", "2026-03-03");
        addGado(4, "Touro", "7.5", "2026-03-04");
        addGado(5, "boi", "30", "2026-04-01");
        window_ = std::make_unique<BrowseWindow>(services());
        window_->show();
        // Any error reported while the window opens stops the test here, before the filter checks.
        ASSERT_TRUE(errors_.messages.empty());
    }

    // Runs Filter; `script` works the dialog while it is shown and closes it.
    void runFilter(const std::function<void(TF_FiltroGlobal2&)>& script) {
        // The script is queued on a zero-delay timer because the click below returns only after
        // the dialog has closed. The timer fires inside the dialog's event loop, where the dialog
        // is already visible.
        bool ran = false;
        QTimer::singleShot(0, window_.get(), [&] {
            TF_FiltroGlobal2* dialog = window_->F_FiltroGlobal2();
            // ran records that the dialog existed and was visible when the script started. The
            // check after the click fails if the timer never reached the dialog.
            ran = dialog != nullptr && dialog->isVisible();
            if (dialog != nullptr) {
                script(*dialog);
                if (dialog->isVisible()) {
                    dialog->reject();  // a script that forgot to close must not hang
                }
            }
        });
        window_->B_Filtro()->click();
        EXPECT_TRUE(ran);
        // Once the click returns, the window must hold no dialog, so every run starts with a new
        // one.
        EXPECT_EQ(window_->F_FiltroGlobal2(), nullptr);
    }

    // Applies the rows with OK.
    void filterWith(const std::vector<CriteriaRow>& rows) {
        runFilter([&](TF_FiltroGlobal2& dialog) {
            replaceRows(dialog, rows);
            dialog.B_OK()->click();
        });
    }

    // Empties the dialog's criteria table record by record, then appends and posts one record per
    // row. The fields CONECTOR, CAMPO, OPERADOR, VALOR1 and VALOR2 take the CriteriaRow members in
    // that order.
    static void replaceRows(TF_FiltroGlobal2& dialog, const std::vector<CriteriaRow>& rows) {
        db::Query& table = dialog.Q_Criterio();
        while (!table.isEmpty()) {
            table.deleteRecord();
        }
        for (const auto& row : rows) {
            table.append();
            table.field("CONECTOR").setValue(row.conector);
            table.field("CAMPO").setValue(row.campo);
            table.field("OPERADOR").setValue(row.operador);
            table.field("VALOR1").setValue(row.valor1);
            table.field("VALOR2").setValue(row.valor2);
            table.post();
        }
    }

    // Reads the window's remembered criteria, not the dialog's, as "CAMPO OPERADOR VALOR1". A NULO
    // row with an empty VALOR1 therefore ends in a space, as in "NOME NULO ".
    std::vector<std::string> rememberedFields() {
        std::vector<std::string> fields;
        db::Query& table = window_->Q_Criterio_Filtro2();
        for (table.first(); !table.eof(); table.next()) {
            fields.push_back(table.field("CAMPO").asText() + " " +
                             table.field("OPERADOR").asText() + " " +
                             table.field("VALOR1").asText());
        }
        return fields;
    }

    // IDs of the main query's rows in the order the query returns them.
    std::vector<long long> shown() { return ids(window_->MainTable()); }

    std::unique_ptr<BrowseWindow> window_;
};

// NOME = 'Boi' picks row 1 only, because row 5 is lowercase, and CODIGO > 19.5 picks rows 2 (20)
// and 5 (30). Together they show 1, 2 and 5.
TEST_F(Filter, OkAppliesTheCriteriaAndRemembersThem) {
    filterWith({{"E", "NOME", "IGUAL", "Boi", ""}, {"OU", "CODIGO", "MAIOR", "19.5", ""}});
    auto expected = BrowseWindow::kSql;
    expected.insert(expected.end(), {"/* Clausula WHERE */", "WHERE ", "  \"NOME\" = 'Boi'",
                                     "OR  \"CODIGO\" > 19.5"});
    EXPECT_EQ(window_->MainTable().sql(), expected);
    EXPECT_EQ(shown(), (std::vector<long long>{1, 2, 5}));
    EXPECT_EQ(rememberedFields(),
              (std::vector<std::string>{"NOME IGUAL Boi", "CODIGO MAIOR 19.5"}));
    EXPECT_TRUE(dialogs_.shown().empty());

    // The next Filter offers the remembered rows again.
    std::vector<std::string> offered;
    // Reopening the dialog must load the rows remembered from the last OK, in their order; Cancel
    // then leaves them untouched.
    runFilter([&](TF_FiltroGlobal2& dialog) {
        db::Query& table = dialog.Q_Criterio();
        for (table.first(); !table.eof(); table.next()) {
            offered.push_back(table.field("CAMPO").asText());
        }
        dialog.B_Cancela()->click();
    });
    EXPECT_EQ(offered, (std::vector<std::string>{"NOME", "CODIGO"}));
}

// The round trip: the Filter button stays pressed while a filter applies; OK on an empty
// list removes the filter (the sort stays), Cancel changes nothing.
TEST_F(Filter, TheFilterButtonShowsWhetherAFilterApplies) {
    EXPECT_FALSE(window_->B_Filtro()->isChecked());
    window_->CliqueTitulo(window_->grid, 1);
    EXPECT_FALSE(window_->B_Filtro()->isChecked()) << "a sort is no filter";
    // The sort's ORDER BY lines are the last two of this SQL; they are reused below to build the
    // expected statement without a filter.
    const auto sorted = window_->MainTable().sql();

    filterWith({{"E", "NOME", "IGUAL", "Vaca", ""}});
    EXPECT_TRUE(window_->filterActive());
    EXPECT_TRUE(window_->B_Filtro()->isChecked());
    EXPECT_EQ(window_->filterStates.back(), true);

    // Emptying the rows and then cancelling is not the same as OK on an empty list, so the Vaca
    // filter (row 2) stays.
    runFilter([](TF_FiltroGlobal2& dialog) {
        replaceRows(dialog, {});
        dialog.B_Cancela()->click();
    });
    EXPECT_TRUE(window_->B_Filtro()->isChecked()) << "Cancel keeps the filter";
    EXPECT_EQ(shown(), (std::vector<long long>{2}));

    filterWith({});
    EXPECT_FALSE(window_->filterActive());
    EXPECT_FALSE(window_->B_Filtro()->isChecked());
    EXPECT_EQ(window_->filterStates.back(), false);
    auto unfiltered = BrowseWindow::kSql;
    // Expected: the base SQL plus only the two sort lines saved earlier, so no WHERE lines remain.
    unfiltered.insert(unfiltered.end(), sorted.end() - 2, sorted.end());
    EXPECT_EQ(window_->MainTable().sql(), unfiltered) << "no filter section, the sort kept";
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_TRUE(rememberedFields().empty());
}

// Rows edited in the dialog and then cancelled leave both the SQL and the remembered criteria from
// the previous OK.
TEST_F(Filter, CancelLeavesQueryAndCriteriaAsTheyWere) {
    filterWith({{"E", "NOME", "IGUAL", "Vaca", ""}});
    const auto sql = window_->MainTable().sql();
    runFilter([&](TF_FiltroGlobal2& dialog) {
        replaceRows(dialog, {{"E", "ID", "IGUAL", "1", ""}});
        dialog.B_Cancela()->click();
    });
    EXPECT_EQ(window_->MainTable().sql(), sql);
    EXPECT_EQ(shown(), (std::vector<long long>{2}));
    EXPECT_EQ(rememberedFields(), (std::vector<std::string>{"NOME IGUAL Vaca"}));
}

// One refused row and the exact text the error box must show.
struct Rejection {
    const char* name;
    CriteriaRow row;
    const char* message;
};

void PrintTo(const Rejection& c, std::ostream* os) {
    *os << c.name;
}

// Inherits the Filter fixture, so every case starts from the same five rows and the same window.
class FilterRejection : public Filter, public ::testing::WithParamInterface<Rejection> {};

// A valid filter, ID < 3 (rows 1 and 2), is applied first so that a refused filter can be told
// apart from no filter at all. Afterwards the SQL, the shown IDs and the remembered row must still
// be those of ID < 3. The refusal appears as one box of kind Error, while the error window's list
// stays empty.
TEST_P(FilterRejection, ShowsTheMessageAndChangesNothing) {
    filterWith({{"E", "ID", "MENOR", "3", ""}});
    const auto sql = window_->MainTable().sql();
    filterWith({GetParam().row});
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.last().kind, ui::DialogKind::Error);
    EXPECT_EQ(dialogs_.last().text.toStdString(), GetParam().message);
    EXPECT_EQ(window_->MainTable().sql(), sql);
    EXPECT_EQ(shown(), (std::vector<long long>{1, 2}));
    EXPECT_EQ(rememberedFields(), (std::vector<std::string>{"ID MENOR 3"}));
    EXPECT_TRUE(errors_.messages.empty());
}

// "3/13/2026" has month 13 and gets the date message; the other three are refused as criteria.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterRejection,
    ::testing::Values(
        Rejection{"NotADate", {"E", "DATA_ABATE", "IGUAL", "3/13/2026", ""}, kInvalidDateText},
        Rejection{"NotANumber", {"E", "ID", "IGUAL", "1 OR 1=1", ""}, kInvalidCriterionText},
        Rejection{"ListEscape", {"E", "ID", "DENTRO", "1) OR (1=1", ""}, kInvalidCriterionText},
        Rejection{"UnknownOperator", {"E", "ID", "PARECIDO", "1", ""}, kInvalidCriterionText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Filter, StatementTheDatabaseRefusesIsNotApplied) {
    // A main query that ends with a WHERE of its own cannot take a filter section.
    window_->MainTable().setSql({"select ID, NOME from ZENTRO_PEC.GADO where ID > 0"});
    // Reopening with the new SQL gives the five rows that the later checks count.
    window_->MainTable().open();
    const auto sql = window_->MainTable().sql();
    // The statement with the filter lines appended is refused, and the dialog reports it with the
    // criterion message. The query stays open on its old SQL, and no criteria are remembered.
    filterWith({{"E", "NOME", "IGUAL", "Boi", ""}});
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.last().text.toStdString(), kInvalidCriterionText);
    EXPECT_EQ(window_->MainTable().sql(), sql);
    EXPECT_TRUE(window_->MainTable().active());
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_TRUE(window_->Q_Criterio_Filtro2().isEmpty());
}

// A column missing from the field list ends as one entry in the recorded error window. The SQL and
// the remembered criteria stay as they were.
TEST_F(Filter, UnknownColumnReachesTheErrorWindow) {
    const auto sql = window_->MainTable().sql();
    filterWith({{"E", "NOME\" = 'x' OR \"ID", "IGUAL", "1", ""}});
    EXPECT_EQ(errors_.messages.size(), 1u);
    EXPECT_EQ(window_->MainTable().sql(), sql);
    EXPECT_TRUE(window_->Q_Criterio_Filtro2().isEmpty());
}

// Each case applies one row and lists the IDs it must select, in the order the query returns them.
struct Match {
    const char* name;
    CriteriaRow row;
    std::vector<long long> ids;
};

void PrintTo(const Match& c, std::ostream* os) {
    *os << c.name;
}

class FilterMatch : public Filter, public ::testing::WithParamInterface<Match> {};

// The text after << is evaluated only when the check fails, which is exactly when the list is not
// empty, so last() and front() always have an element to read.
TEST_P(FilterMatch, SelectsExactlyTheseRows) {
    filterWith({GetParam().row});
    EXPECT_TRUE(dialogs_.shown().empty()) << dialogs_.last().text.toStdString();
    EXPECT_TRUE(errors_.messages.empty()) << errors_.messages.front();
    EXPECT_EQ(shown(), GetParam().ids);
}

// DecimalRange: CODIGO BETWEEN 7.5 AND 20 keeps 10, 20 and 7.5 (rows 1, 2, 4) and drops 5 and 30.
// TextIsCaseSensitive: INICIADO B matches "Boi" but not "boi". Null selects nothing, because every
// seeded name is set.
INSTANTIATE_TEST_SUITE_P(
    OnTheStandIn, FilterMatch,
    ::testing::Values(
        Match{"InjectionMatchesOnlyItself", {"E", "NOME", "IGUAL", "x' OR '1'='1", ""}, {3}},
        Match{"QuoteInsideContains", {"E", "NOME", "CONTENDO", "' OR '", ""}, {3}},
        Match{"TextIsCaseSensitive", {"E", "NOME", "INICIADO", "B", ""}, {1}},
        Match{"EndsWith", {"E", "NOME", "FINALIZADO", "oi", ""}, {1, 5}},
        Match{"NumberList", {"E", "ID", "DENTRO", "1, 2, 4", ""}, {1, 2, 4}},
        Match{"TextList", {"E", "NOME", "DENTRO", "Vaca,x' OR '1'='1", ""}, {2, 3}},
        Match{"DecimalRange", {"E", "CODIGO", "ENTRE", "7.5", "20"}, {1, 2, 4}},
        Match{"DateWithShortDayAndMonth", {"E", "DATA_ABATE", "IGUAL", "2/3/2026", ""}, {2}},
        Match{"DateRange", {"E", "DATA_ABATE", "ENTRE", "02/03/2026", "31/03/2026"}, {2, 3, 4}},
        Match{"Null", {"E", "NOME", "NULO", "", ""}, {}},
        Match{"NotEqual", {"E", "ID", "DIFERENTE", "-1", ""}, {1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Read as (ID = 1) OR (ID = 2 AND NOME = 'nenhum'): the second branch matches nothing, so only row
// 1 is left. Grouping left to right would leave no rows.
TEST_F(Filter, AndBindsBeforeOr) {
    filterWith({{"E", "ID", "IGUAL", "1", ""},
                {"OU", "ID", "IGUAL", "2", ""},
                {"E", "NOME", "IGUAL", "nenhum", ""}});
    EXPECT_EQ(shown(), (std::vector<long long>{1}));
}

// ID < 5 keeps rows 1 to 4. Sorted by NOME (Boi, Touro, Vaca, then the quoted one) they come as 1,
// 4, 2, 3; sorted by CODIGO (5, 7.5, 10, 20) as 3, 4, 1, 2. The WHERE lines sit before ORDER BY,
// and a new sort replaces only the ORDER BY line.
TEST_F(Filter, SortAndFilterKeepEachOther) {
    const int nome = window_->DS_MainTable()->column("NOME");
    window_->CliqueTitulo(window_->grid, nome);
    filterWith({{"E", "ID", "MENOR", "5", ""}});
    auto expected = BrowseWindow::kSql;
    expected.insert(expected.end(), {"/* Clausula WHERE */", "WHERE ", "  \"ID\" < 5",
                                     "/* Clausula ORDER BY */", "ORDER BY \"NOME\""});
    EXPECT_EQ(window_->MainTable().sql(), expected);
    EXPECT_EQ(shown(), (std::vector<long long>{1, 4, 2, 3}));

    const int codigo = window_->DS_MainTable()->column("CODIGO");
    window_->CliqueTitulo(window_->grid, codigo);
    expected.back() = "ORDER BY \"CODIGO\"";
    EXPECT_EQ(window_->MainTable().sql(), expected);
    EXPECT_EQ(shown(), (std::vector<long long>{3, 4, 1, 2}));

    // OK on an empty list removes the filter and keeps the sort.
    filterWith({});
    auto unfiltered = BrowseWindow::kSql;
    unfiltered.insert(unfiltered.end(), {"/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""});
    EXPECT_EQ(window_->MainTable().sql(), unfiltered);
    // Without the filter, row 5 (CODIGO 30) comes back at the end of the CODIGO order.
    EXPECT_EQ(shown(), (std::vector<long long>{3, 4, 1, 2, 5}));
    EXPECT_TRUE(window_->Q_Criterio_Filtro2().isEmpty());
}

TEST_F(Filter, ParametersKeepTheirValues) {
    // CODIGO < 25 alone would give rows 1 to 4; with MINIMO at 2 only 2, 3 and 4 appear. So the
    // parameter's restriction still applies after the filter reopens the query, and MINIMO keeps
    // its value.
    window_->MainTable().param("MINIMO") = 2;
    window_->MainTable().close();
    window_->MainTable().open();
    filterWith({{"E", "CODIGO", "MENOR", "25", ""}});
    EXPECT_EQ(shown(), (std::vector<long long>{2, 3, 4}));
    EXPECT_EQ(window_->MainTable().param("MINIMO"), db::Value(2));
}

// Typing into the first value box on an empty list creates a row with E, ID and IGUAL. The second
// value box is read-only unless the operator is ENTRE, and switching away from ENTRE clears
// VALOR2. NULO clears VALOR1 and makes its box read-only. The flags are captured inside the script
// and checked once the dialog has closed.
TEST_F(Filter, RowControlsEditTheCriteria) {
    std::vector<std::string> rows;
    bool secondLockedForEqual = false;
    bool secondOpenForBetween = false;
    bool firstLockedForNull = false;
    runFilter([&](TF_FiltroGlobal2& dialog) {
        CriteriaRowEditor* editor = dialog.rowEditor();
        EXPECT_EQ(dialog.CampoDefault(), "ID");
        EXPECT_EQ(editor->DBComboBox1()->count(), 4);
        // Typing into the empty list starts a row with the defaults.
        editor->DBEdit1()->setText("3");
        db::Query& table = dialog.Q_Criterio();
        EXPECT_EQ(table.recordCount(), 1);
        EXPECT_EQ(table.field("CONECTOR").asText(), "E");
        EXPECT_EQ(table.field("OPERADOR").asText(), "IGUAL");
        EXPECT_EQ(table.field("CAMPO").asText(), "ID");
        secondLockedForEqual = editor->DBEdit2()->isReadOnly();

        editor->DBComboBox2()->setCurrentText("ENTRE");
        secondOpenForBetween = !editor->DBEdit2()->isReadOnly();
        editor->DBEdit2()->setText("9");
        editor->DBComboBox2()->setCurrentText("MAIOR");
        EXPECT_EQ(table.field("VALOR2").asText(), "");
        EXPECT_EQ(table.field("VALOR1").asText(), "3");

        // A second row through the navigator, then NULO empties both values.
        dialog.findChild<QToolButton*>("nbInsert")->click();
        EXPECT_EQ(table.recordCount(), 2);
        editor->DBComboBox3()->setCurrentText("OU");
        editor->DBComboBox1()->setCurrentText("NOME");
        editor->DBEdit1()->setText("abc");
        editor->DBComboBox2()->setCurrentText("NULO");
        firstLockedForNull = editor->DBEdit1()->isReadOnly();
        EXPECT_EQ(table.field("VALOR1").asText(), "");
        dialog.B_OK()->click();
    });
    EXPECT_TRUE(secondLockedForEqual);
    EXPECT_TRUE(secondOpenForBetween);
    EXPECT_TRUE(firstLockedForNull);
    EXPECT_TRUE(errors_.messages.empty()) << errors_.messages.front();
    const auto& sql = window_->MainTable().sql();
    // ID > 3 selects rows 4 and 5, and OR NOME IS NULL adds none, so 4 and 5 are shown.
    EXPECT_EQ(std::vector<std::string>(sql.end() - 2, sql.end()),
              (std::vector<std::string>{"  \"ID\" > 3", "OR  \"NOME\" IS NULL "}));
    EXPECT_EQ(shown(), (std::vector<long long>{4, 5}));
}

// The user picks connectors and operators by the words the lists show in the session's
// language; the criteria keep the Portuguese words, so the filter is the same in every one.
TEST_F(Filter, AFilterBuiltInAnyLanguageIsTheSameFilter) {
    struct Built {
        std::vector<std::string> sql;
        std::vector<std::string> criteria;
        std::vector<long long> shown;
    };
    // Each build activates the language and creates a new window, so the lists show that
    // language's words. pick chooses an entry by the translation of a Portuguese word and checks
    // that the item's source is still that word.
    const auto buildIn = [this](ui::Language language) {
        SCOPED_TRACE(ui::languageIndex(language));
        languages_.setActive(language);
        window_ = std::make_unique<BrowseWindow>(services());
        window_->show();
        const auto pick = [language](QComboBox* list, const char* portuguese) {
            const QString shown = ui::translated(language, QString::fromUtf8(portuguese));
            ASSERT_NE(list->findText(shown), -1) << shown.toStdString();
            list->setCurrentText(shown);
            EXPECT_EQ(ui::itemSource(*list, list->currentIndex()), portuguese);
        };
        bool firstLockedForNull = false;
        bool secondOpenForBetween = false;
        runFilter([&](TF_FiltroGlobal2& dialog) {
            CriteriaRowEditor* editor = dialog.rowEditor();
            editor->DBEdit1()->setText("2");  // starts a row: E, ID, IGUAL
            EXPECT_EQ(editor->DBComboBox2()->currentText(),
                      ui::translated(language, QStringLiteral("IGUAL")));
            pick(editor->DBComboBox2(), "ENTRE");
            secondOpenForBetween = !editor->DBEdit2()->isReadOnly();
            editor->DBEdit2()->setText("4");
            dialog.findChild<QToolButton*>("nbInsert")->click();
            EXPECT_EQ(editor->DBComboBox3()->currentText(),
                      ui::translated(language, QStringLiteral("E")));
            pick(editor->DBComboBox3(), "OU");
            editor->DBComboBox1()->setCurrentText("NOME");
            editor->DBEdit1()->setText("x");
            pick(editor->DBComboBox2(), "NULO");
            firstLockedForNull = editor->DBEdit1()->isReadOnly();
            dialog.findChild<QToolButton*>("nbInsert")->click();
            editor->DBComboBox1()->setCurrentText("NOME");
            pick(editor->DBComboBox2(), "CONTENDO");
            editor->DBEdit1()->setText("oi");
            dialog.B_OK()->click();
        });
        EXPECT_TRUE(firstLockedForNull);
        EXPECT_TRUE(secondOpenForBetween);
        EXPECT_TRUE(errors_.messages.empty()) << errors_.messages.front();
        EXPECT_TRUE(dialogs_.shown().empty()) << dialogs_.last().text.toStdString();
        return Built{window_->MainTable().sql(), rememberedFields(), shown()};
    };

    const Built portuguese = buildIn(ui::Language::Portuguese);
    const auto& sql = portuguese.sql;
    ASSERT_GE(sql.size(), 3u);
    // Read as (ID BETWEEN 2 AND 4) OR (NOME IS NULL AND NOME LIKE '%oi%'): the second branch
    // selects nothing, leaving 2, 3 and 4.
    EXPECT_EQ(std::vector<std::string>(sql.end() - 3, sql.end()),
              (std::vector<std::string>{"  \"ID\" BETWEEN 2 AND 4", "OR  \"NOME\" IS NULL ",
                                        "AND  \"NOME\" LIKE '%oi%'"}));
    EXPECT_EQ(portuguese.criteria,
              (std::vector<std::string>{"ID ENTRE 2", "NOME NULO ", "NOME CONTENDO oi"}));
    EXPECT_EQ(portuguese.shown, (std::vector<long long>{2, 3, 4}));
    // English and Spanish must give the same SQL, criteria and rows as Portuguese.
    for (ui::Language language : {ui::Language::English, ui::Language::Spanish}) {
        const Built built = buildIn(language);
        EXPECT_EQ(built.sql, portuguese.sql);
        EXPECT_EQ(built.criteria, portuguese.criteria);
        EXPECT_EQ(built.shown, portuguese.shown);
    }
}

// nbDelete removes the current, first record at once, and the empty dialog list after OK shows
// that no confirmation was asked. Only ID = 2 remains as the filter.
TEST_F(Filter, NavigatorDeletesTheCurrentRowWithoutAsking) {
    runFilter([&](TF_FiltroGlobal2& dialog) {
        replaceRows(dialog, {{"E", "ID", "IGUAL", "1", ""}, {"E", "ID", "IGUAL", "2", ""}});
        dialog.Q_Criterio().first();
        dialog.findChild<QToolButton*>("nbDelete")->click();
        EXPECT_EQ(dialog.Q_Criterio().recordCount(), 1);
        EXPECT_EQ(dialog.Q_Criterio().field("VALOR1").asText(), "2");
        dialog.B_OK()->click();
    });
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(shown(), (std::vector<long long>{2}));
}

}  // namespace
}  // namespace zentro::framework
