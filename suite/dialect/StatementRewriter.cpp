/*
 * Rewrites one statement's tokens back into text in a single left-to-right pass. rewriteStatement
 * first hands the tokens to withOracleDivision when any '/' symbol is present. Rewriter::run then
 * copies each token into out_, sending words to word and schemaName, quoted names to quotedColumn,
 * and opening parentheses to the (+) check. Each handler appends its text and returns the index
 * where the pass resumes, so a dotted name or a column comparison is consumed in one step. Errors
 * leave as db::DatabaseError carrying the statement text.
 */
#include "suite/dialect/StatementRewriter.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/SuiteDatabase.h"
#include "suite/dialect/DivisionRewriter.h"
#include "suite/oracle/OracleFunctions.h"
#include "suite/routines/RoutineCatalog.h"

namespace zentro::suite::dialect {
namespace {

// Compares exactly against suiteSchemas(), so the caller must upper-case the name first.
bool isSuiteSchema(std::string_view upperName) {
    for (std::string_view schema : suiteSchemas()) {
        if (schema == upperName) {
            return true;
        }
    }
    return false;
}

// A dotted name "A.B.C" written without blanks around the dots.
struct DottedName {
    std::vector<std::string_view> parts;
    std::size_t end;  // index of the first token after it
};

// Collects ".Word" pairs after the starting word. A blank around a dot, or a quoted part, ends the
// name, so "A . B" yields just A.
DottedName readDottedName(std::span<const Token> tokens, std::size_t start) {
    DottedName name{{tokens[start].text}, start + 1};
    while (name.end + 1 < tokens.size() && tokens[name.end].isSymbol(".") &&
           tokens[name.end + 1].kind == TokenKind::Word) {
        name.parts.push_back(tokens[name.end + 1].text);
        name.end += 2;
    }
    return name;
}

// Upper-cases and joins the first count parts. For [zentro_pec, sq_lote, nextval] with count 2 it
// gives "ZENTRO_PEC.SQ_LOTE".
std::string joined(const std::vector<std::string_view>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += '.';
        }
        out += upperAscii(parts[i]);
    }
    return out;
}

class Rewriter {
  public:
    Rewriter(std::span<const Token> tokens, std::string_view statement)
        : tokens_(tokens), statement_(statement) {}

    std::string run() {
        out_.reserve(statement_.size() + 32);
        // Index of the statement's first significant token, used to spot a leading DELETE.
        const std::size_t first = nextSignificant(tokens_, 0);
        for (std::size_t i = 0; i < tokens_.size();) {
            const Token& token = tokens_[i];
            // A word or quoted name right after a dot belongs to the name before it and is copied
            // unchanged.
            if (token.kind == TokenKind::Word && !afterDot(i)) {
                i = word(i);
                // i - 1 == first holds only when word consumed a single-token name at the
                // statement start. For "DELETE t WHERE", FROM is then written right after DELETE.
                if (i - 1 == first && tokens_[first].isWord("DELETE")) {
                    addMissingFrom(i);
                }
                continue;
            }
            if (token.kind == TokenKind::QuotedName && !afterDot(i)) {
                i = quotedColumn(i);
                continue;
            }
            if (token.isSymbol("(")) {
                refuseOuterJoinMark(i);
            }
            out_ += token.text;
            ++i;
        }
        return std::move(out_);
    }

  private:
    bool afterDot(std::size_t i) const { return i > 0 && tokens_[i - 1].isSymbol("."); }

    bool followedByParenthesis(std::size_t end) const {
        const std::size_t next = nextSignificant(tokens_, end);
        return next < tokens_.size() && tokens_[next].isSymbol("(");
    }

    // Walks back over whitespace and comments to the nearest significant token and tests only that
    // one. Returns false at the start of the statement.
    bool precededBy(std::size_t start, std::string_view keyword) const {
        for (std::size_t i = start; i > 0; --i) {
            if (tokens_[i - 1].significant()) {
                return tokens_[i - 1].isWord(keyword);
            }
        }
        return false;
    }

    // A word or dotted name starting at `start`; returns the index after it.
    std::size_t word(std::size_t start) {
        const DottedName name = readDottedName(tokens_, start);
        const std::size_t count = name.parts.size();
        const std::string last = upperAscii(name.parts.back());
        // Checked before the schema test, so a sequence under any qualifier works: "s.sq.nextval"
        // becomes "NEXTVAL('S.SQ')".
        if (count >= 2 && (last == "NEXTVAL" || last == "CURRVAL")) {
            out_ += last + "('" + joined(name.parts, count - 1) + "')";
            return name.end;
        }
        // A single word keeps its spelling. SYSDATE and USER gain "()" so SQLite calls a function,
        // unless a parenthesis already follows them.
        if (count == 1) {
            const std::string upper = upperAscii(name.parts[0]);
            out_ += tokens_[start].text;
            if ((upper == "SYSDATE" || upper == "USER") && !followedByParenthesis(name.end)) {
                out_ += "()";
            }
            return name.end;
        }
        // Dotted names outside the suite's schemas, such as alias.column, are copied as written.
        if (isSuiteSchema(upperAscii(name.parts[0]))) {
            return schemaName(start, name);
        }
        appendTokens(start, name.end);
        return name.end;
    }

    std::size_t schemaName(std::size_t start, const DottedName& name) {
        const std::string qualified = joined(name.parts, name.parts.size());
        const bool call = followedByParenthesis(name.end);
        // A known routine is written under its SQL name. A reference written without parentheses
        // gets "()" so it is still called.
        if (findRoutine(qualified)) {
            out_ += sqlName(qualified);
            if (!call) {
                out_ += "()";
            }
            return name.end;
        }
        // SCHEMA.PACKAGE.ROUTINE, or SCHEMA.ROUTINE(...) outside INSERT INTO t (columns).
        if (name.parts.size() >= 3 || (call && !precededBy(start, "INTO"))) {
            throwUnknownRoutine(qualified, statement_);
        }
        // Two-part names that are not calls, such as SCHEMA.TABLE, pass through as written.
        appendTokens(start, name.end);
        return name.end;
    }

    // A quoted column compared with a text, as searches and filters write their
    // conditions: the text is converted as Oracle converts it against a number or a date
    // ("QTD" = '2' compares numbers, "DATA" = '15/12/2026' dates). Returns the index after
    // what it wrote.
    std::size_t quotedColumn(std::size_t column) {
        // Both lookups skip blanks and comments, so "QTD" = '2' and "QTD"='2' both match. When op
        // is already past the end, literal takes that same end index, so nothing is read beyond
        // the tokens.
        const std::size_t op = nextSignificant(tokens_, column + 1);
        const std::size_t literal = op < tokens_.size() ? nextSignificant(tokens_, op + 1) : op;
        if (literal >= tokens_.size() || tokens_[literal].kind != TokenKind::String ||
            !isComparison(tokens_[op])) {
            out_ += tokens_[column].text;
            return column + 1;
        }
        // Copies the column, the operator and any blanks as written, then writes the call in place
        // of the literal: "QTD" = '2' becomes "QTD" = f("QTD", '2'), where f is
        // kComparedTextFunction.
        appendTokens(column, literal);
        out_ += kComparedTextFunction;
        out_ += '(';
        out_ += tokens_[column].text;
        out_ += ", ";
        out_ += tokens_[literal].text;
        out_ += ')';
        return literal + 1;
    }

    static bool isComparison(const Token& token) {
        // Only these symbols count. A literal after LIKE, which is a Word, or after || is left as
        // plain text.
        for (std::string_view op : {"=", "<>", "!=", "^=", "<", "<=", ">", ">="}) {
            if (token.isSymbol(op)) {
                return true;
            }
        }
        return false;
    }

    void appendTokens(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            out_ += tokens_[i].text;
        }
    }

    void addMissingFrom(std::size_t afterDelete) {
        const std::size_t next = nextSignificant(tokens_, afterDelete);
        // Nothing is added when DELETE is the last significant token or FROM already follows it.
        if (next < tokens_.size() && !tokens_[next].isWord("FROM")) {
            out_ += " FROM";
        }
    }

    void refuseOuterJoinMark(std::size_t open) const {
        // Matches "(", "+" and ")" with any blanks or comments between them, as in "b.id (+)".
        const std::size_t plus = nextSignificant(tokens_, open + 1);
        if (plus < tokens_.size() && tokens_[plus].isSymbol("+")) {
            const std::size_t close = nextSignificant(tokens_, plus + 1);
            if (close < tokens_.size() && tokens_[close].isSymbol(")")) {
                throw db::DatabaseError(
                    "the outer join operator (+) is not supported by the database stand-in; "
                    "write the join as LEFT JOIN",
                    std::string(statement_));
            }
        }
    }

    std::span<const Token> tokens_;
    std::string_view statement_;
    std::string out_;
};

}  // namespace

std::size_t nextSignificant(std::span<const Token> tokens, std::size_t from) {
    while (from < tokens.size() && !tokens[from].significant()) {
        ++from;
    }
    return from;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

void throwUnknownRoutine(std::string_view name, std::string_view statement) {
    throw db::DatabaseError("PLS-00201: identifier '" + std::string(name) + "' must be declared",
                            std::string(statement));
}

std::string rewriteStatement(std::span<const Token> tokens, std::string_view statement) {
    // Division is rewritten only when a '/' symbol is present, so most statements skip that token
    // copy.
    const bool divides =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.isSymbol("/"); });
    if (!divides) {
        return Rewriter(tokens, statement).run();
    }
    // divided stays alive in this scope because Rewriter holds only a span over it.
    const std::vector<Token> divided = withOracleDivision(tokens, statement);
    return Rewriter(divided, statement).run();
}

}  // namespace zentro::suite::dialect
