#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/SqlSections.h"

namespace zentro::framework::pesquisa {

using SqlLines = std::vector<std::string>;

// The section markers of a search dialog's statement (the browse screens' own); the
// dialog finds its search condition and its sort again by them.
using framework::kOrderByMarker;
using framework::kWhereMarker;

// The lines the caller's statement is wrapped in, so a condition and a sort on its
// result columns can follow it.
struct Wrapping {
    std::string opening;
    std::string closing;
};
inline const Wrapping kPlainWrapping{"SELECT * FROM (", ")"};
inline const Wrapping kAliasedWrapping{"SELECT T.*  FROM (", ") T "};

// How the typed word meets the column's letters.
enum class LetterCase { Maiuscula, Minuscula, Identico };

// A text as an SQL string literal: in single quotes, each quote inside doubled. The
// typed word can then never end the literal and change the statement.
std::string sqlStringLiteral(std::string_view text);

// A column name as a quoted identifier, each double quote inside doubled.
std::string quotedColumn(std::string_view name);

// The comparison of the search condition for an operator of the list ("Contendo",
// "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>") against the trimmed value,
// always written as a string literal and always ending with a space. Throws
// std::invalid_argument for any other operator.
std::string Predicado(std::string_view operador, std::string_view valor);

// The whole condition line: "WHERE ", the column (turned to upper or lower case as the
// mode says), a space and the comparison against the word in the same case.
std::string searchConditionLine(std::string_view column, std::string_view word,
                                LetterCase letterCase, std::string_view operador);

// The caller's statement wrapped, followed by both markers and, when `orderField` is
// not blank, a sort by that column.
SqlLines wrappedStatement(const std::string& callerSql, const Wrapping& wrapping,
                          std::string_view orderField = {});

// The number of the last line where `marker` stands as a marker (not inside the typed
// word's literal), -1 when none does.
int lastLineContaining(const SqlLines& lines, std::string_view marker);

// Replaces everything from the WHERE marker up to the ORDER BY marker (the previous
// condition and any lines that continue it) by the marker and the given lines. Throws
// std::logic_error when the statement lacks its markers.
void replaceSearchCondition(SqlLines& lines, const SqlLines& condition);

// Replaces the sort section (the ORDER BY marker and every line after it) by the marker
// and an ascending sort by the column. Throws std::logic_error when the marker is missing.
void replaceSort(SqlLines& lines, std::string_view fieldName);

}  // namespace zentro::framework::pesquisa
