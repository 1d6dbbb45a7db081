// LIKE as Oracle compares: case-sensitive, '_' is one character (not one byte), and a
// NULL or empty operand gives NULL. Replaces SQLite's like(), which ignores ASCII case.
#include <string>
#include <vector>

#include "platform/db/DateTime.h"
#include "suite/oracle/DateFormat.h"
#include "suite/oracle/FunctionGroups.h"
#include "suite/oracle/NlsSettings.h"
#include "suite/oracle/OracleError.h"
#include "suite/oracle/SqlArgs.h"
#include "suite/oracle/Utf8Text.h"

namespace zentro::suite::oracle {
namespace {

struct PatternChar {
    char32_t c;
    bool wildcard;  // '%' or '_' not escaped
};

constexpr std::size_t npos = static_cast<std::size_t>(-1);

std::vector<PatternChar> compile(const std::u32string& pattern, char32_t escape) {
    std::vector<PatternChar> out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (escape != 0 && pattern[i] == escape) {
            if (i + 1 == pattern.size()) {
                throw OracleError(
                    "ORA-01424: missing or illegal character following the "
                    "escape character");
            }
            out.push_back({pattern[++i], false});
        } else {
            out.push_back({pattern[i], pattern[i] == U'%' || pattern[i] == U'_'});
        }
    }
    return out;
}

// Greedy match with one backtrack point per '%', linear in practice.
bool matches(const std::vector<PatternChar>& pattern, const std::u32string& text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starP = npos;
    std::size_t starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p].wildcard && pattern[p].c == U'%') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() &&
                   ((pattern[p].wildcard && pattern[p].c == U'_') || pattern[p].c == text[t])) {
            ++p;
            ++t;
        } else if (starP != npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p].wildcard && pattern[p].c == U'%') {
        ++p;
    }
    return p == pattern.size();
}

// Oracle turns a date into text by the session's date format before LIKE. Dates are day
// serials here, so a number is read as a date when the pattern holds a character that
// no number's text has (the '/' or ':' of a date, a letter): no number could match it.
std::string likedText(sqlite3_context* context, const Arg& value, const std::string& pattern) {
    if (!value.isNumeric() && !value.isDate()) {
        return value.text();
    }
    const bool numberPattern =
        pattern.find_first_not_of("0123456789+-.,eE%_ ") == std::string::npos;
    if (numberPattern && !value.isDate()) {
        return value.text();
    }
    const NlsSettings nls = nlsSettings(sqlite3_context_db_handle(context));
    return formatDate(db::DateTime::fromSerial(value.number()), nls.dateFormat);
}

void like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const Arg pattern(context, argv[0]);
    const Arg text(context, argv[1]);
    char32_t escape = 0;
    if (argc == 3) {
        const Arg escapeArg(context, argv[2]);
        const std::u32string escapeChars = decodeUtf8(escapeArg.text());
        if (escapeChars.size() != 1) {
            throw OracleError("ORA-01425: escape character must be character string of length 1");
        }
        escape = escapeChars[0];
    }
    if (pattern.isNull() || text.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    const std::string patternText = pattern.text();
    const auto compiled = compile(decodeUtf8(patternText), escape);
    sqlite3_result_int(
        context, matches(compiled, decodeUtf8(likedText(context, text, patternText))) ? 1 : 0);
}

}  // namespace

void registerLikeFunction(sqlite3* db) {
    registerFunction(db, "LIKE", 2, like);
    registerFunction(db, "LIKE", 3, like);
}

}  // namespace zentro::suite::oracle
