/*
 * Builds the text of the word-search statement. The quoting helpers escape the typed word and
 * column names. A condition line pairs a case-adjusted column with a predicate. The section
 * functions put that condition between the WHERE and ORDER BY markers and rewrite the sort after
 * the latter; both expect lines that wrappedStatement built, with both markers.
 */
#include "framework/PesquisaSql.h"

#include <QString>
#include <stdexcept>

#include "session/TrimmedText.h"

namespace zentro::framework::pesquisa {

namespace {

// Wraps the text in the quote character and doubles each occurrence inside; O'Brien with ' gives
// 'O''Brien'.
std::string doubled(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (char c : text) {
        out += c;
        if (c == quote) {
            out += quote;
        }
    }
    out += quote;
    return out;
}

using session::trimmed;

std::string inCase(std::string_view text, LetterCase letterCase) {
    // Goes through QString so case mapping works on the UTF-8 text as characters; Identico returns
    // the bytes untouched.
    const QString word = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (letterCase) {
        case LetterCase::Maiuscula:
            return word.toUpper().toStdString();
        case LetterCase::Minuscula:
            return word.toLower().toStdString();
        case LetterCase::Identico:
            break;
    }
    return std::string(text);
}

// Applies to the column the same case function that inCase applies to the word, so Maiuscula
// compares Upper("NOME") with the upper-cased word.
std::string columnExpression(std::string_view column, LetterCase letterCase) {
    switch (letterCase) {
        case LetterCase::Maiuscula:
            return "Upper(" + quotedColumn(column) + ")";
        case LetterCase::Minuscula:
            return "Lower(" + quotedColumn(column) + ")";
        case LetterCase::Identico:
            break;
    }
    return quotedColumn(column);
}

}  // namespace

std::string sqlStringLiteral(std::string_view text) {
    return doubled(text, '\'');
}

std::string quotedColumn(std::string_view name) {
    return doubled(name, '"');
}

std::string Predicado(std::string_view operador, std::string_view valor) {
    const std::string value(trimmed(valor));
    if (operador == "Contendo") {
        return "LIKE " + sqlStringLiteral("%" + value + "%") + " ";
    }
    if (operador == "Iniciado") {
        return "LIKE " + sqlStringLiteral(value + "%") + " ";
    }
    if (operador == "Finalizado") {
        return "LIKE " + sqlStringLiteral("%" + value) + " ";
    }
    // Comparisons also take the trimmed value as a string literal; ">=" with " 10 " gives ">= '10'
    // ".
    for (std::string_view comparison : {"=", "<", "<=", ">", ">=", "<>"}) {
        if (operador == comparison) {
            return std::string(operador) + " " + sqlStringLiteral(value) + " ";
        }
    }
    throw std::invalid_argument("unknown search operator: " + std::string(operador));
}

std::string searchConditionLine(std::string_view column, std::string_view word,
                                LetterCase letterCase, std::string_view operador) {
    return "WHERE " + columnExpression(column, letterCase) + " " +
           Predicado(operador, inCase(word, letterCase));
}

SqlLines wrappedStatement(const std::string& callerSql, const Wrapping& wrapping,
                          std::string_view orderField) {
    SqlLines lines{wrapping.opening, callerSql, wrapping.closing, std::string(kWhereMarker),
                   std::string(kOrderByMarker)};
    // A blank or all-space order field adds no sort line, but the ORDER BY marker is still there
    // for replaceSort to find.
    const std::string_view order = trimmed(orderField);
    if (!order.empty()) {
        lines.push_back("ORDER BY " + quotedColumn(order));
    }
    return lines;
}

int lastLineContaining(const SqlLines& lines, std::string_view marker) {
    return lastLineWithMarker(lines, marker);
}

void replaceSearchCondition(SqlLines& lines, const SqlLines& condition) {
    const int where = lastLineContaining(lines, kWhereMarker);
    const int orderBy = lastLineContaining(lines, kOrderByMarker);
    // Both markers missing gives where = -1 and throws; ORDER BY must not come before WHERE.
    if (where < 0 || orderBy < where) {
        throw std::logic_error("search statement without its section markers");
    }
    lines.erase(lines.begin() + where, lines.begin() + orderBy);
    SqlLines section{std::string(kWhereMarker)};
    section.insert(section.end(), condition.begin(), condition.end());
    lines.insert(lines.begin() + where, section.begin(), section.end());
}

void replaceSort(SqlLines& lines, std::string_view fieldName) {
    const int orderBy = lastLineContaining(lines, kOrderByMarker);
    if (orderBy < 0) {
        throw std::logic_error("search statement without its sort marker");
    }
    // Everything from the marker to the end goes, so a previous sort of any form is replaced.
    lines.erase(lines.begin() + orderBy, lines.end());
    lines.emplace_back(kOrderByMarker);
    lines.push_back("ORDER BY " + quotedColumn(fieldName));
}

}  // namespace zentro::framework::pesquisa
