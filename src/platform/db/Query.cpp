/*
 * Keeps a statement as lines, and every change to them closes the query and rescans its parameter
 * names. Parameter values live in a map keyed by upper-case name, so they survive edits for any
 * name the new text still uses. load() runs the statement through the database with two callbacks:
 * the first builds the field list and per-column read rules, and the second reads each row with
 * them. Columns still untyped afterwards are typed from the values read. An in-memory query has no
 * database and loads through the dataset.
 */
#include "Query.h"

#include "Database.h"
#include "DatabaseError.h"
#include "ParamScanner.h"
#include "Statement.h"

namespace zentro::db {
namespace {

FieldType typeFromDeclaration(std::string_view declared) {
    const std::string key = nameKey(declared);
    auto has = [&](const char* part) { return key.find(part) != std::string::npos; };
    if (key.empty()) {
        return FieldType::Any;
    }
    // After the date check the first matching part wins: "BIGINT" is Integer, "VARCHAR" Text,
    // "DECIMAL" Float.
    if (isDateType(key)) {
        return FieldType::DateTime;
    }
    if (has("INT")) {
        return FieldType::Integer;
    }
    if (has("CHAR") || has("CLOB") || has("TEXT")) {
        return FieldType::Text;
    }
    if (has("BLOB") || has("RAW")) {
        return FieldType::Binary;
    }
    // These are stems, so FLOAT, DOUBLE PRECISION and DECIMAL all match.
    if (has("NUM") || has("REAL") || has("FLOA") || has("DOUB") || has("DEC")) {
        return FieldType::Float;
    }
    return FieldType::Any;
}

const FieldDef* findDeclared(const std::vector<FieldDef>& declared, std::string_view name) {
    for (const auto& def : declared) {
        if (sameName(def.name, name)) {
            return &def;
        }
    }
    return nullptr;
}

// The class of a column the statement declares no type for (a computed column): that
// of its values, any number being a floating one so edits keep fractions; text when
// every value is null.
FieldType typeFromValues(const std::vector<std::vector<Value>>& rows, std::size_t column) {
    // The first non-null value decides and later rows are not looked at; for example a column
    // holding NULL, 2.5 gives Float.
    for (const auto& row : rows) {
        const Value& value = row[column];
        if (value.isNull()) {
            continue;
        }
        if (value.isNumber()) {
            return FieldType::Float;
        }
        if (value.dateTimeIf() != nullptr) {
            return FieldType::DateTime;
        }
        if (value.bytesIf() != nullptr) {
            return FieldType::Binary;
        }
        return FieldType::Text;
    }
    return FieldType::Text;
}

}  // namespace

// Attaches itself to the database; the destructor undoes this only while database_ is still set.
Query::Query(Database& db) : database_(&db), inMemory_(false) {
    database_->attach(this);
}

Query::~Query() {
    if (database_ != nullptr) {
        database_->detach(this);
    }
}

void Query::setSql(std::vector<std::string> lines) {
    sql_ = std::move(lines);
    sqlChanged();
}

void Query::addSql(std::string line) {
    sql_.push_back(std::move(line));
    sqlChanged();
}

void Query::editSql(const std::function<void(std::vector<std::string>&)>& edit) {
    // The edit may have changed the lines before throwing, so the query is closed and rescanned
    // before the exception goes on.
    try {
        edit(sql_);
    } catch (...) {
        sqlChanged();
        throw;
    }
    sqlChanged();
}

void Query::setText(std::string_view text) {
    setSql(splitLines(text));
}

std::string Query::text() const {
    return joinLines(sql_);
}

void Query::sqlChanged() {
    // Closing first means no open rows remain from the old text. The rescan then decides which
    // stored parameter values are reachable.
    close();
    paramNames_ = scanParameterNames(text());
}

bool Query::hasParam(std::string_view name) const noexcept {
    for (const auto& n : paramNames_) {
        if (sameName(n, name)) {
            return true;
        }
    }
    return false;
}

Value& Query::param(std::string_view name) {
    if (!hasParam(name)) {
        // Unknown names throw even when a value was stored under them before the SQL changed.
        throw DatabaseError("Parâmetro '" + std::string(name) + "' não encontrado", text());
    }
    // operator[] inserts a default value the first time a known name is asked for. ':id' and ':ID'
    // share the key "ID".
    return paramValues_[nameKey(name)];
}

const Value& Query::param(std::string_view name) const {
    static const Value kNull;
    if (!hasParam(name)) {
        throw DatabaseError("Parâmetro '" + std::string(name) + "' não encontrado", text());
    }
    const auto it = paramValues_.find(nameKey(name));
    // A known parameter that was never assigned reads as a default value, without touching the
    // map.
    return it == paramValues_.end() ? kNull : it->second;
}

Bindings Query::bindings() const {
    Bindings values;
    values.reserve(paramNames_.size());
    for (const auto& name : paramNames_) {
        // Names come from the scanned list, so each binding carries the first spelling seen in the
        // text.
        values.emplace_back(name, param(name));
    }
    return values;
}

void Query::requireDatabase() const {
    if (database_ == nullptr) {
        throw DatabaseError(inMemory_ ? "A tabela em memória não executa instruções"
                                      : "O banco de dados da consulta já foi fechado",
                            text());
    }
}

int Query::exec() {
    requireDatabase();
    return database_->execute(text(), bindings());
}

void Query::load(std::vector<FieldDef>& fields, std::vector<std::vector<Value>>& rows) {
    // An in-memory table loads through the dataset; only a query with a database runs its
    // statement.
    if (inMemory_) {
        DataSet::load(fields, rows);
        return;
    }
    requireDatabase();
    std::vector<bool> asDate;
    std::vector<FieldType> convert;
    auto onColumns = [&](const Statement& st) {
        for (int i = 0; i < st.columnCount(); ++i) {
            const std::string name = st.columnName(i);
            const FieldDef* declared = findDeclared(declaredFields(), name);
            // A field declared on the dataset wins over the engine's declared column type, and it
            // alone supplies the size limit.
            const FieldType type =
                declared ? declared->type : typeFromDeclaration(st.declaredType(i));
            fields.push_back({name, type, declared ? declared->size : 0});
            // Date columns are read as dates at fetch time. Other declared types are converted
            // after reading, and undeclared columns keep what the engine returned.
            asDate.push_back(type == FieldType::DateTime);
            convert.push_back(declared && type != FieldType::DateTime ? type : FieldType::Any);
        }
    };
    auto onRow = [&](const Statement& st) {
        std::vector<Value> row;
        row.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            Value v = st.column(static_cast<int>(i), asDate[i]);
            row.push_back(convert[i] == FieldType::Any ? std::move(v) : v.convertedTo(convert[i]));
        }
        rows.push_back(std::move(row));
    };
    database_->select(text(), bindings(), onColumns, onRow);
    // Runs only after every row is in, because typeFromValues needs the column's values.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].type == FieldType::Any) {
            fields[i].type = typeFromValues(rows, i);
        }
    }
}

void Query::requireModifiable() const {
    // In-memory tables are always writable; a query with a database needs an update object.
    if (!inMemory_ && !updateSql_) {
        throw DatabaseError("Não é possível alterar um conjunto de dados somente leitura", text());
    }
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets a text ending in a line break reach its final empty segment, which the check
    // below drops: "a\nb\n" gives "a", "b".
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (end == text.size() && line.empty() && !lines.empty()) {
            break;  // a final line break adds no empty line
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    // An empty text, or one holding only a line break, yields no lines rather than one empty line.
    if (lines.size() == 1 && lines.front().empty()) {
        lines.clear();
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Separators go only between lines, so joining the split of "a\nb\n" gives "a\nb" without
        // the final break.
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

}  // namespace zentro::db
