/*
 * Builds the WHERE section of a query from criteria rows. Each operator word maps to an SQL
 * operator and a value shape; conditionLine turns the connector word into AND or OR, resolves the
 * column through the lookup, and renders the value as literals by the column's field type. Any
 * unknown connector or operator, bad date or non-numeric value throws FilterError, so such a row
 * never reaches the statement. filterSection puts the marker and WHERE lines before the first
 * condition.
 */
#include "framework/FilterCondition.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "framework/FilterError.h"
#include "platform/db/DateTime.h"

namespace zentro::framework {
namespace {

// How VALOR1 (and VALOR2 for Range) become the text after the SQL operator.
enum class ValueShape { Single, Contains, StartsWith, EndsWith, List, Range, None };

struct OperatorRule {
    const char* sql;
    ValueShape shape;
};

// Sorted by word; std::less<> lets find take the trimmed string directly, and filterOperators
// lists the words in this order.
const std::map<std::string, OperatorRule, std::less<>>& operatorRules() {
    static const std::map<std::string, OperatorRule, std::less<>> rules{
        {"CONTENDO", {"LIKE", ValueShape::Contains}},   {"DENTRO", {"IN", ValueShape::List}},
        {"DIFERENTE", {"<>", ValueShape::Single}},      {"ENTRE", {"BETWEEN", ValueShape::Range}},
        {"FINALIZADO", {"LIKE", ValueShape::EndsWith}}, {"IGUAL", {"=", ValueShape::Single}},
        {"INICIADO", {"LIKE", ValueShape::StartsWith}}, {"MAIOR", {">", ValueShape::Single}},
        {"MAIOR IGUAL", {">=", ValueShape::Single}},    {"MENOR", {"<", ValueShape::Single}},
        {"MENOR IGUAL", {"<=", ValueShape::Single}},    {"NULO", {"IS NULL", ValueShape::None}},
    };
    return rules;
}

// Trims blanks and control characters at both ends, as the user's text is read.
std::string trimmed(std::string_view text) {
    // Space and every control character are blank; bytes above 127 are not, since the char is read
    // unsigned.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Optional sign, digits, optionally a decimal point followed by digits; nothing else.
bool isPlainNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    if (point == std::string_view::npos) {
        return allDigits(text);
    }
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

// Each quote is doubled: O'Neil becomes 'O''Neil'.
std::string quotedText(std::string_view value) {
    std::string literal = "'";
    for (char c : value) {
        literal += c;
        if (c == '\'') {
            literal += '\'';
        }
    }
    literal += '\'';
    return literal;
}

// "d/m/yyyy" with one or two digits for day and month and four for the year.
std::optional<db::DateTime> parseDate(std::string_view text) {
    const auto first = text.find('/');
    const auto second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto day = text.substr(0, first);
    const auto month = text.substr(first + 1, second - first - 1);
    const auto year = text.substr(second + 1);
    if (!allDigits(day) || day.size() > 2 || !allDigits(month) || month.size() > 2 ||
        !allDigits(year) || year.size() != 4) {
        return std::nullopt;
    }
    const auto date = db::DateTime::date(
        std::stoi(std::string(year)), std::stoi(std::string(month)), std::stoi(std::string(day)));
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

// Examples for a text column with VALOR1 "abc": IGUAL gives 'abc', CONTENDO '%abc%', INICIADO
// 'abc%'. On a numeric column the added % fails the number test and throws.
std::string valuePart(const OperatorRule& rule, const CriteriaRow& row, db::FieldType type) {
    const std::string value = trimmed(row.valor1);
    switch (rule.shape) {
        case ValueShape::Single:
            return filterLiteral(value, type);
        case ValueShape::Contains:
            return filterLiteral("%" + value + "%", type);
        case ValueShape::StartsWith:
            return filterLiteral(value + "%", type);
        case ValueShape::EndsWith:
            return filterLiteral("%" + value, type);
        case ValueShape::Range:
            return filterLiteral(value, type) + " AND " + filterLiteral(trimmed(row.valor2), type);
        // "1, 2,3" gives (1,2,3); an empty piece, as after a trailing comma, gives '' on a text
        // column and throws on others.
        case ValueShape::List: {
            std::string list;
            std::size_t start = 0;
            while (true) {
                const auto comma = value.find(',', start);
                const auto item = std::string_view(value).substr(start, comma - start);
                list += (list.empty() ? "" : ",") + filterLiteral(trimmed(item), type);
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
            return "(" + list + ")";
        }
        case ValueShape::None:
            // NULO takes no value: the line ends after IS NULL.
            return {};
    }
    return {};
}

std::string connectorWord(const CriteriaRow& row, bool first) {
    // The first row's connector is never read, so it may be empty or anything.
    if (first) {
        return {};
    }
    const std::string conector = trimmed(row.conector);
    if (conector == "E") {
        return "AND";
    }
    if (conector == "OU") {
        return "OR";
    }
    throw FilterError(kInvalidCriterionText);
}

}  // namespace

const std::vector<std::string>& filterOperators() {
    // Built once, on first call, from the rule table's keys.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, rule] : operatorRules()) {
            list.push_back(name);
        }
        return list;
    }();
    return names;
}

std::string filterLiteral(std::string_view value, db::FieldType type) {
    // Text is always quoted; DateTime needs d/m/yyyy; every other type must be a plain number and
    // goes in as typed.
    if (type == db::FieldType::Text) {
        return quotedText(value);
    }
    if (type == db::FieldType::DateTime) {
        const auto date = parseDate(value);
        if (!date) {
            throw FilterError(kInvalidDateText);
        }
        return "TO_DATE('" + date->toDateText() + "','DD-MM-YYYY')";
    }
    if (!isPlainNumber(value)) {
        throw FilterError(kInvalidCriterionText);
    }
    return std::string(value);
}

std::string conditionLine(const CriteriaRow& row, bool first, const FieldLookup& fields) {
    const std::string connector = connectorWord(row, first);
    const auto rule = operatorRules().find(trimmed(row.operador));
    if (rule == operatorRules().end()) {
        throw FilterError(kInvalidCriterionText);
    }
    // The query's own spelling of the column, so only its fields ever reach the statement.
    const db::FieldDef field = fields(trimmed(row.campo));
    // Example, second row E / column / IGUAL / abc on a text column: "AND  " then the quoted
    // column name, then " = 'abc'".
    return connector + "  " + quoteIdentifier(field.name) + " " + rule->second.sql + " " +
           valuePart(rule->second, row, field.type);
}

SqlLines filterSection(const std::vector<CriteriaRow>& rows, const FieldLookup& fields) {
    SqlLines lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Marker and WHERE come only with a first row; no rows give no lines at all.
        if (i == 0) {
            lines.emplace_back(kWhereMarker);
            lines.emplace_back("WHERE ");
        }
        lines.push_back(conditionLine(rows[i], i == 0, fields));
    }
    return lines;
}

}  // namespace zentro::framework
