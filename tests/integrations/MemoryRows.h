#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Query.h"

namespace zentro::integrations::testing {

struct Column {
    std::string name;
    db::FieldType type;
};

// An in-memory dataset of those columns holding those rows, positioned on the first.
inline std::unique_ptr<db::Query> memoryRows(const std::vector<Column>& columns,
                                             const std::vector<std::vector<db::Value>>& rows) {
    auto table = std::make_unique<db::Query>();
    for (const auto& column : columns) {
        table->declareField(column.name, column.type);
    }
    table->open();
    for (const auto& row : rows) {
        table->append();
        for (std::size_t i = 0; i < row.size(); ++i) {
            table->field(i).setValue(row[i]);
        }
        table->post();
    }
    table->first();
    return table;
}

}  // namespace zentro::integrations::testing
