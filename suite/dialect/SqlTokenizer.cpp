/*
 * Splits statement text into tokens in one forward scan. run asks next for one token at a time;
 * next looks at the character at pos_, moves pos_ past the whole token and returns its kind; run
 * then slices the text between the old and new positions. The tokens therefore cover the text end
 * to end with no gap or overlap, and their views point into the caller's text, which must outlive
 * them.
 */
#include "suite/dialect/SqlTokenizer.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/db/DatabaseError.h"

namespace zentro::suite::dialect {
namespace {

// These are tried after every other rule but before the one-character fallback, so "<=" stays one
// Symbol instead of becoming "<" and "=".
constexpr std::array<std::string_view, 8> kLongSymbols = {
    "||", "<>", "!=", "^=", ">=", "<=", ":=", "=>"};

bool isWordStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above count as letters, so a name written in UTF-8 stays one Word.
    return std::isalpha(u) || c == '_' || u >= 0x80;
}

bool isWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '$' || c == '#' || u >= 0x80;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

class Tokenizer {
  public:
    explicit Tokenizer(std::string_view sql) : sql_(sql) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        while (pos_ < sql_.size()) {
            const std::size_t start = pos_;
            const TokenKind kind = next();
            tokens.push_back({kind, sql_.substr(start, pos_ - start)});
        }
        return tokens;
    }

  private:
    char at(std::size_t offset) const {
        // Returns '\0' past the end, so look-ahead tests such as at(1) == '*' need no bounds check
        // of their own.
        return pos_ + offset < sql_.size() ? sql_[pos_ + offset] : '\0';
    }

    [[noreturn]] void unterminated(const char* what) const {
        throw db::DatabaseError(std::string("ORA-01756: ") + what + " not properly terminated",
                                std::string(sql_));
    }

    TokenKind next() {
        const char c = at(0);
        if (std::isspace(static_cast<unsigned char>(c))) {
            while (pos_ < sql_.size() && std::isspace(static_cast<unsigned char>(sql_[pos_]))) {
                ++pos_;
            }
            return TokenKind::Whitespace;
        }
        // The newline itself is left for the next token, which makes it Whitespace.
        if (c == '-' && at(1) == '-') {
            const auto end = sql_.find('\n', pos_);
            pos_ = end == std::string_view::npos ? sql_.size() : end;
            return TokenKind::Comment;
        }
        if (c == '/' && at(1) == '*') {
            const auto end = sql_.find("*/", pos_ + 2);
            if (end == std::string_view::npos) {
                unterminated("comment");
            }
            pos_ = end + 2;
            return TokenKind::Comment;
        }
        if (c == '\'' || c == '"') {
            quoted(c);
            return c == '\'' ? TokenKind::String : TokenKind::QuotedName;
        }
        // ":=" is not taken here because '=' is not a word character; it falls through to
        // kLongSymbols.
        if (c == ':' && isWordChar(at(1))) {
            ++pos_;
            while (pos_ < sql_.size() && isWordChar(sql_[pos_])) {
                ++pos_;
            }
            return TokenKind::Parameter;
        }
        if (isWordStart(c)) {
            while (pos_ < sql_.size() && isWordChar(sql_[pos_])) {
                ++pos_;
            }
            return TokenKind::Word;
        }
        // A dot starts a number only before a digit, as in ".5". Otherwise it is a Symbol, which
        // keeps A.B as three tokens.
        if (isDigit(c) || (c == '.' && isDigit(at(1)))) {
            number();
            return TokenKind::Number;
        }
        for (std::string_view symbol : kLongSymbols) {
            if (sql_.substr(pos_, symbol.size()) == symbol) {
                pos_ += symbol.size();
                return TokenKind::Symbol;
            }
        }
        // Every other character is a one-character Symbol, so each call moves pos_ forward and run
        // ends.
        ++pos_;
        return TokenKind::Symbol;
    }

    // A literal or quoted name; the quote character doubled stands for itself.
    void quoted(char quote) {
        ++pos_;
        while (true) {
            // For 'it''s' the search first stops at the quote after "it". The next character is a
            // quote too, so it is skipped and the search resumes, ending past the final quote.
            const auto end = sql_.find(quote, pos_);
            if (end == std::string_view::npos) {
                unterminated(quote == '\'' ? "quoted string" : "quoted name");
            }
            pos_ = end + 1;
            if (at(0) != quote) {
                return;
            }
            ++pos_;
        }
    }

    void number() {
        while (isDigit(at(0))) {
            ++pos_;
        }
        // A dot followed by another dot ends the number, so "1..5" reads as 1, ".", .5.
        if (at(0) == '.' && at(1) != '.') {
            ++pos_;
            while (isDigit(at(0))) {
                ++pos_;
            }
        }
        if ((at(0) == 'e' || at(0) == 'E') &&
            (isDigit(at(1)) || ((at(1) == '+' || at(1) == '-') && isDigit(at(2))))) {
            // Skips the 'e' and the sign or first digit together. The exponent is taken only when
            // a digit follows, so in "2e" the 'e' starts a Word.
            pos_ += 2;
            while (isDigit(at(0))) {
                ++pos_;
            }
        }
    }

    std::string_view sql_;
    std::size_t pos_ = 0;
};

}  // namespace

bool Token::isWord(std::string_view keyword) const {
    if (kind != TokenKind::Word || text.size() != keyword.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the token's text is folded to upper case, so the keyword must be passed in upper
        // case.
        if (std::toupper(static_cast<unsigned char>(text[i])) != keyword[i]) {
            return false;
        }
    }
    return true;
}

std::vector<Token> tokenize(std::string_view sql) {
    return Tokenizer(sql).run();
}

}  // namespace zentro::suite::dialect
