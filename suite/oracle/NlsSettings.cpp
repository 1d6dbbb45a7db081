/*
 * Reads a connection's decimal separator, group separator and date mask from its session package
 * variables, falling back to the NlsSettings defaults.
 */
#include "suite/oracle/NlsSettings.h"

#include <stdexcept>

#include "suite/SessionState.h"

namespace zentro::suite::oracle {

NlsSettings nlsSettings(sqlite3* db) {
    NlsSettings settings;
    const SessionState* state = nullptr;
    // When sessionState throws std::logic_error, the defaults are returned unchanged.
    try {
        state = &sessionState(db);
    } catch (const std::logic_error&) {
        return settings;
    }
    const auto& vars = state->packageVariables;
    // Only a two-character value is used: ",." gives ',' as decimal and '.' as group separator.
    // Any other length is ignored.
    if (auto found = vars.find(std::string(kNumericCharactersVariable));
        found != vars.end() && found->second.size() == 2) {
        settings.decimalSeparator = found->second[0];
        settings.groupSeparator = found->second[1];
    }
    if (auto found = vars.find(std::string(kDateFormatVariable));
        found != vars.end() && !found->second.empty()) {
        settings.dateFormat = found->second;
    }
    return settings;
}

}  // namespace zentro::suite::oracle
