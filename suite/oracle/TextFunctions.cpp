// Text built-ins counted in characters (not bytes) and with Oracle's rules: SUBSTR takes
// position 0 as 1 and negative positions from the end; a result that would be the empty
// string is NULL; a NULL argument gives NULL except where Oracle ignores it.
#include <algorithm>
#include <string>

#include "suite/oracle/FunctionGroups.h"
#include "suite/oracle/OracleError.h"
#include "suite/oracle/SqlArgs.h"
#include "suite/oracle/Utf8Text.h"

namespace zentro::suite::oracle {
namespace {

// Returns true also for empty text, since Arg counts it as NULL.
bool anyNull(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (Arg(context, argv[i]).isNull()) {
            return true;
        }
    }
    return false;
}

// Decodes to UTF-32, so positions and lengths count characters, not bytes.
std::u32string chars(sqlite3_context* context, sqlite3_value* value) {
    return decodeUtf8(Arg(context, value).text());
}

// An empty slice becomes NULL through resultText.
void resultChars(sqlite3_context* context, std::u32string_view text) {
    resultText(context, encodeUtf8(text));
}

void substr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const std::u32string text = chars(context, argv[0]);
    const long long length = static_cast<long long>(text.size());
    long long position = Arg(context, argv[1]).integer();
    // Converts the 1-based position into a 0-based start. Position 3 gives 2, and 0 gives 0. A
    // negative position counts from the end: -2 on a 5-character text gives 3, the last two
    // characters.
    long long start = position > 0 ? position - 1 : position == 0 ? 0 : length + position;
    // A start before the beginning, such as -7 on 5 characters, or one past the end gives NULL.
    if (start < 0 || start >= length) {
        sqlite3_result_null(context);
        return;
    }
    long long count = length - start;
    if (argc == 3) {
        const long long wanted = Arg(context, argv[2]).integer();
        // A length below 1 gives NULL, as the empty string would.
        if (wanted < 1) {
            sqlite3_result_null(context);
            return;
        }
        // The count is capped at the characters left after the start.
        count = std::min(count, wanted);
    }
    resultChars(context, std::u32string_view(text).substr(start, count));
}

// 1-based position of the occurrence-th match of `needle` in `text`, searching forward
// from `position` (or backward from the end when `position` is negative); 0 when none.
long long findOccurrence(const std::u32string& text, const std::u32string& needle,
                         long long position, long long occurrence) {
    const long long length = static_cast<long long>(text.size());
    const long long width = static_cast<long long>(needle.size());
    // Scans forward one character at a time, so matches may overlap: "aa" in "aaa" finds
    // occurrence 2 at position 2.
    if (position > 0) {
        for (long long i = position - 1; i + width <= length; ++i) {
            // Counts down the wanted occurrence and returns at the match that reaches zero.
            if (text.compare(i, width, needle) == 0 && --occurrence == 0) {
                return i + 1;
            }
        }
    } else {
        // Scans backward from length plus position, clamped so the needle still fits. For a length
        // of 10, position -1 and needle width 2, the scan starts at index 8.
        for (long long i = std::min(length + position, length - width); i >= 0; --i) {
            if (text.compare(i, width, needle) == 0 && --occurrence == 0) {
                return i + 1;
            }
        }
    }
    return 0;
}

void instr(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    // The start position and the occurrence both default to 1.
    const long long position = argc > 2 ? Arg(context, argv[2]).integer() : 1;
    const long long occurrence = argc > 3 ? Arg(context, argv[3]).integer() : 1;
    // Raises ORA-01428 with the offending value for an occurrence below 1.
    if (occurrence < 1) {
        throw OracleError("ORA-01428: argument '" + std::to_string(occurrence) +
                          "' is out of range");
    }
    // Position 0 never matches, so no search runs.
    if (position == 0) {
        sqlite3_result_int64(context, 0);
        return;
    }
    sqlite3_result_int64(context, findOccurrence(chars(context, argv[0]), chars(context, argv[1]),
                                                 position, occurrence));
}

void pad(sqlite3_context* context, int argc, sqlite3_value** argv, bool left) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const std::u32string text = chars(context, argv[0]);
    const long long width = Arg(context, argv[1]).integer();
    // A target width below 1 gives NULL.
    if (width < 1) {
        sqlite3_result_null(context);
        return;
    }
    // A text already at or over the width is cut to it from the left for both LPAD and RPAD:
    // LPAD('abcdef', 3) is 'abc'.
    if (static_cast<long long>(text.size()) >= width) {
        resultChars(context, std::u32string_view(text).substr(0, width));
        return;
    }
    // The filler defaults to one blank and cannot be empty here, because an empty filler is NULL
    // and returned NULL above.
    const std::u32string filler = argc > 2 ? chars(context, argv[2]) : U" ";
    std::u32string padding;
    while (static_cast<long long>(padding.size() + text.size()) < width) {
        // The filler repeats from its start: LPAD('7', 4, 'ab') builds the padding "aba" and gives
        // "aba7".
        padding += filler[padding.size() % filler.size()];
    }
    resultChars(context, left ? padding + text : text + padding);
}

void lpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    pad(context, argc, argv, true);
}

void rpad(sqlite3_context* context, int argc, sqlite3_value** argv) {
    pad(context, argc, argv, false);
}

void upper(sqlite3_context* context, int, sqlite3_value** argv) {
    // A NULL argument reads as empty text and so returns NULL.
    resultText(context, toUpper(Arg(context, argv[0]).text()));
}

void lower(sqlite3_context* context, int, sqlite3_value** argv) {
    resultText(context, toLower(Arg(context, argv[0]).text()));
}

void length(sqlite3_context* context, int, sqlite3_value** argv) {
    const Arg text(context, argv[0]);
    if (text.isNull()) {
        sqlite3_result_null(context);
    } else {
        // Counts decoded characters, not UTF-8 bytes.
        sqlite3_result_int64(context, static_cast<long long>(decodeUtf8(text.text()).size()));
    }
}

// Removes the characters of `set` from the chosen ends.
void trimSet(sqlite3_context* context, int argc, sqlite3_value** argv, bool front, bool back) {
    if (anyNull(context, argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const std::u32string text = chars(context, argv[0]);
    // Without a set, only blanks are removed.
    const std::u32string set = argc > 1 ? chars(context, argv[1]) : U" ";
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (front && begin < end && set.find(text[begin]) != std::u32string::npos) {
        ++begin;
    }
    // Stops at begin, so a text made only of set characters trims to empty and returns NULL.
    while (back && end > begin && set.find(text[end - 1]) != std::u32string::npos) {
        --end;
    }
    resultChars(context, std::u32string_view(text).substr(begin, end - begin));
}

void trim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    trimSet(context, argc, argv, true, true);
}

void ltrim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    trimSet(context, argc, argv, true, false);
}

void rtrim(sqlite3_context* context, int argc, sqlite3_value** argv) {
    trimSet(context, argc, argv, false, true);
}

void replace(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const Arg text(context, argv[0]);
    const Arg search(context, argv[1]);
    // Unlike the other functions, a NULL search returns the text unchanged, and only a NULL text
    // gives NULL.
    if (text.isNull() || search.isNull()) {
        resultText(context, text.text());
        return;
    }
    const std::string source = text.text();
    const std::string needle = search.text();
    // A missing or NULL replacement is empty, so every match is deleted.
    const std::string replacement = argc > 2 ? Arg(context, argv[2]).text() : std::string();
    std::string out;
    std::size_t from = 0;
    // Matches bytes left to right without overlap: REPLACE('aaa', 'aa', 'b') gives "ba".
    for (auto at = source.find(needle); at != std::string::npos; at = source.find(needle, from)) {
        out.append(source, from, at - from).append(replacement);
        from = at + needle.size();
    }
    out.append(source, from);
    resultText(context, out);
}

void chr(sqlite3_context* context, int, sqlite3_value** argv) {
    const Arg code(context, argv[0]);
    if (code.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    const long long value = code.integer();
    // Accepts code points from 0 to 0x10FFFF; anything else raises ORA-01428.
    if (value < 0 || value > 0x10FFFF) {
        throw OracleError("ORA-01428: argument '" + std::to_string(value) + "' is out of range");
    }
    std::string out;
    appendUtf8(out, static_cast<char32_t>(value));
    sqlite3_result_text(context, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

void concat(sqlite3_context* context, int, sqlite3_value** argv) {
    // A NULL argument reads as empty text, so CONCAT(NULL, 'a') is 'a' and only two NULLs give
    // NULL.
    resultText(context, Arg(context, argv[0]).text() + Arg(context, argv[1]).text());
}

}  // namespace

void registerTextFunctions(sqlite3* db) {
    registerFunction(db, "SUBSTR", 2, substr);
    registerFunction(db, "SUBSTR", 3, substr);
    // INSTR is registered for two, three and four arguments, with optional position and
    // occurrence.
    for (int argc = 2; argc <= 4; ++argc) {
        registerFunction(db, "INSTR", argc, instr);
    }
    registerFunction(db, "LPAD", 2, lpad);
    registerFunction(db, "LPAD", 3, lpad);
    registerFunction(db, "RPAD", 2, rpad);
    registerFunction(db, "RPAD", 3, rpad);
    registerFunction(db, "UPPER", 1, upper);
    registerFunction(db, "LOWER", 1, lower);
    registerFunction(db, "LENGTH", 1, length);
    registerFunction(db, "TRIM", 1, trim);
    registerFunction(db, "TRIM", 2, trim);
    registerFunction(db, "LTRIM", 1, ltrim);
    registerFunction(db, "LTRIM", 2, ltrim);
    registerFunction(db, "RTRIM", 1, rtrim);
    registerFunction(db, "RTRIM", 2, rtrim);
    registerFunction(db, "REPLACE", 2, replace);
    registerFunction(db, "REPLACE", 3, replace);
    registerFunction(db, "CHR", 1, chr);
    registerFunction(db, "CONCAT", 2, concat);
}

}  // namespace zentro::suite::oracle
