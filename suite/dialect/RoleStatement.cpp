#include "suite/dialect/RoleStatement.h"

#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/dialect/StatementRewriter.h"

namespace zentro::suite::dialect {
namespace {

// The text of a name: a word as Oracle folds it (upper case), a quoted name as written.
std::string nameText(const Token& token) {
    if (token.kind == TokenKind::Word) {
        return upperAscii(token.text);
    }
    std::string out;
    const std::string_view inner = token.text.substr(1, token.text.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        out += inner[i];
        if (inner[i] == '"') {
            ++i;  // a doubled quote stands for one
        }
    }
    return out;
}

// A password is case-sensitive: a bare word is kept as written.
std::string passwordText(const Token& token) {
    return token.kind == TokenKind::Word ? std::string(token.text) : nameText(token);
}

std::string literal(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

bool isName(const Token& token) {
    return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

}  // namespace

std::string translateSetRole(std::span<const Token> tokens) {
    std::vector<Token> words;
    for (const Token& token : tokens) {
        if (token.significant() && !token.isSymbol(";")) {
            words.push_back(token);
        }
    }
    const bool wellFormed = words.size() == 6 && isName(words[2]) &&
                            words[3].isWord("IDENTIFIED") && words[4].isWord("BY") &&
                            isName(words[5]);
    if (!wellFormed) {
        // The statement text is left out: it may hold the password.
        throw db::DatabaseError(
            "unsupported SET ROLE for the database stand-in: only SET ROLE name IDENTIFIED BY "
            "password is supported");
    }
    return "SELECT ZENTRO__SET_ROLE(" + literal(nameText(words[2])) + ", " +
           literal(passwordText(words[5])) + ")";
}

bool holdsSecret(std::string_view sql) {
    const std::string upper = upperAscii(sql);
    return upper.find("IDENTIFIED") != std::string::npos;
}

}  // namespace zentro::suite::dialect
