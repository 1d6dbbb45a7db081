#include "suite/dialect/OracleDialect.h"

#include "platform/db/DatabaseError.h"
#include "suite/dialect/BlockTranslator.h"
#include "suite/dialect/RoleStatement.h"
#include "suite/dialect/SqlTokenizer.h"
#include "suite/dialect/StatementRewriter.h"

namespace zentro::suite {
namespace {

// Statements built with values typed by the user (searches, filters) are all different;
// the cache starts afresh when it grows this large rather than growing without end.
constexpr std::size_t kCacheLimit = 4096;

bool startsWithWords(const std::vector<dialect::Token>& tokens, std::string_view first,
                     std::string_view second = {}) {
    const std::size_t i = dialect::nextSignificant(tokens, 0);
    if (i == tokens.size() || !tokens[i].isWord(first)) {
        return false;
    }
    if (second.empty()) {
        return true;
    }
    const std::size_t j = dialect::nextSignificant(tokens, i + 1);
    return j < tokens.size() && tokens[j].isWord(second);
}

std::vector<dialect::Token> tokensOf(const std::string& sql) {
    try {
        return dialect::tokenize(sql);
    } catch (const db::DatabaseError& error) {
        if (dialect::holdsSecret(sql)) {
            throw db::DatabaseError(error.what());  // without the text, which holds a password
        }
        throw;
    }
}

}  // namespace

db::Script adaptOracleStatement(const std::string& sql) {
    const auto tokens = tokensOf(sql);
    if (startsWithWords(tokens, "BEGIN")) {
        return dialect::translateBlock(tokens, sql);
    }
    if (startsWithWords(tokens, "DECLARE")) {
        throw db::DatabaseError(
            "unsupported PL/SQL for the database stand-in: DECLARE sections are not supported",
            sql);
    }
    if (startsWithWords(tokens, "SET", "ROLE")) {
        return {{{db::ScriptStep::Kind::Sql, dialect::translateSetRole(tokens)}}};
    }
    if (startsWithWords(tokens, "COMMIT")) {
        return {{{db::ScriptStep::Kind::Commit, {}}}};
    }
    return {{{db::ScriptStep::Kind::Sql, dialect::rewriteStatement(tokens, sql)}}};
}

std::shared_ptr<const db::Script> OracleDialect::adapt(const std::string& sql) {
    if (auto found = cache_.find(sql); found != cache_.end()) {
        return found->second;
    }
    auto script = std::make_shared<const db::Script>(adaptOracleStatement(sql));
    if (dialect::holdsSecret(sql)) {
        return script;  // a password is not kept longer than the statement runs
    }
    if (cache_.size() >= kCacheLimit) {
        cache_.clear();
    }
    cache_.emplace(sql, script);
    return script;
}

}  // namespace zentro::suite
