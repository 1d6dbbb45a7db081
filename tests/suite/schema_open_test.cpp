/*
 * Checks how SuiteConnection opens the suite database. Opened with no options, a connection is in
 * memory: every schema from suiteSchemas is attached with tables, DUAL and ALL_USERS exist, and no
 * two connections share data. Opened on a folder, it keeps main.db plus one file per schema, so
 * data survives reopening and two connections on one folder see each other's commits. Bad folders,
 * damaged files and read-only files or folders fail at open with a SuiteOpenError that names them.
 * The options give the folder and then whether a missing folder may be created, which the
 * one-argument form allows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "schema_test_support.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite {
namespace {

using testing::Cell;
using testing::exec;
using testing::failureOf;
using testing::query;
using testing::scalar;
using testing::TemporaryFolder;

std::set<std::string> attachedDatabases(sqlite3* db) {
    std::set<std::string> names;
    for (const auto& row : query(db, "PRAGMA database_list")) {
        names.insert(std::get<std::string>(row[1]));
    }
    return names;
}

TEST(SuiteOpening, InMemoryAttachesEverySchemaWithDualAndUsers) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();

    const auto names = attachedDatabases(db);
    EXPECT_TRUE(names.count("main"));
    for (const auto schema : suiteSchemas()) {
        EXPECT_TRUE(names.count(std::string(schema))) << schema;
        // Every schema has its tables, not just an empty attachment.
        const auto tables =
            std::get<std::int64_t>(scalar(db, "SELECT count(*) FROM " + std::string(schema) +
                                                  ".sqlite_master WHERE type = 'table'"));
        EXPECT_GT(tables, 0) << schema;
    }
    // DUAL has a single row whose DUMMY is 'X', and counting it gives 1.
    EXPECT_EQ(scalar(db, "SELECT DUMMY FROM DUAL"), Cell{std::string("X")});
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM dual"), Cell{std::int64_t{1}});
    // Mixed-case keywords and table name still reach ALL_USERS, which starts with user INAC.
    EXPECT_EQ(scalar(db, "Select count(*) From All_users Where username = 'INAC'"),
              Cell{std::int64_t{1}});
}

TEST(SuiteOpening, InMemoryConnectionsDoNotShareData) {
    SuiteConnection first;
    SuiteConnection second;
    // The row inserted on the first connection must not appear on the second, because each has its
    // own in-memory data.
    exec(first.handle(),
         "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')");
    EXPECT_EQ(scalar(second.handle(), "SELECT count(*) FROM ZENTRO_FIS.EMPRESA"),
              Cell{std::int64_t{0}});
}

TEST(SuiteOpening, DoubleQuotesNameColumnsAndNeverMakeStrings) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    EXPECT_EQ(scalar(db, "SELECT \"DUMMY\" FROM DUAL"), Cell{std::string("X")});
    // Oracle reads "x" as a name; SQLite's fallback to a string literal is off.
    EXPECT_NE(failureOf(db, "SELECT \"no such name\" FROM DUAL").find("no such column"),
              std::string::npos);
}

TEST(SuiteOpening, ForeignKeysRefuseOrphansAndChildrenStopParentDeletes) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    // Order 99 does not exist yet, so the lot's reference to it is refused.
    EXPECT_NE(failureOf(db,
                        "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, "
                        "ID_ORDEM_COMPRA_GADO) VALUES (1, 46000, 99)")
                  .find("FOREIGN KEY"),
              std::string::npos);

    // Once the order exists, the same lot insert succeeds.
    exec(db,
         "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, "
         "ID_LINHA_PRODUCAO) VALUES (99, 1, 1)");
    exec(db,
         "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO) "
         "VALUES (1, 46000, 99)");
    exec(db,
         "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE) "
         "VALUES (1, 1)");
    // A lot with price rows cannot go before them.
    EXPECT_NE(failureOf(db, "DELETE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1")
                  .find("FOREIGN KEY"),
              std::string::npos);
    // Lower-case names work because SQLite matches table names without regard to case. The price
    // row goes first, and then the lot may be deleted.
    exec(db, "DELETE FROM zentro_pec.lote_abate_preco WHERE id_lote_abate = 1");
    exec(db, "DELETE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1");
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM ZENTRO_PEC.LOTE_ABATE"), Cell{std::int64_t{0}});
}

TEST(SuiteOpening, DatesAreRealSerialsReadableAsCalendarDates) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    // The date is stored as julianday minus 2415018.5, and the reads below add the same amount
    // back so SQLite's date functions can format it. For example, 17 days after 2026-12-15 06:30
    // lands on 2027-01-01.
    exec(db,
         "INSERT INTO INAC.HISTORICO_EXPORTACAO_ESCALA (DATA_ABATE, CODIGO_EMPRESA) "
         "VALUES (julianday('2026-12-15 06:30:00') - 2415018.5, 1)");
    // The value reads back to the second, so the serial keeps the time of day as its fraction.
    EXPECT_EQ(scalar(db,
                     "SELECT datetime(DATA_ABATE + 2415018.5) FROM "
                     "INAC.HISTORICO_EXPORTACAO_ESCALA"),
              Cell{std::string("2026-12-15 06:30:00")});
    // Date + days is plain arithmetic.
    EXPECT_EQ(scalar(db,
                     "SELECT date(DATA_ABATE + 17 + 2415018.5) FROM "
                     "INAC.HISTORICO_EXPORTACAO_ESCALA"),
              Cell{std::string("2027-01-01")});
}

TEST(SuiteOpening, FolderKeepsItsDataAcrossOpenings) {
    TemporaryFolder temporary;
    const auto folder = temporary.path() / "plant";
    {
        // The inner block closes this connection before the files are checked and the folder is
        // reopened.
        SuiteConnection connection({folder.string()});
        exec(connection.handle(),
             "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
             "VALUES (7, 'FRIGORIFICO SETE')");
        // A site where the export user does not exist deletes it; that must stay so.
        exec(connection.handle(), "DELETE FROM ALL_USERS WHERE USERNAME = 'INAC'");
    }
    // There is one file per schema plus main.db: nine in all.
    for (const auto* name : {"main", "ZENTRO", "ZENTRO_PEC", "ZENTRO_FIS", "ZENTRO_PCP",
                             "ZENTRO_VEN", "ZENTRO_FIN", "ZENTRO_MAT", "INAC"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".db"))) << name;
    }
    // false forbids creating the folder, so this open succeeds only on the existing one. The INAC
    // deletion still holding afterwards shows that reopening does not put the user back into
    // ALL_USERS.
    SuiteConnection reopened({folder.string(), false});
    EXPECT_EQ(scalar(reopened.handle(),
                     "SELECT RAZAO_SOCIAL FROM ZENTRO_FIS.EMPRESA "
                     "WHERE CODIGO_EMPRESA = 7"),
              Cell{std::string("FRIGORIFICO SETE")});
    EXPECT_EQ(scalar(reopened.handle(), "SELECT count(*) FROM ALL_USERS WHERE USERNAME = 'INAC'"),
              Cell{std::int64_t{0}});
}

TEST(SuiteOpening, TwoConnectionsOnOneFolderSeeEachOthersCommits) {
    TemporaryFolder temporary;
    // Both connections open the same folder. The first connection's insert, committed on its own
    // outside any transaction, must be visible to the second.
    SuiteConnection first({temporary.path().string()});
    SuiteConnection second({temporary.path().string()});
    exec(first.handle(),
         "INSERT INTO ZENTRO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, "
         "CODIGO_EMPRESA) VALUES (1, 'ABATE BOVINO', 1)");
    EXPECT_EQ(scalar(second.handle(), "SELECT DESCRICAO FROM ZENTRO_PCP.LINHA_PRODUCAO"),
              Cell{std::string("ABATE BOVINO")});
}

// Returns the SuiteOpenError text, or an empty string when the open succeeded. A connection that
// did open closes at the end of the try block, and any other exception passes through.
std::string openFailure(const SuiteOpenOptions& options) {
    try {
        SuiteConnection connection(options);
    } catch (const SuiteOpenError& error) {
        return error.what();
    }
    return {};
}

TEST(SuiteOpening, UnusableFoldersFailWithAMessageNamingThem) {
    TemporaryFolder temporary;
    const auto missing = temporary.path() / "missing";
    const auto notAFolder = temporary.path() / "file.txt";
    std::ofstream(notAFolder) << "plain text";
    const auto corrupt = temporary.path() / "corrupt";
    { SuiteConnection create({corrupt.string()}); }
    std::ofstream(corrupt / "ZENTRO_PEC.db", std::ios::trunc | std::ios::binary)
        << std::string(4096, 'Z');
    // A damaged main.db is named, not taken for the first schema attached to it.
    const auto corruptMain = temporary.path() / "corrupt-main";
    { SuiteConnection create({corruptMain.string()}); }
    std::ofstream(corruptMain / "main.db", std::ios::trunc | std::ios::binary)
        << std::string(4096, 'Z');

    struct Case {
        std::string folder;
        bool create;
        std::string expected;
    };
    // Each message must contain both the folder path and the cause. The missing folder is opened
    // without create, so it fails rather than appearing; a plain file fails even with create
    // allowed.
    const Case cases[] = {
        {missing.string(), false, "the folder does not exist"},
        {notAFolder.string(), true, "it is not a folder"},
        {corrupt.string(), true, "ZENTRO_PEC (the file \"ZENTRO_PEC.db\"): file is not a database"},
        {corruptMain.string(), false, "the file \"main.db\": file is not a database"},
    };
    for (const auto& c : cases) {
        const std::string message = openFailure({c.folder, c.create});
        EXPECT_NE(message.find(c.folder), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    // A failed open without create leaves no folder behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A file or folder this workstation may only read is refused at open, naming it, rather
// than at the first save. The administrator reads and writes everything: nothing to see.
TEST(SuiteOpening, ReadOnlyFilesAndFoldersAreRefusedAtOpen) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind the administrator";
    }
    TemporaryFolder temporary;
    const auto plant = temporary.path() / "plant";
    { SuiteConnection create({plant.string()}); }
    namespace fs = std::filesystem;
    const auto file = plant / "ZENTRO_PEC.db";
    // Removing owner write from one schema file must make the open fail with that file's path and
    // "is read-only". Write is restored before the folder is tested, so only the folder is
    // read-only then.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    std::string message = openFailure({plant.string(), false});
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("is read-only"), std::string::npos) << message;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);

    fs::permissions(plant, fs::perms::owner_write, fs::perm_options::remove);
    message = openFailure({plant.string(), false});
    // Write is restored right after the open and before any check, so the folder is writable again
    // whatever the checks find.
    fs::permissions(plant, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_NE(message.find(plant.string()), std::string::npos) << message;
    EXPECT_NE(message.find("the folder is read-only"), std::string::npos) << message;
}

TEST(SuiteOpening, MissingFolderIsCreatedWhenAsked) {
    TemporaryFolder temporary;
    // Two levels are missing here. The open creates both, and the schemas then work in the new
    // folder.
    const auto nested = temporary.path() / "a" / "b";
    SuiteConnection connection({nested.string()});
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(scalar(connection.handle(), "SELECT DUMMY FROM DUAL"), Cell{std::string("X")});
}

TEST(SuiteOpening, ConnectionOwnershipMovesAndClosesOnce) {
    SuiteConnection first;
    sqlite3* handle = first.handle();
    // Moving leaves the source with a null handle and gives the target the same handle. Move
    // assignment does the same, and the handle still answers a query after both moves.
    SuiteConnection second(std::move(first));
    EXPECT_EQ(first.handle(), nullptr);
    EXPECT_EQ(second.handle(), handle);
    SuiteConnection third;
    third = std::move(second);
    EXPECT_EQ(third.handle(), handle);
    EXPECT_EQ(scalar(third.handle(), "SELECT DUMMY FROM DUAL"), Cell{std::string("X")});
}

}  // namespace
}  // namespace zentro::suite
