// Moves every sequence of the stand-in past the keys the demo wrote, so the next key
// the module asks for is free. A sequence SQ_<TABLE> feeds the key ID_<TABLE> of the
// table of that name in its schema.
#include <algorithm>
#include <cctype>
#include <string>

#include "suite/SuiteDatabase.h"
#include "suite/demo/DemoContext.h"

namespace zentro::suite::demo {
namespace {

// Names go into the statements below as identifiers, so only plain ones are taken.
bool plainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isupper(c) || std::isdigit(c) || c == '_';
    });
}

bool hasKeyColumn(DemoWriter& out, const std::string& schema, const std::string& table) {
    const auto columns =
        out.texts("SELECT name FROM pragma_table_info('" + table + "', '" + schema + "')");
    for (const auto& column : columns) {
        if (column == "ID_" + table) {
            return true;
        }
    }
    return false;
}

}  // namespace

void advanceSequences(DemoWriter& out) {
    for (const auto schemaName : suiteSchemas()) {
        const std::string schema(schemaName);
        for (const auto& sequence :
             out.texts("SELECT SEQUENCE_NAME FROM " + schema + ".ORACLE_SEQUENCES")) {
            if (sequence.rfind("SQ_", 0) != 0) {
                continue;
            }
            const std::string table = sequence.substr(3);
            if (!plainName(table) || !hasKeyColumn(out, schema, table)) {
                continue;
            }
            out.execute("UPDATE " + schema +
                            ".ORACLE_SEQUENCES SET LAST_ISSUED = MAX(LAST_ISSUED,"
                            " (SELECT COALESCE(MAX(ID_" +
                            table + "), 0) FROM " + schema + "." + table +
                            ")) WHERE SEQUENCE_NAME = ?1",
                        {sequence});
        }
    }
}

}  // namespace zentro::suite::demo
