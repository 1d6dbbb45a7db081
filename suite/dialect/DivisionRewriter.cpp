/*
 * Rewrites each a / b in a token list as a call to the function named by suite::kDivideFunction,
 * taking a and b as its two arguments, while keeping the operators' precedence. The left operand
 * is the whole chain of * and / terms that ends at the slash; the right operand is one term, with
 * any leading signs. run() scans from left to right, and wrap() rewrites the division in place and
 * returns the index of the new comma. Slashes further on, including those inside the right
 * operand, are therefore rewritten in turn, and a division whose operands cannot be read throws
 * db::DatabaseError carrying the statement.
 */
#include "suite/dialect/DivisionRewriter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/db/DatabaseError.h"
#include "suite/oracle/OracleFunctions.h"

namespace zentro::suite::dialect {
namespace {

// Marks "not found" in every index search below; after() passes it on unchanged.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Words before a parenthesis that make it a group of its own, not a call's arguments.
bool isKeyword(const Token& token) {
    // The count of 24 must match the number of words in the list. For example, in "WHERE (a + b) /
    // 2" the parenthesis after WHERE is a group, so the left operand starts at "(" and not at
    // WHERE.
    static constexpr std::array<std::string_view, 24> kKeywords{
        "SELECT", "WHERE", "AND",    "OR",   "NOT",     "WHEN",     "THEN",   "ELSE",
        "ON",     "IN",    "BY",     "AS",   "IS",      "FROM",     "HAVING", "SET",
        "VALUES", "CASE",  "RETURN", "LIKE", "BETWEEN", "DISTINCT", "EXISTS", "ALL"};
    return std::any_of(kKeywords.begin(), kKeywords.end(),
                       [&](std::string_view word) { return token.isWord(word); });
}

bool isNamePart(const Token& token) {
    return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

class Divisions {
  public:
    Divisions(std::span<const Token> tokens, std::string_view statement)
        : tokens_(tokens.begin(), tokens.end()), statement_(statement) {}

    std::vector<Token> run() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            // After wrap(), i points at the comma that replaced the slash, so ++i goes on scanning
            // inside the right operand.
            if (tokens_[i].isSymbol("/")) {
                i = wrap(i);
            }
        }
        return std::move(tokens_);
    }

  private:
    // Rewrites the division at `slash`; answers the index of the comma that now stands
    // in its place, so the scan goes on inside the right operand.
    std::size_t wrap(std::size_t slash) {
        // Both operands are located before anything changes, so an error leaves the token list
        // untouched.
        const std::size_t left = leftOperandStart(slash);
        const std::size_t right = rightOperandEnd(slash);
        if (left == kNone || right == kNone) {
            throw db::DatabaseError("the database stand-in cannot read the operands of a division",
                                    std::string(statement_));
        }
        static constexpr Token kCall{TokenKind::Word, suite::kDivideFunction};
        static constexpr Token kOpen{TokenKind::Symbol, "("};
        static constexpr Token kComma{TokenKind::Symbol, ","};
        static constexpr Token kClose{TokenKind::Symbol, ")"};
        // The closing parenthesis goes in first, at the highest index, so `slash` and `left` still
        // point at the same tokens for the two edits that follow.
        tokens_.insert(tokens_.begin() + static_cast<std::ptrdiff_t>(right), kClose);
        tokens_[slash] = kComma;
        tokens_.insert(tokens_.begin() + static_cast<std::ptrdiff_t>(left), {kCall, kOpen});
        // The two tokens inserted at `left` shift the slash, which is now the comma, two places to
        // the right.
        return slash + 2;
    }

    // Skips tokens that are not significant and returns kNone when none comes before i.
    std::size_t previous(std::size_t i) const {
        while (i > 0) {
            --i;
            if (tokens_[i].significant()) {
                return i;
            }
        }
        return kNone;
    }

    std::size_t next(std::size_t i) const {
        for (++i; i < tokens_.size(); ++i) {
            if (tokens_[i].significant()) {
                return i;
            }
        }
        return kNone;
    }

    // The chain of terms joined by * and / that ends right before `slash`.
    std::size_t leftOperandStart(std::size_t slash) const {
        // Chaining back over * and / keeps left associativity. For "a / b / c", the first pass
        // gives f(a, b) / c. At the second slash, the ")" is matched back to the call name, so the
        // left operand is the whole call and the result is f(f(a, b), c).
        std::size_t start = termStart(previous(slash));
        while (start != kNone) {
            const std::size_t op = previous(start);
            // A + or - before the chain ends the left operand, since those bind more loosely than
            // division.
            if (op == kNone || !(tokens_[op].isSymbol("*") || tokens_[op].isSymbol("/"))) {
                break;
            }
            start = termStart(previous(op));
        }
        return start;
    }

    // The first token of the term that ends at `last`.
    std::size_t termStart(std::size_t last) const {
        if (last == kNone) {
            return kNone;
        }
        const Token& token = tokens_[last];
        if (token.isSymbol(")")) {
            const std::size_t open = matching(last, "(", ")", -1);
            if (open == kNone) {
                return kNone;
            }
            const std::size_t before = previous(open);
            if (before == kNone) {
                return open;
            }
            // For a windowed call, the term starts at the call before OVER, not at the window's
            // parenthesis.
            if (tokens_[before].isWord("OVER")) {
                return termStart(previous(before));  // f(x) OVER (...)
            }
            // A name directly before "(" makes this a call, so the term starts at the first part
            // of that name.
            if (isNamePart(tokens_[before]) && !isKeyword(tokens_[before])) {
                return nameStart(before);  // a call
            }
            return open;
        }
        if (token.isWord("END")) {
            // A CASE expression counts as one term, from its CASE to the matching END.
            return matching(last, "CASE", "END", -1);
        }
        if (isNamePart(token)) {
            return nameStart(last);
        }
        if (token.kind == TokenKind::Number || token.kind == TokenKind::String ||
            token.kind == TokenKind::Parameter) {
            return last;
        }
        return kNone;
    }

    // A dotted name (A.B."C") ending at `last`.
    std::size_t nameStart(std::size_t last) const {
        std::size_t start = last;
        // Walks back over pairs of "." and name parts. For example, with A . B . "C" ending at
        // index 4, start moves to 2 and then to 0.
        while (start >= 2 && tokens_[start - 1].isSymbol(".") && isNamePart(tokens_[start - 2])) {
            start -= 2;
        }
        return start;
    }

    // The index right after the single term (with its signs) that follows `slash`.
    std::size_t rightOperandEnd(std::size_t slash) const {
        std::size_t first = next(slash);
        // Leading signs belong to the right operand, so "a / -b" keeps "-b" whole as the second
        // argument.
        while (first != kNone && (tokens_[first].isSymbol("-") || tokens_[first].isSymbol("+"))) {
            first = next(first);
        }
        if (first == kNone) {
            return kNone;
        }
        const Token& token = tokens_[first];
        if (token.isSymbol("(")) {
            return after(matching(first, "(", ")", +1));
        }
        if (token.isWord("CASE")) {
            return after(matching(first, "CASE", "END", +1));
        }
        if (token.kind == TokenKind::Number || token.kind == TokenKind::String ||
            token.kind == TokenKind::Parameter) {
            return first + 1;
        }
        if (!isNamePart(token)) {
            return kNone;
        }
        std::size_t end = first + 1;
        // Gathers a dotted name. Only the whitespace before a following "(" is skipped, through
        // next(end - 1).
        while (end + 1 < tokens_.size() && tokens_[end].isSymbol(".") &&
               isNamePart(tokens_[end + 1])) {
            end += 2;
        }
        const std::size_t open = next(end - 1);
        if (open == kNone || !tokens_[open].isSymbol("(")) {
            return end;
        }
        end = after(matching(open, "(", ")", +1));
        // A call directly followed by OVER takes its window too: the whole parenthesised window,
        // or, when no parenthesis follows, just the one token after OVER.
        const std::size_t over = end == kNone ? kNone : next(end - 1);
        if (over != kNone && tokens_[over].isWord("OVER")) {
            const std::size_t window = next(over);
            if (window != kNone && tokens_[window].isSymbol("(")) {
                return after(matching(window, "(", ")", +1));
            }
            return window == kNone ? kNone : window + 1;
        }
        return end;
    }

    static std::size_t after(std::size_t i) { return i == kNone ? kNone : i + 1; }

    // Words compare through isWord and everything else through isSymbol, so one search can match
    // both "(" and CASE.
    bool is(const Token& token, std::string_view what) const {
        return token.kind == TokenKind::Word ? token.isWord(what) : token.isSymbol(what);
    }

    // The token that closes (step +1) or opens (step -1) the pair at `from`.
    std::size_t matching(std::size_t from, std::string_view open, std::string_view close,
                         int step) const {
        // Going forward, the search counts opening tokens and looks for closers; going backward,
        // it counts closers and looks for openers. The token at `from` raises the depth to 1
        // before any match is possible.
        const std::string_view same = step > 0 ? open : close;
        const std::string_view other = step > 0 ? close : open;
        int depth = 0;
        for (std::size_t i = from; i < tokens_.size(); i += static_cast<std::size_t>(step)) {
            if (is(tokens_[i], same)) {
                ++depth;
            } else if (is(tokens_[i], other) && --depth == 0) {
                return i;
            }
            // With step -1, i would wrap around below 0 as an unsigned value, so the backward walk
            // stops after checking index 0.
            if (i == 0 && step < 0) {
                break;
            }
        }
        return kNone;
    }

    std::vector<Token> tokens_;
    std::string_view statement_;
};

}  // namespace

std::vector<Token> withOracleDivision(std::span<const Token> tokens, std::string_view statement) {
    return Divisions(tokens, statement).run();
}

}  // namespace zentro::suite::dialect
