// The journal file of autonomous writes: its records, what a crash can leave of them, and
// the lock that tells a live journal from an abandoned one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "suite/autonomous/AutonomousJournal.h"
#include "suite/autonomous/JournalRecords.h"
#include "suite/schema_test_support.h"

namespace zentro::suite::testing {
namespace {

namespace fs = std::filesystem;

// The table that every row built by row() belongs to; those rows carry one value per column, in
// the order listed here.
const AutonomousTable kLog{"ZENTRO_MAT.INTEGRACAO_LOG",
                           "ZENTRO_MAT.SQ_INTEGRACAO_LOG",
                           {"ID_INTEGRACAO_LOG", "DATA_HORA", "CHAVE", "JSON_ENVIO", "USUARIO"}};

// Builds a kLog row from a key and JSON text, with a fixed date number, a null CHAVE (the default
// RowValue) and the user "ANA", so two calls with the same arguments give rows that compare equal.
AutonomousRow row(std::int64_t key, std::string json) {
    return {kLog, {key, 45422.354166666664, RowValue(), std::move(json), std::string("ANA")}};
}

// Reads the whole file in binary mode, so the bytes match what the journal wrote without any
// newline translation.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether another open file of it can take the lock now, as the fold would.
bool lockable(const fs::path& file) {
    // A second, separate open is needed because flock locks belong to each open file description,
    // so this descriptor conflicts with the journal's own lock even within the same process.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ADD_FAILURE() << "cannot open " << file;
        return false;
    }
    // LOCK_NB makes a held lock fail at once instead of blocking the test; closing the descriptor
    // releases the lock if it was taken.
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return taken;
}

// Round-trips a large negative integer, a negative double, zero, an empty string, a string with an
// embedded NUL, a null, multi-line UTF-8 JSON and a second table with a single column.
TEST(JournalRecords, EveryKindOfValueComesBackAsItWasWritten) {
    const std::vector<AutonomousRow> rows{
        row(1, "{\"lotes\":[{\"número\":7}]}\nsegunda linha"),
        {kLog,
         {std::int64_t{-9'000'000'000'000}, -0.125, std::int64_t{0}, std::string(),
          std::string("a\0b", 3)}},
        {{"ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE", "ZENTRO_MAT.SQ_INTEGRACAO_LOG_ECOTRACE", {"ID"}},
         {std::int64_t{3}}},
    };
    // A journal is the header followed by the encoded records laid end to end, so each record is
    // encoded on its own.
    std::string bytes(kJournalHeader);
    for (const auto& each : rows) {
        bytes += encodeJournalRecord(each);
    }
    const JournalContents contents = decodeJournal(bytes);
    EXPECT_TRUE(contents.intact);
    EXPECT_EQ(contents.rows, rows);
    // The header alone is an intact journal with no rows.
    EXPECT_TRUE(decodeJournal(kJournalHeader).rows.empty());
    EXPECT_TRUE(decodeJournal(kJournalHeader).intact);
}

TEST(JournalRecords, ATornOrDamagedLastRecordIsLeftOutAndTheOnesBeforeItAreRead) {
    const std::string whole = std::string(kJournalHeader) + encodeJournalRecord(row(1, "{}")) +
                              encodeJournalRecord(row(2, "{\"a\":1}"));
    const std::string last = encodeJournalRecord(row(3, "[1,2,3]"));
    // Every length a crash can leave of the last record: each is left out.
    for (std::size_t kept = 1; kept < last.size(); ++kept) {
        const JournalContents contents = decodeJournal(whole + last.substr(0, kept));
        EXPECT_FALSE(contents.intact) << kept;
        // ASSERT stops this iteration before back() is read from a vector of the wrong size.
        ASSERT_EQ(contents.rows.size(), 2u) << kept;
        EXPECT_EQ(contents.rows.back(), row(2, "{\"a\":1}"));
    }
    // A byte of its payload changed: the checksum gives it away.
    std::string damaged = whole + last;
    // Flips bit 0x20 of the third-to-last byte, which lies inside the last record.
    damaged[damaged.size() - 3] ^= 0x20;
    EXPECT_EQ(decodeJournal(damaged).rows.size(), 2u);
    EXPECT_FALSE(decodeJournal(damaged).intact);
    // A record claiming an absurd size.
    EXPECT_EQ(decodeJournal(whole + std::string("\xff\xff\xff\x7f\0\0\0\0", 8)).rows.size(), 2u);
}

// Unlike a torn tail, which keeps the rows before it, a missing or foreign header rejects
// everything, even well-formed records that follow it.
TEST(JournalRecords, BytesThatAreNotAJournalGiveNoRow) {
    for (const std::string& bytes :
         {std::string(), std::string("zentro auto"),
          std::string("SQLite format 3") + encodeJournalRecord(row(1, ""))}) {
        const JournalContents contents = decodeJournal(bytes);
        EXPECT_TRUE(contents.rows.empty());
        EXPECT_FALSE(contents.intact);
    }
}

// Each test gets its own fresh temporary folder, so the journal names and files of one test never
// meet those of another.
class AutonomousJournalTest : public ::testing::Test {
  protected:
    TemporaryFolder folder_;
};

// Journals in the same process are numbered 1, 2, and so on after the pid; each keeps its file
// locked while it lives, and a new file holds only the header.
TEST_F(AutonomousJournalTest, LivesInTheFoldersSubfolderLockedUnderTheProcessId) {
    AutonomousJournal first(folder_.path());
    AutonomousJournal second(folder_.path());
    const std::string pid = std::to_string(::getpid());
    EXPECT_EQ(first.path(), journalFolder(folder_.path()) / (pid + "-1.journal"));
    EXPECT_EQ(second.path(), journalFolder(folder_.path()) / (pid + "-2.journal"));
    EXPECT_EQ(journalFolder(folder_.path()), folder_.path() / "autonomous");
    EXPECT_FALSE(lockable(first.path()));
    EXPECT_FALSE(lockable(second.path()));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(readFile(first.path()), kJournalHeader);
}

// A file with the first name, as a reused pid could leave it, is skipped rather than reused;
// append and clear on the new journal leave its bytes untouched.
TEST_F(AutonomousJournalTest, ANameLeftByAnEarlierProcessWithTheSameIdIsNotTakenOver) {
    const fs::path folder = journalFolder(folder_.path());
    fs::create_directories(folder);
    const fs::path earlier = folder / (std::to_string(::getpid()) + "-1.journal");
    const std::string left = std::string(kJournalHeader) + encodeJournalRecord(row(4, "{}"));
    // The temporary stream is flushed and closed at the end of this statement, before the journal
    // is constructed.
    std::ofstream(earlier, std::ios::binary) << left;

    AutonomousJournal journal(folder_.path());
    EXPECT_NE(journal.path(), earlier);
    journal.append(row(5, "{}"));
    journal.clear();
    EXPECT_EQ(readFile(earlier), left);
}

// append writes straight through to the file, which a separate read sees while the journal is
// still open; clear cuts the file back to the header, and appends keep working afterwards.
TEST_F(AutonomousJournalTest, RowsAreOnDiskAtOnceAndGoneWhenCleared) {
    AutonomousJournal journal(folder_.path());
    journal.append(row(1, "{}"));
    journal.append(row(2, "{\"x\":\"ç\"}"));
    EXPECT_FALSE(journal.empty());
    const JournalContents written = decodeJournal(readFile(journal.path()));
    EXPECT_TRUE(written.intact);
    EXPECT_EQ(written.rows, (std::vector<AutonomousRow>{row(1, "{}"), row(2, "{\"x\":\"ç\"}")}));

    journal.clear();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(readFile(journal.path()), kJournalHeader);
    journal.append(row(3, "[]"));
    EXPECT_EQ(decodeJournal(readFile(journal.path())).rows,
              std::vector<AutonomousRow>{row(3, "[]")});
}

// The inner scope destroys both journals: a journal with no rows removes its file, while one with
// rows keeps it and releases the lock.
TEST_F(AutonomousJournalTest, AnEmptyJournalLeavesNoFileAndOneWithRowsIsLeftUnlocked) {
    fs::path empty;
    fs::path withRows;
    {
        AutonomousJournal cleared(folder_.path());
        AutonomousJournal unsettled(folder_.path());
        cleared.append(row(1, "{}"));
        cleared.clear();
        unsettled.append(row(2, "{}"));
        empty = cleared.path();
        withRows = unsettled.path();
    }
    EXPECT_FALSE(fs::exists(empty));
    ASSERT_TRUE(fs::exists(withRows));
    EXPECT_TRUE(lockable(withRows));
    EXPECT_EQ(decodeJournal(readFile(withRows)).rows, std::vector<AutonomousRow>{row(2, "{}")});
}

// Passing a regular file as the folder makes creating its "autonomous" subfolder impossible; the
// error message must name that subfolder path.
TEST_F(AutonomousJournalTest, AFolderWhereNoJournalCanBeMadeIsAJournalError) {
    const fs::path file = folder_.path() / "um-arquivo";
    std::ofstream(file) << "x";
    try {
        // Only a JournalError is caught here; any other exception type escapes and fails the test.
        AutonomousJournal journal(file);
        FAIL() << "a journal was made under a file";
    } catch (const JournalError& error) {
        EXPECT_NE(std::string(error.what()).find((file / "autonomous").string()), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace zentro::suite::testing
