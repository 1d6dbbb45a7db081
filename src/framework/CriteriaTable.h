#pragma once

#include <vector>

#include "framework/FilterCondition.h"
#include "platform/db/DataSet.h"

namespace zentro::framework {

// The criteria table's columns: CONECTOR (2), CAMPO (30), OPERADOR (15), VALOR1 (40),
// VALOR2 (40), all text. Declares them on a closed in-memory dataset.
void declareCriteriaFields(db::DataSet& table);

// Empties `to` (closing and reopening it) and appends every row of `from` in order, the
// five values copied by position. A closed `from` counts as empty.
void copyCriteria(db::DataSet& from, db::DataSet& to);

// The rows of the table, first to last; the cursor ends on the first row.
std::vector<CriteriaRow> criteriaRows(db::DataSet& table);

}  // namespace zentro::framework
