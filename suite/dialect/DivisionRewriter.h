#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "suite/dialect/SqlTokenizer.h"

namespace zentro::suite::dialect {

// Turns every division "a / b" of a statement's tokens into a call of the stand-in's
// division function, "ORA_DIVIDE(a, b)", so it divides as Oracle does (decimal, an error
// for a zero divisor) where SQLite would divide integers to an integer and answer NULL
// for a zero divisor. The operands are read with Oracle's precedence: the left one is
// the chain of multiplications and divisions before the operator, the right one the
// single term after it (with its sign). Throws db::DatabaseError (with `statement`) when
// an operand cannot be read. Tokens without a division come back unchanged.
std::vector<Token> withOracleDivision(std::span<const Token> tokens, std::string_view statement);

}  // namespace zentro::suite::dialect
