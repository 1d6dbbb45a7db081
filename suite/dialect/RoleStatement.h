#pragma once

#include <span>
#include <string>
#include <string_view>

#include "suite/dialect/SqlTokenizer.h"

namespace zentro::suite::dialect {

// "SET ROLE name IDENTIFIED BY password" -> "SELECT ZENTRO__SET_ROLE('NAME', 'password')".
// Throws db::DatabaseError for any other form of SET ROLE; the error text never holds
// the password.
std::string translateSetRole(std::span<const Token> tokens);

// Whether the statement carries a password (SET ROLE ... IDENTIFIED BY ...).
bool holdsSecret(std::string_view sql);

}  // namespace zentro::suite::dialect
