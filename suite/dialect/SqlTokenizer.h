#pragma once

#include <string_view>
#include <vector>

namespace zentro::suite::dialect {

enum class TokenKind {
    Whitespace,
    Comment,     // -- to the end of the line, or /* ... */
    String,      // '...' with '' inside
    QuotedName,  // "..." with "" inside
    Word,        // identifiers and keywords
    Number,
    Parameter,  // :NAME or :1
    Symbol,     // operators and punctuation; multi-character ones (||, <>, :=, ...) whole
};

// A piece of the statement text; `text` points into the text that was tokenized.
struct Token {
    TokenKind kind;
    std::string_view text;

    bool significant() const { return kind != TokenKind::Whitespace && kind != TokenKind::Comment; }
    bool isSymbol(std::string_view symbol) const {
        return kind == TokenKind::Symbol && text == symbol;
    }
    // A word equal to `keyword` (given in upper case) in any letter case.
    bool isWord(std::string_view keyword) const;
};

// Splits Oracle statement text into tokens that together give back the text exactly.
// Throws db::DatabaseError for a literal, quoted name or comment left open.
std::vector<Token> tokenize(std::string_view sql);

}  // namespace zentro::suite::dialect
