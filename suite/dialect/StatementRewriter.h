#pragma once

#include <span>
#include <string>
#include <string_view>

#include "suite/dialect/SqlTokenizer.h"

namespace zentro::suite::dialect {

// Rewrites the tokens of one statement (or of an expression inside a block) into text
// SQLite runs with the stand-in's functions, leaving literals, quoted names, comments and
// parameters as they are:
//   ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(x)  -> ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(x)
//   ZENTRO.PKG_ZENTRO.GET_EMPRESA         -> ZENTRO__PKG_ZENTRO__GET_EMPRESA()
//   SYSDATE, USER                         -> SYSDATE(), USER()
//   ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL      -> NEXTVAL('ZENTRO_PEC.SQ_LOTE_ABATE')
//   DELETE t WHERE ...                    -> DELETE FROM t WHERE ...
// Throws db::DatabaseError (with `statement`) for an unknown routine of a suite schema and
// for Oracle's (+) outer join.
std::string rewriteStatement(std::span<const Token> tokens, std::string_view statement);

// Index of the first significant token at or after `from`; tokens.size() when none.
std::size_t nextSignificant(std::span<const Token> tokens, std::size_t from);

std::string upperAscii(std::string_view text);

// The error for a routine the suite does not have, worded as PL/SQL words it.
[[noreturn]] void throwUnknownRoutine(std::string_view name, std::string_view statement);

}  // namespace zentro::suite::dialect
