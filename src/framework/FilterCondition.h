#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SqlSections.h"
#include "platform/db/Field.h"

namespace zentro::framework {

// One row of the filter criteria, as the user wrote it.
struct CriteriaRow {
    std::string conector;  // "E" or "OU"; ignored on the first row
    std::string campo;     // a field of the main query
    std::string operador;  // "IGUAL", "ENTRE", ...
    std::string valor1;
    std::string valor2;
};

// The operators offered to the user, in the order the list shows them.
const std::vector<std::string>& filterOperators();

// Answers the field of the main query by name (any case); throws the dataset's
// field-not-found error for a name the query does not have.
using FieldLookup = std::function<db::FieldDef(std::string_view name)>;

// A typed value as a literal of the field's type: text quoted with its quotes doubled,
// a "dd/mm/yyyy" date written from the parsed date through TO_DATE, any other type a
// plain number. Throws FilterError: kInvalidDateText for a date that is not one,
// kInvalidCriterionText for a number that is not one.
std::string filterLiteral(std::string_view value, db::FieldType type);

// The condition line of one criteria row.
std::string conditionLine(const CriteriaRow& row, bool first, const FieldLookup& fields);

// The filter section of the rows: the WHERE marker, "WHERE " and one condition line
// per row; nothing when there are no rows.
SqlLines filterSection(const std::vector<CriteriaRow>& rows, const FieldLookup& fields);

}  // namespace zentro::framework
