#pragma once

#include <span>
#include <string_view>

#include "platform/db/Driver.h"
#include "suite/dialect/SqlTokenizer.h"

namespace zentro::suite::dialect {

// Translates an anonymous block "BEGIN ... END;" into script steps: each routine call
// becomes "SELECT <sqlName>(args)" (followed by a Commit step when the routine commits
// by itself), INSERT/UPDATE/DELETE run as they are (rewritten), COMMIT is a Commit step,
// NULL does nothing, and IF cond THEN ... [ELSE ...] END IF become If/Else/EndIf around
// their statements. Anything else (DECLARE, nested blocks, ELSIF, EXCEPTION,
// assignments, SELECT without a target) throws db::DatabaseError naming it.
db::Script translateBlock(std::span<const Token> tokens, std::string_view statement);

}  // namespace zentro::suite::dialect
