/*
 * Tests GridLocalizer's loader and lookup. loadFile parses numbered sections of key=value lines
 * into one table per language, size reports how many keys a section holds, and text returns a
 * loaded value only while the localizer is active and the selected language has the key, otherwise
 * the caller's fallback.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "session/GridLocalizer.h"

using zentro::session::GridLocalizer;

namespace {

class GridLocalizerTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name in the file name give each test its own file, which TearDown
        // deletes.
        file_ = std::filesystem::temp_directory_path() /
                ("zentro-grid-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
    }
    void TearDown() override { std::filesystem::remove(file_); }

    // Binary mode writes the CRLF line ends exactly as given.
    void write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    std::filesystem::path file_;
};

TEST_F(GridLocalizerTest, ReadsSectionsCommentsAndEscapes) {
    // The input mixes CRLF ends, a key before any section (dropped), spaces around "=" (trimmed),
    // ";" and "#" comments, a \n escape, a line without "=" (skipped) and a repeated key where the
    // later value wins, so section 1 ends with two keys.
    write(
        "\xEF\xBB\xBF; textos das grades\r\n"
        "orphan=ignored\r\n"
        "[1]\r\n"
        "  grid.noData = <Sem dados>\r\n"
        "# comment\r\n"
        "grid.twoLines=linha 1\\nlinha 2\r\n"
        "no equals sign\r\n"
        "grid.noData=<Sem dados para exibir>\r\n"
        "[2]\r\n"
        "grid.noData=<Sin datos>\r\n");
    GridLocalizer localizer;
    ASSERT_TRUE(localizer.loadFile(file_));
    EXPECT_EQ(localizer.size(1), 2u);
    EXPECT_EQ(localizer.size(2), 1u);

    // Loaded but not active: the grid keeps its own texts.
    EXPECT_EQ(localizer.text("grid.noData", "<No data>"), "<No data>");

    localizer.selectLanguage(1);
    localizer.setActive(true);
    EXPECT_EQ(localizer.text("grid.noData", "<No data>"), "<Sem dados para exibir>");
    EXPECT_EQ(localizer.text("grid.twoLines", ""), "linha 1\nlinha 2");
    EXPECT_EQ(localizer.text("orphan", "fallback"), "fallback");
    EXPECT_EQ(localizer.text("grid.unknown", "fallback"), "fallback");

    localizer.selectLanguage(2);
    EXPECT_EQ(localizer.text("grid.noData", ""), "<Sin datos>");
    // Language 3 has no section, so every lookup falls back.
    localizer.selectLanguage(3);
    EXPECT_EQ(localizer.text("grid.noData", "fallback"), "fallback");
}

TEST_F(GridLocalizerTest, MissingFileLoadsNothing) {
    GridLocalizer localizer;
    // A missing file makes loadFile return false and leaves the tables empty.
    EXPECT_FALSE(localizer.loadFile(file_));
    EXPECT_EQ(localizer.size(1), 0u);
}

}  // namespace
