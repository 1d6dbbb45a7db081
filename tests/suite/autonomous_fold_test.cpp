// The integration log rows written inside a closing's transaction survive its rollback,
// the death of its process and the close of its connection: the connection's journal
// keeps them until the transaction ends, and the next open of the folder puts back what
// a dead connection left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DateTime.h"
#include "platform/db/ParameterList.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"
#include "suite/autonomous/AutonomousJournal.h"
#include "suite/autonomous/JournalRecords.h"
#include "suite/schema_test_support.h"

namespace zentro::suite::testing {
namespace {

namespace fs = std::filesystem;

// Fixed clock value given to every session; the DATA_HORA of INTEGRACAO_LOG rows is expected to be
// its serial.
const db::DateTime kNow{2024, 5, 10, 8, 30, 0};

// The module's own blocks, as its integrations send them.
const char* const kInsereLog =
    "BEGIN\n"
    "  ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(:p_id_integracao_recurso, :p_identificador, "
    ":p_chave,\n"
    "    :p_situacao, :p_jsonEnvio, :p_jsonRetorno, :p_mensagemRetorno, :p_resolve_pendencia,\n"
    "    :p_id_corvaneapi_contingencia);\n"
    "END;";
// The second package call, with its own parameter names and a date-time bound as text.
const char* const kInsereLogEcotrace =
    "BEGIN\n"
    "  ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG_ECOTRACE(:id_integracao_recurso, :datahora,\n"
    "    :identificador, :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno);\n"
    "END;";

// Columns in a fixed order so rows compare position by position with logRow and ecotraceRow; ORDER
// BY 1 sorts by the generated key.
const char* const kLogColumns =
    "SELECT ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, DATA_HORA, IDENTIFICADOR, CHAVE,"
    " CHAVE_CARACTER, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_PENDENCIA,"
    " ID_CORVANEAPI_CONTINGENCIA, USUARIO FROM ZENTRO_MAT.INTEGRACAO_LOG ORDER BY 1";
const char* const kEcotraceColumns =
    "SELECT ID_INTEGRACAO_LOG_ECOTRACE, ID_INTEGRACAO_RECURSO, DATA_HORA, IDENTIFICADOR, CHAVE,"
    " SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, USUARIO"
    " FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE ORDER BY 1";

// The integration log row of a call that was sent: the traceability service accepted the
// schedule of the day.
void logTheCall(db::Database& database, const std::string& chave = "10/05/2024") {
    // Parameters bind by name. The two calls add one row to INTEGRACAO_LOG and one to
    // INTEGRACAO_LOG_ECOTRACE, which is why the journal then holds two records.
    database.execute(kInsereLog, {{"p_id_integracao_recurso", 5},
                                  {"p_identificador", "enviarEscalaAbate (Data Abate)"},
                                  {"p_chave", chave},
                                  {"p_situacao", "Executada"},
                                  {"p_jsonEnvio", "{\"lotes\":[{\"lote\":12}]}"},
                                  {"p_jsonRetorno", "{\"result\":true}"},
                                  {"p_mensagemRetorno", "Escala recebida"},
                                  {"p_resolve_pendencia", 0},
                                  {"p_id_corvaneapi_contingencia", 7}});
    database.execute(kInsereLogEcotrace, {{"id_integracao_recurso", 8},
                                          {"datahora", "10/05/2024  08:30:00"},
                                          {"identificador", "Data da Escala: " + chave},
                                          {"chave", 8},
                                          {"situacao", "Executada"},
                                          {"json_envio", "[{\"lote\":12}]"},
                                          {"json_retorno", "{\"success\":true}"},
                                          {"mensagem_retorno", "OK"}});
}

// A key that is a whole number goes to CHAVE, any other to CHAVE_CARACTER.
Row logRow(std::int64_t id, const std::string& chave = "10/05/2024") {
    // Only digits count as a whole number, so "1" goes to CHAVE as 1 while the default key, which
    // holds slashes, goes to CHAVE_CARACTER. chave must not be empty, since an empty string would
    // pass this check and stoll would throw.
    const bool numeric = chave.find_first_not_of("0123456789") == std::string::npos;
    // USUARIO is the user set on the session; the key comes from the test because the fold may
    // hand out a different one.
    return {id,
            std::int64_t{5},
            kNow.toSerial(),
            std::string("enviarEscalaAbate (Data Abate)"),
            numeric ? Cell(std::int64_t{std::stoll(chave)}) : Cell(),
            numeric ? Cell() : Cell(chave),
            std::string("Executada"),
            std::string("{\"lotes\":[{\"lote\":12}]}"),
            std::string("{\"result\":true}"),
            std::string("Escala recebida"),
            std::int64_t{0},
            std::int64_t{7},
            std::string("PLANEJADOR")};
}

Row ecotraceRow(std::int64_t id, const std::string& chave = "10/05/2024") {
    // Unlike logRow, CHAVE is always 8, the key text appears only inside IDENTIFICADOR, and
    // DATA_HORA keeps the bound text rather than a serial.
    return {id,
            std::int64_t{8},
            std::string("10/05/2024  08:30:00"),
            "Data da Escala: " + chave,
            std::int64_t{8},
            std::string("Executada"),
            std::string("[{\"lote\":12}]"),
            std::string("{\"success\":true}"),
            std::string("OK"),
            std::string("PLANEJADOR")};
}

std::string readFile(const fs::path& file) {
    // Binary mode keeps the journal's bytes exactly as written, for decodeJournal.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of the stand-in, opened as the module opens it.
class AutonomousFoldTest : public ::testing::Test {
  protected:
    // Opens a fresh database component on the test folder. The clock and user are set after open
    // because the session state is looked up from the live handle.
    std::unique_ptr<db::Database> connect() const {
        auto database =
            std::make_unique<db::Database>("Data_Base", std::make_shared<SuiteDriver>());
        database->setParams(db::ParameterList{{"DATABASE FOLDER=" + folder_.path().string()}});
        database->open();
        SessionState& state = sessionState(database->handle());
        state.clock = [] { return kNow; };
        state.user = "PLANEJADOR";
        return database;
    }
    // A raw connection to the same folder; opening one is what folds the journals left by
    // connections that are gone.
    SuiteConnection open() const { return SuiteConnection({folder_.path().string()}); }

    std::vector<fs::path> journals() const {
        std::vector<fs::path> files;
        std::error_code error;
        // The error_code overload yields an empty list when the journal folder does not exist yet,
        // instead of throwing.
        for (const auto& entry : fs::directory_iterator(journalFolder(folder_.path()), error)) {
            files.push_back(entry.path());
        }
        return files;
    }
    // The rows of the only journal of the folder.
    std::vector<AutonomousRow> journaledRows() const {
        // Anything other than exactly one journal is a failure, and then no rows are returned.
        const auto files = journals();
        if (files.size() != 1) {
            ADD_FAILURE() << files.size() << " journals";
            return {};
        }
        return decodeJournal(readFile(files.front())).rows;
    }

    // A connection that closes inside its transaction after the calls: its journal is left.
    void closeInsideATransaction(const std::function<void(sqlite3*)>& calls) const {
        // The connection is destroyed when this function returns, with BEGIN IMMEDIATE still open,
        // so its journal is left behind.
        SuiteConnection connection = open();
        sessionState(connection.handle()).clock = [] { return kNow; };
        sessionState(connection.handle()).user = "PLANEJADOR";
        exec(connection.handle(), "BEGIN IMMEDIATE");
        calls(connection.handle());
    }

    // Runs `work` in a child process and kills it (SIGKILL) as soon as it says it is done,
    // its transaction still open.
    static void killedWhenDone(const std::function<void()>& work) {
        // Two pipes: the child writes one byte on ready when work is done, then blocks reading
        // hold, whose write end only the parent keeps open, so the child stays alive with its
        // transaction open until it is killed.
        int ready[2];
        int hold[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // In the child, an exception from work exits with 2 before any byte is written, so the
        // parent sees the failure.
        if (child == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            try {
                work();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "child: %s\n", error.what());
                ::_exit(2);
            }
            const char done = 'x';
            [[maybe_unused]] const auto told = ::write(ready[1], &done, 1);
            char never = 0;
            // Nothing is ever written to hold, so this read blocks until the kill.
            [[maybe_unused]] const auto held = ::read(hold[0], &never, 1);  // until killed
            ::_exit(3);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        char done = 0;
        // If the child exited without writing, its end of ready closes and read returns 0; the
        // kill and waitpid still reap it.
        const auto told = ::read(ready[0], &done, 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(hold[1]);
        // The asserts come after the cleanup so a failing child never leaves pipes open or an
        // unreaped process.
        ASSERT_EQ(told, 1) << "the child failed before it was killed";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    // NEXTVAL advances the sequence and returns what it hands out, so a check consumes one value.
    static std::int64_t nextValue(sqlite3* db, const std::string& sequence) {
        return std::get<std::int64_t>(scalar(db, "SELECT NEXTVAL('" + sequence + "')"));
    }

    // A fresh temporary folder per test, so journals and database files never carry over between
    // tests.
    TemporaryFolder folder_;
};

TEST_F(AutonomousFoldTest, TheLogOfAClosingKilledAfterTheCallIsThereAtTheNextOpen) {
    // In the child, a company is inserted and the call logged inside one open transaction before
    // the kill. The company row must die with the transaction, while the next open folds both log
    // rows from the journal.
    killedWhenDone([this] {
        const auto database = connect();
        database->startTransaction();
        database->execute(
            "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Fechada')");
        logTheCall(*database);
    });
    ASSERT_EQ(journaledRows().size(), 2u) << "the journal holds both rows before the open";

    const SuiteConnection next = open();
    EXPECT_EQ(query(next.handle(), kLogColumns), std::vector<Row>{logRow(1)});
    EXPECT_EQ(query(next.handle(), kEcotraceColumns), std::vector<Row>{ecotraceRow(1)});
    EXPECT_EQ(scalar(next.handle(), "SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA"),
              Cell(std::int64_t{0}));
    EXPECT_TRUE(journals().empty());
    // The killed transaction's values of the sequences were rolled back with it; the
    // folded keys are still never handed out again.
    EXPECT_EQ(nextValue(next.handle(), "ZENTRO_MAT.SQ_INTEGRACAO_LOG"), 2);
    EXPECT_EQ(nextValue(next.handle(), "ZENTRO_MAT.SQ_INTEGRACAO_LOG_ECOTRACE"), 2);
}

TEST_F(AutonomousFoldTest, AClosingKilledAfterItsCommitIsNotLoggedTwice) {
    // The commit reaches the engine but the journal is never cleared; the fold must find the rows
    // already present and add no second copy.
    killedWhenDone([this] {
        const auto database = connect();
        database->startTransaction();
        logTheCall(*database);
        // Committed by the engine; the process dies before the journal is cleared.
        exec(database->handle(), "COMMIT");
    });
    ASSERT_EQ(journaledRows().size(), 2u);

    const SuiteConnection next = open();
    EXPECT_EQ(query(next.handle(), kLogColumns), std::vector<Row>{logRow(1)});
    EXPECT_EQ(query(next.handle(), kEcotraceColumns), std::vector<Row>{ecotraceRow(1)});
    EXPECT_TRUE(journals().empty());
}

TEST_F(AutonomousFoldTest, ACommitOrARollbackEmptiesTheJournalAndTheLogIsWrittenOnce) {
    // Runs once committing and once rolling back, with different company codes and keys. Both logs
    // survive, only the committed company row remains, and each commit or rollback empties the
    // journal at once.
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        {
            const auto database = connect();
            database->startTransaction();
            database->execute(
                "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:codigo, "
                "'X')",
                {{"codigo", commit ? 9 : 10}});
            logTheCall(*database, commit ? "1" : "2");
            ASSERT_EQ(journaledRows().size(), 2u);
            commit ? database->commit() : database->rollback();
            EXPECT_TRUE(journaledRows().empty());
            // Closed explicitly, so the check after the scope sees that a connection leaves no
            // empty journal behind.
            database->close();
        }
        EXPECT_TRUE(journals().empty()) << "a connection leaves no empty journal behind";
    }
    const SuiteConnection next = open();
    EXPECT_EQ(query(next.handle(), kLogColumns),
              (std::vector<Row>{logRow(1, "1"), logRow(2, "2")}));
    EXPECT_EQ(query(next.handle(), kEcotraceColumns),
              (std::vector<Row>{ecotraceRow(1, "1"), ecotraceRow(2, "2")}));
    EXPECT_EQ(scalar(next.handle(), "SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA"),
              Cell(std::int64_t{1}));
}

TEST_F(AutonomousFoldTest, ALogTakenBackByAFailedBlockIsThereAfterTheCallersCommit) {
    // Inside one block the log insert is followed by a DELETE on a table that does not exist. The
    // block's savepoint takes the row out of the table, yet the caller's commit writes it back
    // from the journal, which is then empty.
    const auto database = connect();
    database->startTransaction();
    EXPECT_THROW(database->execute("BEGIN\n"
                                   "  ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(5, "
                                   "'enviarEscalaAbate (Data Abate)', '10/05/2024', 'Executada',"
                                   " '{\"lotes\":[{\"lote\":12}]}', '{\"result\":true}',"
                                   " 'Escala recebida', 0, 7);\n"
                                   "  DELETE FROM ZENTRO_PEC.TABELA_QUE_NAO_EXISTE;\n"
                                   "END;"),
                 db::DatabaseError);
    EXPECT_EQ(scalar(database->handle(), "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG"),
              Cell(std::int64_t{0}))
        << "the block's own savepoint took the row back";
    database->commit();
    EXPECT_EQ(query(database->handle(), kLogColumns), std::vector<Row>{logRow(1)});
    EXPECT_TRUE(journaledRows().empty());
}

TEST_F(AutonomousFoldTest, TheJournalOfALiveConnectionIsLeftAlone) {
    // Opening another connection must not fold a journal whose owner is still alive; the rows
    // reach the other connection once the owner commits.
    const auto closing = connect();
    closing->startTransaction();
    logTheCall(*closing);

    const SuiteConnection other = open();
    EXPECT_EQ(journaledRows().size(), 2u);
    EXPECT_EQ(scalar(other.handle(), "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG"),
              Cell(std::int64_t{0}));

    closing->commit();
    EXPECT_EQ(query(other.handle(), kLogColumns), std::vector<Row>{logRow(1)});
    EXPECT_EQ(query(other.handle(), kEcotraceColumns), std::vector<Row>{ecotraceRow(1)});
}

TEST_F(AutonomousFoldTest, AConnectionClosedInsideItsTransactionLeavesItsLogForTheNextOpen) {
    // Calls the SQLite function by its dialect name instead of sending the block; only INSERIR_LOG
    // runs, so a single record is journaled.
    closeInsideATransaction([](sqlite3* db) {
        exec(db,
             "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(5, 'enviarEscalaAbate (Data "
             "Abate)', '10/05/2024', 'Executada', '{\"lotes\":[{\"lote\":12}]}', "
             "'{\"result\":true}', 'Escala recebida', 0, 7)");
    });
    ASSERT_EQ(journaledRows().size(), 1u);

    const SuiteConnection next = open();
    EXPECT_EQ(query(next.handle(), kLogColumns), std::vector<Row>{logRow(1)});
    EXPECT_TRUE(journals().empty());
}

TEST_F(AutonomousFoldTest, ATornLastRecordIsLeftOutAndTheRowsBeforeItAreFolded) {
    closeInsideATransaction([](sqlite3* db) {
        for (const char* key : {"1", "2"}) {
            exec(db, std::string("SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG_ECOTRACE(8, "
                                 "'10/05/2024  08:30:00', 'Data da Escala: ") +
                         key + "', 8, 'Executada', '[{\"lote\":12}]', '{\"success\":true}', 'OK')");
        }
    });
    // at(0) throws when no journal exists, which fails the test.
    const fs::path journal = journals().at(0);
    // The process died while it wrote a third record.
    const AutonomousRow third{{"ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE",
                               "ZENTRO_MAT.SQ_INTEGRACAO_LOG_ECOTRACE",
                               {"ID_INTEGRACAO_LOG_ECOTRACE"}},
                              {std::int64_t{3}}};
    const std::string record = encodeJournalRecord(third);
    std::ofstream(journal, std::ios::binary | std::ios::app) << record.substr(0, record.size() - 2);

    const SuiteConnection next = open();
    EXPECT_EQ(query(next.handle(), kEcotraceColumns),
              (std::vector<Row>{ecotraceRow(1, "1"), ecotraceRow(2, "2")}));
    EXPECT_TRUE(journals().empty());
}

TEST_F(AutonomousFoldTest, AKeyTakenMeanwhileByAnotherRowGivesTheFoldedRowANewKey) {
    // The rollback gives key 1 back, and another connection's row takes it. The folded row then
    // gets key 2 and the sequence moves past it, so the next value is 3.
    const SuiteConnection workstation = open();
    closeInsideATransaction([](sqlite3* db) {
        exec(db,
             "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(5, 'enviarEscalaAbate (Data "
             "Abate)', '10/05/2024', 'Executada', '{\"lotes\":[{\"lote\":12}]}', "
             "'{\"result\":true}', 'Escala recebida', 0, 7)");
    });
    // The rollback gave key 1 back to the sequence; another workstation takes it.
    exec(workstation.handle(),
         "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(6, 'outra', '11/05/2024', "
         "'Executada', NULL, NULL, NULL, 0, 0)");

    const SuiteConnection next = open();
    EXPECT_EQ(query(next.handle(),
                    "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR FROM ZENTRO_MAT.INTEGRACAO_LOG"
                    " ORDER BY 1"),
              (std::vector<Row>{{std::int64_t{1}, std::string("outra")},
                                {std::int64_t{2}, std::string("enviarEscalaAbate (Data Abate)")}}));
    EXPECT_EQ(nextValue(next.handle(), "ZENTRO_MAT.SQ_INTEGRACAO_LOG"), 3);
    EXPECT_TRUE(journals().empty());
}

TEST_F(AutonomousFoldTest, ABusyDatabaseLeavesTheJournalForALaterOpen) {
    // While another connection holds the write lock, an open cannot fold: the journal stays and
    // the table is unchanged. An open after the writer commits folds it and removes the journal.
    const SuiteConnection writer = open();
    closeInsideATransaction([](sqlite3* db) {
        exec(db,
             "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(5, 'x', '1', 'Executada', "
             "NULL, NULL, NULL, 0, 0)");
    });
    exec(writer.handle(), "BEGIN IMMEDIATE");
    {
        const SuiteConnection whileBusy = open();
        EXPECT_EQ(journaledRows().size(), 1u);
        EXPECT_EQ(scalar(whileBusy.handle(), "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG"),
                  Cell(std::int64_t{0}));
    }
    exec(writer.handle(), "COMMIT");

    const SuiteConnection later = open();
    EXPECT_EQ(scalar(later.handle(), "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG"),
              Cell(std::int64_t{1}));
    EXPECT_TRUE(journals().empty());
}

TEST_F(AutonomousFoldTest, ALogThatCannotBeJournaledFailsTheCallAsAnInputOutputError) {
    const SuiteConnection connection = open();
    // A regular file where the journal folder should be makes journaling fail. The call fails with
    // an ORA-01114 message naming the folder, and the extended error code is SQLITE_IOERR_WRITE.
    std::ofstream(journalFolder(folder_.path())) << "not a folder";
    exec(connection.handle(), "BEGIN IMMEDIATE");
    const std::string message = failureOf(
        connection.handle(),
        "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(5, 'x', '1', 'Executada', NULL, "
        "NULL, NULL, 0, 0)");
    EXPECT_NE(message.find("ORA-01114"), std::string::npos) << message;
    EXPECT_NE(message.find(journalFolder(folder_.path()).string()), std::string::npos) << message;
    EXPECT_EQ(sqlite3_extended_errcode(connection.handle()), SQLITE_IOERR_WRITE);
    // Ends the transaction the test opened before the connection goes away.
    exec(connection.handle(), "ROLLBACK");
}

TEST_F(AutonomousFoldTest, AJournalRecordOfAnotherTableIsNotWritten) {
    // A journal written by hand whose record targets ZENTRO_FIS.EMPRESA. The fold writes no row
    // outside the log tables, yet still removes the file.
    fs::create_directories(journalFolder(folder_.path()));
    const AutonomousRow forged{
        {"ZENTRO_FIS.EMPRESA", "ZENTRO_MAT.SQ_INTEGRACAO_LOG", {"CODIGO_EMPRESA", "RAZAO_SOCIAL"}},
        {std::int64_t{9}, std::string("Inventada")}};
    // kJournalHeader comes first, as in a journal the connection writes, so only the record's
    // target table decides the outcome.
    std::ofstream(journalFolder(folder_.path()) / "1-1.journal", std::ios::binary)
        << kJournalHeader << encodeJournalRecord(forged);

    const SuiteConnection next = open();
    EXPECT_EQ(scalar(next.handle(), "SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA"),
              Cell(std::int64_t{0}));
    EXPECT_TRUE(journals().empty());
}

}  // namespace
}  // namespace zentro::suite::testing
