/*
 * Helpers around the in-memory criteria table: declaring its five text columns, copying it row by
 * row, and reading it into CriteriaRow values for filterSection. Copying and reading walk the
 * cursor over the dataset.
 */
#include "framework/CriteriaTable.h"

namespace zentro::framework {

void declareCriteriaFields(db::DataSet& table) {
    table.declareField("CONECTOR", db::FieldType::Text, 2);
    table.declareField("CAMPO", db::FieldType::Text, 30);
    table.declareField("OPERADOR", db::FieldType::Text, 15);
    table.declareField("VALOR1", db::FieldType::Text, 40);
    table.declareField("VALOR2", db::FieldType::Text, 40);
}

void copyCriteria(db::DataSet& from, db::DataSet& to) {
    to.close();
    to.open();
    if (!from.active()) {
        return;
    }
    for (from.first(); !from.eof(); from.next()) {
        to.append();
        // By position up to the smaller field count; fields beyond it in `to` stay unset.
        for (std::size_t i = 0; i < from.fieldCount() && i < to.fieldCount(); ++i) {
            to.field(i).setValue(from.field(i).value());
        }
        to.post();
    }
}

std::vector<CriteriaRow> criteriaRows(db::DataSet& table) {
    std::vector<CriteriaRow> rows;
    if (!table.active()) {
        return rows;
    }
    for (table.first(); !table.eof(); table.next()) {
        rows.push_back({table.field("CONECTOR").asText(), table.field("CAMPO").asText(),
                        table.field("OPERADOR").asText(), table.field("VALOR1").asText(),
                        table.field("VALOR2").asText()});
    }
    // Walking left the cursor past the last row; this puts it back on the first.
    table.first();
    return rows;
}

}  // namespace zentro::framework
