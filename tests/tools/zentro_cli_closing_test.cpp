// zentro-cli close and reopen on the demo plant in a temporary folder, the outside
// services stood in by counting doubles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "platform/ui/Error.h"
#include "schedule/ClientesFechamento.h"

namespace zentro::cli {
namespace {

using namespace clitest;
using Operacao = schedule::IntegracaoEscala::Operacao;

// What the doubles of every run saw.
struct Seen {
    // Each operation passed to the integration's schedule call, in call order; a close is expected
    // to add insert, and a reopen to add delete after it.
    std::vector<Operacao> corvane;
    // Number of traceability sends; the closing test expects exactly one per close.
    int ecotrace = 0;
    // Runs inside the maker's API call, while the closing holds its transaction.
    std::function<void()> duringCall;
};

// Integration handed to the closing: it answers false for every schedule, skips the registration
// check, and only records the operation and runs the hook, so a test can throw or touch the
// database from inside the call.
class CountingIntegracao : public schedule::IntegracaoEscala {
  public:
    explicit CountingIntegracao(Seen& seen) : seen_(seen) {}
    bool integra(const schedule::EnvioEscala&) override { return false; }
    void verificaCadastro(const schedule::EnvioEscala&) override {}
    void integrarEscalaAbate(const schedule::EnvioEscala&, Operacao operacao) override {
        seen_.corvane.push_back(operacao);
        // Empty unless a test sets it, so most runs only record.
        if (seen_.duringCall) {
            seen_.duringCall();
        }
    }

  private:
    Seen& seen_;
};

// Traceability client that counts each send and reports success without touching the queries or
// the deadline.
class CountingEcoTrace : public schedule::EnvioEcoTrace {
  public:
    explicit CountingEcoTrace(Seen& seen) : seen_(seen) {}
    void verificaCadastro(long long) override {}
    bool EscalaAbateEcotraceMETODO(long long, const std::string&, db::Query&, db::Query&,
                                   const http::Deadline*) override {
        ++seen_.ecotrace;
        return true;
    }

  private:
    Seen& seen_;
};

// Each test gets a fresh demo database in its own temporary folder, plus services whose closing
// clients write into one shared Seen.
class CliClosing : public ::testing::Test {
  protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before any closing runs against a demo that was not
        // built.
        const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
        ASSERT_EQ(demo.status, 0) << demo.err;
        // Each call of the factory builds new clients, all writing into the fixture's seen, so a
        // test reads what every run saw after run returns.
        services.closingClients = [this](db::Database&) {
            return ClosingClients{{},
                                  std::make_unique<CountingIntegracao>(seen),
                                  std::make_unique<CountingEcoTrace>(seen)};
        };
    }

    // The demo's company 1 closes its schedules line by line; line 102 has lots that day.
    CliRun closing(const std::string& verb, bool yes) {
        std::vector<std::string> args{verb,     "--db", folder.str(), "--company", "1",
                                      "--line", "102",  "--date",     "15/12/2026"};
        // Without --yes the confirmation is answered No, as WithoutYesNothingIsDone shows.
        if (yes) {
            args.push_back("--yes");
        }
        return run(args, services);
    }
    long long closedLots() {
        return countOf(folder.str(),
                       "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L"
                       " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                       " ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                       " WHERE L.DATA = julianday('2026-12-15') - 2415018.5"
                       " AND O.ID_LINHA_PRODUCAO = 102 AND L.DATA_FECHAMENTO IS NOT NULL");
    }

    TempFolder folder;
    Seen seen;
    // Passed to every closing run so the closing gets its clients from the factory set in SetUp.
    CliServices services;
};

// A refusal exits 1, prints nothing on stdout, writes the question with its No answer and then the
// outcome to stderr, and neither closes a lot nor calls the integration.
TEST_F(CliClosing, WithoutYesNothingIsDone) {
    const CliRun refused = closing("close", false);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(lines(refused.err),
              (std::vector<std::string>{
                  "Confirm: Do you want to close the slaughter schedule of 15/12/2026? -> No",
                  "zentro-cli: the schedule of 15/12/2026 (company 1, line 102) was not closed: "
                  "not confirmed (give --yes to answer Yes)"}));
    EXPECT_EQ(closedLots(), 0);
    EXPECT_TRUE(seen.corvane.empty());
}

TEST_F(CliClosing, CloseThenReopen) {
    const CliRun closed = closing("close", true);
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_EQ(closed.out, "the schedule of 15/12/2026 (company 1, line 102) closed\n");
    // That single stderr line is the confirmation answered Yes.
    EXPECT_EQ(lines(closed.err).size(), 1u) << closed.err;  // the question and its answer
    EXPECT_EQ(closedLots(), 26);
    // A close sends exactly one insert to the integration.
    EXPECT_EQ(seen.corvane, std::vector<Operacao>{Operacao::tInsere});
    EXPECT_EQ(seen.ecotrace, 1);  // the demo registers the traceability service

    // The reopen records into the same seen, so the delete is appended after the earlier insert.
    const CliRun reopened = closing("reopen", true);
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    EXPECT_EQ(reopened.out, "the schedule of 15/12/2026 (company 1, line 102) reopened\n");
    EXPECT_EQ(closedLots(), 0);
    EXPECT_EQ(seen.corvane, (std::vector<Operacao>{Operacao::tInsere, Operacao::tDelete}));
}

TEST_F(CliClosing, AFailureIsOneLineAndLeavesTheScheduleOpen) {
    // Throwing inside the integration call makes the closing fail while its transaction is open;
    // the message holds a newline and Portuguese text, which the outcome must show translated and
    // joined on one line.
    seen.duringCall = [] { throw Error("Erro na requisição/escala\nrecusada"); };
    const CliRun failed = closing("close", true);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    const auto errLines = lines(failed.err);
    // Two lines: the confirmation, then the outcome.
    ASSERT_EQ(errLines.size(), 2u) << failed.err;
    EXPECT_EQ(errLines[1],
              "zentro-cli: the schedule of 15/12/2026 (company 1, line 102) was not closed: "
              "Request error /escala recusada");
    // The failed closing is rolled back, so no lot keeps a closing date.
    EXPECT_EQ(closedLots(), 0);
}

// A service that answers megabytes into its message still gives one short line.
TEST_F(CliClosing, AFailureCarryingAHugeAnswerIsOneShortLine) {
    // The message carries 1 << 20 (1,048,576) 'x' characters after its prefix.
    seen.duringCall = [] { throw Error("Erro na requisição/escala " + std::string(1 << 20, 'x')); };
    const CliRun failed = closing("close", true);
    EXPECT_EQ(failed.status, 1);
    const auto errLines = lines(failed.err);
    // substr keeps the failure message readable if the assertion fails.
    ASSERT_EQ(errLines.size(), 2u) << failed.err.substr(0, 2000);
    // The outcome line stays within 460 characters, ending with a note of how many bytes were cut.
    EXPECT_LE(errLines[1].size(), 460u);
    EXPECT_TRUE(
        errLines[1].starts_with("zentro-cli: the schedule of 15/12/2026 (company 1, line "
                                "102) was not closed: Request error /escala xxx"))
        << errLines[1];
    EXPECT_TRUE(errLines[1].ends_with(" more bytes]")) << errLines[1];
    EXPECT_EQ(closedLots(), 0);
}

// Another workstation goes on reading while the closing waits on the outside services;
// its saves cannot get in until the closing ends (here it does not wait at all).
TEST_F(CliClosing, WhileTheServicesAnswerOthersReadButDoNotWrite) {
    // -1 remains if the read never returns a row.
    int readByOthers = -1;
    int othersWrite = SQLITE_OK;
    // Runs while the closing holds its write transaction, through a second connection to the same
    // folder.
    seen.duringCall = [&] {
        suite::SuiteConnection other({.folder = folder.str(), .createIfMissing = false});
        // A zero busy timeout makes the blocked write return SQLITE_BUSY at once; waiting would
        // never end, since the closing cannot finish while this hook runs.
        sqlite3_busy_timeout(other.handle(), 0);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(other.handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE", -1, &read,
                           nullptr);
        if (sqlite3_step(read) == SQLITE_ROW) {
            readByOthers = sqlite3_column_int(read, 0);
        }
        sqlite3_finalize(read);
        // The write must come back busy; success would mean the closing did not hold its lock
        // during the call.
        othersWrite = sqlite3_exec(other.handle(),
                                   "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'x'"
                                   " WHERE ID_LOTE_ABATE = (SELECT MIN(ID_LOTE_ABATE)"
                                   " FROM ZENTRO_PEC.LOTE_ABATE)",
                                   nullptr, nullptr, nullptr);
    };
    const CliRun closed = closing("close", true);
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_GT(readByOthers, 0);
    EXPECT_EQ(othersWrite, SQLITE_BUSY);
    // The refused outside write does not disturb the closing.
    EXPECT_EQ(closedLots(), 26);
}

TEST_F(CliClosing, ARefusalPrintsItsMessageThenTheOutcome) {
    // Close first, so there is a closed schedule to reopen.
    ASSERT_EQ(closing("close", true).status, 0);
    {
        // Scoped so this connection is closed before the reopen runs.
        suite::SuiteConnection connection({.folder = folder.str(), .createIfMissing = false});
        // Marks one lot of the line as having come from the integration, which makes the reopen
        // refuse.
        ASSERT_EQ(sqlite3_exec(connection.handle(),
                               "UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_LOTE_ABATE_INTEGRA = 77"
                               " WHERE ID_LOTE_ABATE = (SELECT MIN(L.ID_LOTE_ABATE)"
                               " FROM ZENTRO_PEC.LOTE_ABATE L JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                               " ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                               " WHERE O.ID_LINHA_PRODUCAO = 102"
                               " AND L.DATA = julianday('2026-12-15') - 2415018.5)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    const CliRun refused = closing("reopen", true);
    EXPECT_EQ(refused.status, 1);
    const auto errLines = lines(refused.err);
    // Three stderr lines: the confirmation, the module's refusal, then the outcome with no reason
    // of its own.
    ASSERT_EQ(errLines.size(), 3u) << refused.err;
    EXPECT_EQ(errLines[1],
              "Error: Attention! The slaughter schedule cannot be reopened because it came from "
              "the integration API.");
    EXPECT_EQ(errLines[2],
              "zentro-cli: the schedule of 15/12/2026 (company 1, line 102) was not reopened");
    // The refused reopen leaves every lot closed.
    EXPECT_EQ(closedLots(), 26);
}

// One bad invocation: a test name, arguments with "{db}" for the demo folder, and the expected
// exit status.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int status;
};

class CliClosingUsage : public CliClosing, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CliClosingUsage, ExitStatusTellsBadUsageFromFailure) {
    // The case's arguments with the fixture's folder given for "{db}".
    const std::vector<std::string> args = withFolder(GetParam().args, folder);
    const CliRun result = run(args, services);
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    // Every case writes exactly one stderr line and never reaches the integration.
    EXPECT_EQ(lines(result.err).size(), 1u) << result.err;
    EXPECT_TRUE(seen.corvane.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliClosingUsage,
    ::testing::Values(
        UsageCase{"MissingDate", {"close", "--db", "{db}", "--company", "1", "--line", "102"}, 2},
        UsageCase{"AllCompanies",
                  {"reopen", "--db", "{db}", "--company", "0", "--line", "0", "--date",
                   "15/12/2026", "--yes"},
                  2},
        UsageCase{"UnknownCompany",
                  {"close", "--db", "{db}", "--company", "9", "--line", "0", "--date", "15/12/2026",
                   "--yes"},
                  1},
        UsageCase{"NoDatabase",
                  {"close", "--db", "/nonexistent/zentro", "--company", "1", "--line", "102",
                   "--date", "15/12/2026", "--yes"},
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zentro::cli
