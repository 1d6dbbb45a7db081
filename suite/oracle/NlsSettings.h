#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace zentro::suite::oracle {

// The session's national settings that change how built-ins convert numbers and dates.
// The suite sets them per session (ZENTRO.SET_NLS_PARAMETERS); the stand-in keeps them
// as package variables and defaults to the Brazilian settings of the suite's sessions.
struct NlsSettings {
    char decimalSeparator = ',';
    char groupSeparator = '.';
    std::string dateFormat = "DD/MM/YYYY";
};

// Package variables holding the settings: "NLS.NUMERIC_CHARACTERS" is the decimal
// separator followed by the group separator (e.g. ",."); "NLS.DATE_FORMAT" a date mask.
inline constexpr std::string_view kNumericCharactersVariable = "NLS.NUMERIC_CHARACTERS";
inline constexpr std::string_view kDateFormatVariable = "NLS.DATE_FORMAT";

// The settings of a connection; the defaults for a connection the stand-in did not open.
NlsSettings nlsSettings(sqlite3* db);

}  // namespace zentro::suite::oracle
