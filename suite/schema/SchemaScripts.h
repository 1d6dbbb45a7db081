#pragma once

#include <span>
#include <string_view>

namespace zentro::suite {

// The DDL of one database of the stand-in: "main" (DUAL, ALL_USERS) or a suite schema
// (ZENTRO, ZENTRO_PEC, ...). Every statement names its schema, so a script runs on a
// connection where that schema is attached.
struct SchemaScript {
    std::string_view schema;
    std::string_view sql;
};

// The scripts of suite/schema/*.sql, "main" first.
std::span<const SchemaScript> schemaScripts();

}  // namespace zentro::suite
