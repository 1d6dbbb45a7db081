/*
 * Translates an anonymous PL/SQL block into a db::Script of steps. The block body is split at
 * top-level semicolons, and each piece goes through translate(), which sends IF, ELSE, END IF,
 * COMMIT, NULL, DML and routine calls to their own steps. A piece that opens an IF also carries
 * the first statement of its branch, and openIfs_ counts the IFs not yet closed so that unbalanced
 * ELSE or END IF pieces, and a block that ends with an IF still open, are refused. Every refusal
 * throws db::DatabaseError carrying the whole statement text.
 */
#include "suite/dialect/BlockTranslator.h"

#include <string>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/dialect/StatementRewriter.h"
#include "suite/routines/RoutineCatalog.h"

namespace zentro::suite::dialect {
namespace {

using Kind = db::ScriptStep::Kind;
using Tokens = std::span<const Token>;

// The tokens without the insignificant ones at both ends.
Tokens trimmed(Tokens tokens) {
    // nextSignificant gives the first significant index, or the size when there is none, so an
    // all-insignificant span trims to empty.
    std::size_t begin = nextSignificant(tokens, 0);
    std::size_t end = tokens.size();
    while (end > begin && !tokens[end - 1].significant()) {
        --end;
    }
    return tokens.subspan(begin, end - begin);
}

std::string textOf(Tokens tokens) {
    std::string out;
    for (const Token& token : tokens) {
        out += token.text;
    }
    return out;
}

// The statements of the block body, split at the semicolons outside parentheses.
std::vector<Tokens> splitStatements(Tokens body) {
    std::vector<Tokens> statements;
    // depth counts open parentheses, so a semicolon inside call arguments or a subquery does not
    // split the statement.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i].isSymbol("(")) {
            ++depth;
        } else if (body[i].isSymbol(")")) {
            --depth;
        } else if (body[i].isSymbol(";") && depth == 0) {
            // Empty pieces, such as the one between two semicolons in a row, are kept here and
            // skipped in run().
            statements.push_back(trimmed(body.subspan(start, i - start)));
            start = i + 1;
        }
    }
    // Trailing text without a closing semicolon still counts as a piece, so "BEGIN x; END" ends
    // the block just like "BEGIN x; END;".
    if (!trimmed(body.subspan(start)).empty()) {
        statements.push_back(trimmed(body.subspan(start)));
    }
    return statements;
}

class Translator {
  public:
    explicit Translator(std::string_view statement) : statement_(statement) {}

    db::Script run(Tokens tokens) {
        const Tokens block = trimmed(tokens);
        if (block.empty() || !block.front().isWord("BEGIN")) {
            refuse("an anonymous block must start with BEGIN");
        }
        // subspan(1) drops the BEGIN, so the first piece starts with the first statement of the
        // body.
        const auto statements = splitStatements(block.subspan(1));
        bool ended = false;
        for (const Tokens& statement : statements) {
            // This check comes before the empty-piece check, so any piece after END is refused,
            // including the empty one a doubled semicolon leaves.
            if (ended) {
                refuse("text after the END of the block: " + textOf(statement));
            }
            if (statement.empty()) {
                continue;
            }
            // Only a bare END closes the block. "END IF" has more tokens and goes to translate(),
            // and any other word after END falls under the block keywords there and is refused.
            if (statement.front().isWord("END") && statement.size() == 1) {
                ended = true;
                continue;
            }
            translate(statement);
        }
        if (!ended) {
            refuse("the anonymous block has no END");
        }
        if (openIfs_ != 0) {
            refuse("IF without END IF in the anonymous block");
        }
        return std::move(script_);
    }

  private:
    [[noreturn]] void refuse(const std::string& reason) const {
        throw db::DatabaseError("unsupported PL/SQL for the database stand-in: " + reason,
                                std::string(statement_));
    }

    void add(Kind kind, std::string sql = {}) {
        // Consecutive Commit steps are merged into one. For example, a routine marked as
        // committing adds a Commit, and a COMMIT written right after it adds nothing more.
        const bool repeatedCommit = kind == Kind::Commit && !script_.steps.empty() &&
                                    script_.steps.back().kind == Kind::Commit;
        if (!repeatedCommit) {  // a routine that commits, then the block's own COMMIT
            script_.steps.push_back({kind, std::move(sql)});
        }
    }

    void translate(Tokens statement) {
        const Token& first = statement.front();
        if (first.isWord("IF")) {
            conditional(statement);
        } else if (first.isWord("ELSE")) {
            if (openIfs_ == 0) {
                refuse("ELSE without IF");
            }
            add(Kind::Else);
            translateRest(statement.subspan(1));
        } else if (first.isWord("END") && nextWordIs(statement, 1, "IF")) {
            if (openIfs_ == 0) {
                refuse("END IF without IF");
            }
            --openIfs_;
            add(Kind::EndIf);
        } else if (first.isWord("COMMIT")) {
            add(Kind::Commit);
        } else if (first.isWord("NULL") && statement.size() == 1) {
            // nothing to do
        } else if (first.isWord("INSERT") || first.isWord("UPDATE") || first.isWord("DELETE")) {
            add(Kind::Sql, rewriteStatement(statement, statement_));
        } else if (first.kind == TokenKind::Word && !isBlockKeyword(first)) {
            call(statement);
        } else {
            // Only the first five tokens are quoted, which keeps the message short for long
            // statements.
            refuse("statement not supported in an anonymous block: " + firstWords(statement));
        }
    }

    bool nextWordIs(Tokens statement, std::size_t from, std::string_view keyword) const {
        // Returns false when no significant token remains at or after `from`.
        const std::size_t next = nextSignificant(statement, from);
        return next < statement.size() && statement[next].isWord(keyword);
    }

    static bool isBlockKeyword(const Token& word) {
        for (std::string_view keyword :
             {"BEGIN", "DECLARE", "EXCEPTION", "ELSIF", "SELECT", "MERGE", "ROLLBACK", "SAVEPOINT",
              "LOOP", "FOR", "WHILE", "RETURN", "RAISE", "EXECUTE", "GOTO", "CASE", "END"}) {
            if (word.isWord(keyword)) {
                return true;
            }
        }
        return false;
    }

    static std::string firstWords(Tokens statement) {
        std::string text = textOf(statement.subspan(0, std::min<std::size_t>(statement.size(), 5)));
        return text;
    }

    void translateRest(Tokens rest) {
        const Tokens statement = trimmed(rest);
        if (!statement.empty()) {
            translate(statement);
        }
    }

    // IF cond THEN [first statement of the branch]
    void conditional(Tokens statement) {
        // The condition runs up to the first THEN word in the piece, and everything after THEN is
        // the first statement of the branch.
        std::size_t then = 1;
        while (then < statement.size() && !statement[then].isWord("THEN")) {
            ++then;
        }
        if (then == statement.size()) {
            refuse("IF without THEN");
        }
        const Tokens condition = trimmed(statement.subspan(1, then - 1));
        if (condition.empty()) {
            refuse("IF without a condition");
        }
        // The condition becomes a query that yields 1 or 0. For example, "IF x > 0 THEN pkg.p"
        // gives the If step "SELECT CASE WHEN x > 0 THEN 1 ELSE 0 END", followed by the step for
        // pkg.p.
        add(Kind::If,
            "SELECT CASE WHEN " + rewriteStatement(condition, statement_) + " THEN 1 ELSE 0 END");
        ++openIfs_;
        translateRest(statement.subspan(then + 1));
    }

    // ROUTINE[(args)] or SCHEMA.PACKAGE.ROUTINE[(args)]
    void call(Tokens statement) {
        // Name parts are uppercased and joined by dots, so "pkg . run" and "Pkg.Run" both resolve
        // to PKG.RUN.
        std::string name = upperAscii(statement[0].text);
        std::size_t i = 1;
        while (i + 1 < statement.size() && statement[i].isSymbol(".") &&
               statement[i + 1].kind == TokenKind::Word) {
            name += "." + upperAscii(statement[i + 1].text);
            i += 2;
        }
        const std::size_t next = nextSignificant(statement, i);
        std::string arguments = "()";
        if (next < statement.size()) {
            // After the name, only one parenthesised argument list may follow, and it must close
            // the piece. Anything else, for example "x := f(1)" where ":=" follows the name, is
            // refused as an unsupported statement.
            if (!statement[next].isSymbol("(") || !statement.back().isSymbol(")")) {
                refuse("statement not supported in an anonymous block: " + firstWords(statement));
            }
            // The argument list keeps its own parentheses, and a call without arguments gets "()",
            // so both forms append directly to the SQL name.
            arguments = rewriteStatement(statement.subspan(next), statement_);
        }
        for (const Token& token : statement) {
            if (token.isSymbol(":=")) {
                refuse("assignments are not supported: " + textOf(statement));
            }
        }
        // Only routines known to the catalog can be called, and an unknown name is reported
        // through throwUnknownRoutine.
        const RoutineInfo* routine = findRoutine(name);
        if (!routine) {
            throwUnknownRoutine(name, statement_);
        }
        add(Kind::Sql, "SELECT " + sqlName(name) + arguments);
        // A routine that commits by itself is followed by a Commit step, which add() merges with a
        // COMMIT written right after the call.
        if (routine->commits) {
            add(Kind::Commit);
        }
    }

    std::string_view statement_;
    db::Script script_;
    int openIfs_ = 0;
};

}  // namespace

// Each call builds a fresh Translator, so the script and the open-IF count never carry over from
// one block to the next.
db::Script translateBlock(std::span<const Token> tokens, std::string_view statement) {
    return Translator(statement).run(tokens);
}

}  // namespace zentro::suite::dialect
