// zentro-cli's commands end to end on a stand-in in a temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Cli.h"
#include "CliDatabase.h"
#include "OracleErrorLine.h"
#include "PdfText.h"
#include "cli_test_support.h"
#include "platform/db/Database.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

using namespace clitest;

// Counts the demo-day lots whose order's company has a parameters row; extraCondition is appended
// to the WHERE clause, so it must be empty or start with " AND ".
long long countLots(const std::string& folder, const std::string& extraCondition) {
    return countOf(folder,
                   "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L"
                   " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                   " ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                   " JOIN ZENTRO_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
                   " WHERE L.DATA = julianday('2026-12-15') - 2415018.5" +
                       extraCondition);
}

// Each test gets a fresh demo database; SetUp also checks that demo-db's output names the day it
// built.
class CliCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
        ASSERT_EQ(demo.status, 0) << demo.err;
        EXPECT_NE(demo.out.find("15/12/2026"), std::string::npos);
    }

    TempFolder folder;
};

TEST_F(CliCommands, SchedulePrintsHeaderAndOneLinePerLot) {
    const CliRun all = run({"schedule", "--db", folder.str(), "--company", "0", "--line", "0",
                            "--date", "15/12/2026"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err, "");
    const auto rows = lines(all.out);
    ASSERT_FALSE(rows.empty());
    // rfind with position 0 returning 0 is a prefix test; the header is tab separated.
    EXPECT_EQ(rows.front().rfind("DATA\tID_ORDEM_COMPRA_GADO\tID_LOTE_ABATE\tSEQUENCIA\t", 0), 0u)
        << rows.front();
    EXPECT_NE(rows.front().find("\tPREVISAO_INICIO\tINICIO_ABATE_LIBERADO\t"), std::string::npos);
    const long long lots = countLots(folder.str(), "");
    EXPECT_GT(lots, 0);
    // One header row plus one row per lot, so the row count minus one must equal the lots counted
    // through the parameters join.
    EXPECT_EQ(static_cast<long long>(rows.size()) - 1, lots);
    // The first data row starts with the date in day/month/year form.
    EXPECT_EQ(rows[1].rfind("15/12/2026\t", 0), 0u) << rows[1];
}

TEST_F(CliCommands, ScheduleOfOneCompanyAsCsv) {
    const CliRun one = run({"schedule", "--db", folder.str(), "--company", "1", "--line", "0",
                            "--date", "15/12/2026", "--format", "csv"});
    ASSERT_EQ(one.status, 0) << one.err;
    const auto rows = lines(one.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().rfind("DATA,ID_ORDEM_COMPRA_GADO,ID_LOTE_ABATE,", 0), 0u);
    // Only an upper bound is checked: the rows cannot exceed company 1's lots counted through the
    // parameters join.
    EXPECT_LE(static_cast<long long>(rows.size()) - 1,
              countLots(folder.str(), " AND O.CODIGO_EMPRESA = 1"));
}

// `sql` runs one statement as the module would; the day of the demo is 15/12/2026.
TEST_F(CliCommands, SqlPrintsRowsAsTsvWithDatesInTheSessionFormat) {
    // DATA is compared with a plain text date and NUMERO_LOTE / 1 is given an alias, so the run
    // shows the date format of the session and a named expression column.
    const CliRun listed =
        run({"sql", "--db", folder.str(),
             "SELECT ID_LOTE_ABATE, DATA, NUMERO_LOTE / 1 NUMERO FROM ZENTRO_PEC.LOTE_ABATE "
             "WHERE \"DATA\" = '15/12/2026' ORDER BY ID_LOTE_ABATE"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.err, "");
    const auto rows = lines(listed.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.front(), "ID_LOTE_ABATE\tDATA\tNUMERO");
    // The date column prints in the same day/month/year form.
    EXPECT_NE(rows[1].find("\t15/12/2026\t"), std::string::npos) << rows[1];

    // --company given before --db shows that option order does not matter; the count must equal
    // the data rows listed above.
    const CliRun counted =
        run({"sql", "--company", "2", "--db", folder.str(),
             "SELECT COUNT(*) N FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA = TO_DATE('15/12/2026')"});
    ASSERT_EQ(counted.status, 0) << counted.err;
    EXPECT_EQ(lines(counted.out), (std::vector<std::string>{"N", std::to_string(rows.size() - 1)}));

    const CliRun none = run({"sql", "--db", folder.str(),
                             "SELECT ID_LOTE_ABATE FROM ZENTRO_PEC.LOTE_ABATE WHERE 1 = 0"});
    ASSERT_EQ(none.status, 0) << none.err;
    // An empty result still prints its header line.
    EXPECT_EQ(none.out, "ID_LOTE_ABATE\n") << "a header and no row";
}

TEST_F(CliCommands, SqlChangesRowsAndNeverKeepsAStatementThatFailed) {
    // Here the format mask is explicit, unlike the TO_DATE above.
    const std::string day = " WHERE DATA = TO_DATE('15/12/2026', 'DD/MM/YYYY')";
    const CliRun count =
        run({"sql", "--db", folder.str(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE" + day});
    ASSERT_EQ(count.status, 0) << count.err;
    // at(1) is the row after the header and throws if that row is missing.
    const std::string lots = lines(count.out).at(1);

    const CliRun updated = run({"sql", "--db", folder.str(),
                                "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'cli'" + day});
    ASSERT_EQ(updated.status, 0) << updated.err;
    // A changing statement prints the number of changed rows instead of a table.
    EXPECT_EQ(updated.out, lots + " rows changed\n");
    const std::string marked =
        "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE OBSERVACOES = 'cli'";
    EXPECT_EQ(lines(run({"sql", "--db", folder.str(), marked}).out).at(1), lots)
        << "a statement that worked is committed";

    // A block whose second update divides by zero, so its first update must be undone along with
    // it.
    const CliRun failed = run({"sql", "--db", folder.str(),
                               "BEGIN UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'x'; "
                               "UPDATE ZENTRO_PEC.LOTE_ABATE SET SEQUENCIA = 1 / 0; END;"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    ASSERT_EQ(lines(failed.err).size(), 1u) << failed.err;
    EXPECT_NE(failed.err.find("ORA-01476: divisor is equal to zero"), std::string::npos)
        << failed.err;
    // The mark from the committed update is still on every lot, so the failed block's first update
    // was not kept.
    EXPECT_EQ(lines(run({"sql", "--db", folder.str(), marked}).out).at(1), lots)
        << "nothing of the failed statement stays";
}

TEST_F(CliCommands, UnknownCompanyOrLineListsTheValidOnes) {
    const CliRun company = run({"schedule", "--db", folder.str(), "--company", "7", "--line", "0",
                                "--date", "15/12/2026"});
    EXPECT_EQ(company.status, 1);
    // The error lists each valid company with text in parentheses, and offers 0 for all.
    for (const char* listed : {"1 (", ", 2 (", "or 0 for all"}) {
        EXPECT_NE(company.err.find(listed), std::string::npos) << company.err;
    }
    // The lines listed are the chosen company's; another company's line is unknown there.
    const CliRun line = run({"schedule", "--db", folder.str(), "--company", "1", "--line", "999",
                             "--date", "15/12/2026"});
    EXPECT_EQ(line.status, 1);
    const std::size_t list = line.err.find("valid lines: ");
    ASSERT_NE(list, std::string::npos) << line.err;
    // The list for company 1 must not be empty.
    EXPECT_EQ(line.err.find("none", list), std::string::npos) << line.err;
    // list + 13 skips "valid lines: " (13 characters); the first listed line runs up to the next
    // space.
    const std::string firstLine =
        line.err.substr(list + 13, line.err.find(' ', list + 13) - list - 13);
    const CliRun listedLineWorks = run({"schedule", "--db", folder.str(), "--company", "1",
                                        "--line", firstLine, "--date", "15/12/2026"});
    // A line taken from that list must be accepted, which shows the list belongs to the chosen
    // company.
    EXPECT_EQ(listedLineWorks.status, 0) << listedLineWorks.err;
}

TEST_F(CliCommands, ReportWritesTheChosenLayoutToPdf) {
    for (const char* kind : {"recebimento", "previsao"}) {
        const std::string pdf = folder.str() + "/" + kind + ".pdf";
        const CliRun printed = run({"report", "--db", folder.str(), "--company", "1", "--line", "0",
                                    "--date", "15/12/2026", "--kind", kind, "--pdf", pdf});
        ASSERT_EQ(printed.status, 0) << printed.err;
        EXPECT_NE(printed.out.find("written to " + pdf), std::string::npos) << printed.out;
        // file_size throws if the file is missing, which also fails the test.
        EXPECT_TRUE(std::filesystem::file_size(pdf) > 0);
    }
}

// A day without lots prints as the screen previews it: headings and empty totals.
TEST_F(CliCommands, ReportOfADayWithoutLotsWritesItsHeadingsAndSaysSo) {
    const std::string pdf = folder.str() + "/empty.pdf";
    const CliRun printed = run({"report", "--db", folder.str(), "--company", "1", "--line", "0",
                                "--date", "15/06/2020", "--kind", "recebimento", "--pdf", pdf});
    ASSERT_EQ(printed.status, 0) << printed.err;
    // Even a day with no lots writes one page, and stderr carries a single note.
    EXPECT_NE(printed.out.find("1 page(s) written to " + pdf), std::string::npos) << printed.out;
    const auto errLines = lines(printed.err);
    ASSERT_EQ(errLines.size(), 1u) << printed.err;
    EXPECT_NE(errLines.front().find("15/06/2020 has no lots"), std::string::npos) << printed.err;
    // The PDF's text is extracted to check that headings and totals were drawn.
    const QString text = report::testing::pdfText(QString::fromStdString(pdf));
    for (const char* heading : {"Escala de Abate - Recebidas", "Pecuarista", "OC",
                                "TOTAL BOVINO PREV:", "Data Abate: 15/06/2020"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    }
    // The forecast dates its header too, though no row brings the date.
    const CliRun forecast = run({"report", "--db", folder.str(), "--company", "1", "--line", "0",
                                 "--date", "15/06/2020", "--kind", "previsao", "--pdf", pdf});
    ASSERT_EQ(forecast.status, 0) << forecast.err;
    // simplified collapses runs of whitespace, so the heading matches however the extracted text
    // spaces it.
    EXPECT_TRUE(report::testing::pdfText(QString::fromStdString(pdf))
                    .simplified()
                    .contains(QStringLiteral("Data de Abate: 15/06/2020")));
}

// A company without its parameters row finds no lot: the tool says that this is why.
TEST_F(CliCommands, ReportOfACompanyWithoutParametersSaysSo) {
    // Without company 1's parameters row its lots are no longer found, as the join in countLots
    // shows.
    const CliRun removed = run({"sql", "--db", folder.str(),
                                "DELETE FROM ZENTRO_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 1"});
    ASSERT_EQ(removed.status, 0) << removed.err;
    const std::string pdf = folder.str() + "/none.pdf";
    const CliRun printed = run({"report", "--db", folder.str(), "--company", "1", "--line", "0",
                                "--date", "15/12/2026", "--kind", "recebimento", "--pdf", pdf});
    EXPECT_EQ(printed.status, 1);
    const auto errLines = lines(printed.err);
    ASSERT_EQ(errLines.size(), 1u) << printed.err;
    EXPECT_NE(errLines.front().find("Company 1 has no parameters row"), std::string::npos)
        << printed.err;
    // This failure writes no PDF at all.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// `VERB --help` prints that verb's usage, as `help VERB` does, and exits 0.
TEST_F(CliCommands, HelpAfterAnyVerbPrintsThatVerbsUsage) {
    // Every verb must answer --help with only its own usage.
    const std::vector<std::string> verbs = {"schedule", "close",  "reopen",  "sql",        "report",
                                            "monitor",  "export", "demo-db", "serve-fakes"};
    for (const std::string& verb : verbs) {
        const CliRun asked = run({verb, "--db", folder.str(), "--help"});
        EXPECT_EQ(asked.status, 0) << verb << ": " << asked.err;
        EXPECT_EQ(asked.err, "") << verb;
        EXPECT_EQ(asked.out.rfind("usage:\n", 0), 0u) << asked.out;
        EXPECT_NE(asked.out.find("  zentro-cli " + verb + " "), std::string::npos) << asked.out;
        for (const std::string& other : verbs) {
            // close and reopen share one usage text, so each may show the other.
            const bool shared =
                (verb == "close" && other == "reopen") || (verb == "reopen" && other == "close");
            if (other != verb && !shared) {
                EXPECT_EQ(asked.out.find("  zentro-cli " + other + " "), std::string::npos)
                    << verb << " shows " << other;
            }
        }
        // help VERB and VERB -h must give exactly the same text as VERB --help.
        EXPECT_EQ(run({"help", verb}).out, asked.out) << verb;
        EXPECT_EQ(run({verb, "-h"}).out, asked.out) << verb;
    }
    const CliRun all = run({"help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("zentro-cli serve-fakes"), std::string::npos);
    EXPECT_NE(all.out.find("zentro-cli report"), std::string::npos);
}

// Sets an environment variable for one test, and puts back what was there.
class ScopedVariable {
  public:
    // Keeps the earlier value, if any, before overwriting it.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) {
            before_ = before;
        }
        ::setenv(name, value, 1);
    }
    // Puts back the saved value, or removes the variable if it was unset before.
    ~ScopedVariable() {
        if (before_) {
            ::setenv(name_, before_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Not copyable, so two objects never restore the same variable.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Points at the caller's string, which must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> before_;
};

// Another workstation reading the lots holds the file while the statement commits: the
// commit fails, nothing is kept, and standard output says nothing was changed.
TEST_F(CliCommands, SqlPrintsItsOutcomeOnlyAfterTheCommit) {
    // No wait, so the commit fails at once against the reader instead of blocking.
    const ScopedVariable noWait("ZENTRO_DB_BUSY_TIMEOUT_MS", "0");
    suite::SuiteConnection other({.folder = folder.str(), .createIfMissing = false});
    // A statement stepped but not yet finished keeps the other connection's read lock until it is
    // finalized.
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other.handle(), "SELECT * FROM ZENTRO_PEC.LOTE_ABATE", -1,
                                 &reading, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);

    const CliRun failed =
        run({"sql", "--db", folder.str(), "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'cli'"});
    // Finalized only after the run, so the lock spans the whole statement.
    sqlite3_finalize(reading);
    EXPECT_EQ(failed.status, 1);
    // The count of changed rows prints only after a successful commit, so a failed commit leaves
    // stdout empty.
    EXPECT_EQ(failed.out, "") << "no row was changed";
    ASSERT_EQ(lines(failed.err).size(), 1u) << failed.err;
    // A busy database reads as ORA-00054.
    EXPECT_NE(failed.err.find("ORA-00054"), std::string::npos) << failed.err;
    EXPECT_EQ(countOf(folder.str(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE OBSERVACOES = 'cli'"),
              0);
}

// Every verb's connection waits for another workstation's write as the settings say.
TEST_F(CliCommands, VerbsWaitForOtherWorkstationsAsTheSettingsSay) {
    suite::SuiteConnection connection({.folder = folder.str(), .createIfMissing = false});
    // Each value of ZENTRO_DB_BUSY_TIMEOUT_MS becomes the database's busy timeout in milliseconds,
    // 0 included.
    for (const auto& [text, expected] : {std::pair{"500", 500}, std::pair{"0", 0}}) {
        db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
        // The lookup knows only this one variable and answers nullopt for any other name.
        adoptConnection(database, connection, [&](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "ZENTRO_DB_BUSY_TIMEOUT_MS") {
                return text;
            }
            return std::nullopt;
        });
        EXPECT_EQ(database.busyTimeout(), std::chrono::milliseconds(expected)) << text;
        // Closed before the next round, so each round adopts the connection afresh.
        database.close();
    }

    const ScopedVariable noWait("ZENTRO_DB_BUSY_TIMEOUT_MS", "0");
    suite::SuiteConnection other({.folder = folder.str(), .createIfMissing = false});
    // BEGIN IMMEDIATE takes the write lock and holds it, with the transaction open until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other.handle(),
                           "BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'x'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // A plain statement and a closing both give up without waiting and print nothing on stdout.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sql", "--db", folder.str(),
                                   "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'cli'"},
          std::vector<std::string>{"close", "--db", folder.str(), "--company", "1", "--line", "102",
                                   "--date", "15/12/2026", "--yes"}}) {
        const CliRun busy = run(args);
        EXPECT_EQ(busy.status, 1) << args.front();
        EXPECT_EQ(busy.out, "") << args.front();
    }
    // Releases the write lock before the connection goes away.
    sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// A demo whose writing was stopped midway is refused with the reason, by every verb.
TEST_F(CliCommands, AnIncompleteDemoIsRefusedWithTheHint) {
    // SetUp's demo finished, so the folder carries no marker.
    EXPECT_FALSE(std::filesystem::exists(folder.str() + "/DEMO_INCOMPLETE"))
        << "a finished demo is not marked";
    // demo-db refuses to write over an existing database.
    EXPECT_EQ(run({"demo-db", "--db", folder.str()}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.str() + "/DEMO_INCOMPLETE"))
        << "a demo refused over a database never marks it";

    // Writing the marker by hand makes the folder look like an interrupted demo.
    std::ofstream(folder.str() + "/DEMO_INCOMPLETE") << "stopped\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"schedule", "--db", folder.str(), "--company", "1", "--line",
                                   "0", "--date", "15/12/2026"},
          std::vector<std::string>{"sql", "--db", folder.str(), "SELECT 1 FROM DUAL"}}) {
        const CliRun refused = run(args);
        EXPECT_EQ(refused.status, 1);
        // The refusal gives the reason and names demo-db as the way out.
        EXPECT_NE(refused.err.find("is incomplete: its creation was interrupted"),
                  std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("demo-db"), std::string::npos) << refused.err;
    }
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;  // "{db}" stands for the demo folder
    int status;
    const char* message;
};

// Parameterised over FailureCase, on top of the demo fixture.
class CliFailures : public CliCommands, public ::testing::WithParamInterface<FailureCase> {};

// Every failure gives the expected status, an empty stdout and exactly one stderr line containing
// the case's message.
TEST_P(CliFailures, OneClearLineAndNonZeroStatus) {
    const std::vector<std::string> args = withFolder(GetParam().args, folder);
    const CliRun failed = run(args);
    EXPECT_EQ(failed.status, GetParam().status);
    EXPECT_EQ(failed.out, "");
    const auto errLines = lines(failed.err);
    ASSERT_EQ(errLines.size(), 1u) << failed.err;
    EXPECT_NE(errLines.front().find(GetParam().message), std::string::npos) << failed.err;
}

// Status 2 marks bad usage (no statement, bad date, unknown help topic) and 1 a failure at run
// time; DemoOverExistingData has an empty message, which find always matches, so only its status
// and single line are checked.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliFailures,
    ::testing::Values(
        FailureCase{"MissingDatabase",
                    {"schedule", "--db", "/nonexistent/zentro", "--company", "1", "--line", "0",
                     "--date", "15/12/2026"},
                    1,
                    "no database in '/nonexistent/zentro'"},
        FailureCase{"SqlUnknownTable",
                    {"sql", "--db", "{db}", "SELECT * FROM NENHUMA"},
                    1,
                    "ORA-00942: table or view does not exist"},
        FailureCase{"SqlNoStatement", {"sql", "--db", "{db}"}, 2, "missing the statement"},
        FailureCase{"SqlUnknownCompany",
                    {"sql", "--db", "{db}", "--company", "999", "SELECT 1 FROM DUAL"},
                    1,
                    "unknown company 999"},
        FailureCase{
            "UnknownCompany",
            {"schedule", "--db", "{db}", "--company", "999", "--line", "0", "--date", "15/12/2026"},
            1,
            "unknown company 999; valid companies: 1 ("},
        FailureCase{"UnknownLine",
                    {"schedule", "--db", "{db}", "--company", "0", "--line", "4242", "--date",
                     "15/12/2026"},
                    1,
                    "unknown production line 4242; valid lines: "},
        FailureCase{
            "BadDate",
            {"schedule", "--db", "{db}", "--company", "1", "--line", "0", "--date", "32/12/2026"},
            2,
            "bad date '32/12/2026'"},
        FailureCase{"DemoOverExistingData", {"demo-db", "--db", "{db}"}, 1, ""},
        FailureCase{"HelpOfAnUnknownCommand", {"help", "nope"}, 2, "unknown command 'nope'"},
        // The module's own message, worded in the tool's English.
        FailureCase{
            "ReportToAMissingFolder",
            {"report", "--db", "{db}", "--company", "1", "--line", "0", "--date", "15/12/2026",
             "--kind", "recebimento", "--pdf", "/nonexistent-zentro-folder/report.pdf"},
            1,
            "The file /nonexistent-zentro-folder/report.pdf could not be saved."}),
    [](const auto& info) { return std::string(info.param.name); });

// Another workstation's write held past the wait reads as Oracle's busy resource.
TEST(CliErrorLine, ABusyDatabaseIsABusyResource) {
    // SQLite's "database is locked" becomes ORA-00054, with the engine's text kept in parentheses.
    EXPECT_EQ(oracleErrorLine("database is locked"),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired "
              "(database is locked)");
}

// The engine's own texts, also when a routine passed them on, read as their Oracle code
// in one line, without the routine stack.
TEST(CliErrorLine, EngineTextsAndRoutineStacksReadAsOneCodedLine) {
    // Pairs of raw text and expected line; in the last two a routine stack of ORA-06550/ORA-06512
    // lines is dropped, keeping the engine's mapped code or the routine's own first message.
    const std::pair<const char*, const char*> cases[] = {
        {"A instrução contém mais de um comando",
         "ORA-00933: SQL command not properly ended: give one statement at a time"},
        {"database or disk is full",
         "ORA-01653: no space left on the disk of the database: nothing was saved; free space "
         "and run it again"},
        {"ORA-06550: falha em ZENTRO_PEC.PKG_LOTE_ABATE: database or disk is full\n"
         "ORA-06512: em \"ZENTRO_PEC.PKG_LOTE_ABATE\", line 12",
         "ORA-01653: no space left on the disk of the database: nothing was saved; free space "
         "and run it again"},
        {"ORA-20001: Lote sem número\nORA-06512: em \"ZENTRO_PEC.PKG_LOTE_ABATE\", line 10",
         "ORA-20001: Lote sem número"},
    };
    for (const auto& [raw, expected] : cases) {
        EXPECT_EQ(oracleErrorLine(raw), expected) << raw;
    }
}

}  // namespace
}  // namespace zentro::cli
