/*
 * Turns a data set into a JSON array with one object per row. Field names are lower-cased once,
 * before the rows. The cursor then walks from the first row to eof, and memberValue turns each
 * non-null field of a supported type into a member. ordered_json keeps members in field order.
 */
#include "integrations/DataSetParaJSON.h"

#include <algorithm>
#include <cctype>

namespace zentro::integrations {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The member for one field, or nothing when the field is left out.
std::optional<nlohmann::ordered_json> memberValue(const db::Field& field) {
    // A null field gives no member at all, not a JSON null, so readers must treat an absent member
    // as null.
    if (field.isNull()) {
        return std::nullopt;
    }
    switch (field.type()) {
        case db::FieldType::Text:
            return nlohmann::ordered_json(field.asText());
        case db::FieldType::Float:
            return nlohmann::ordered_json(field.asFloat());
        case db::FieldType::Integer:
            return nlohmann::ordered_json(field.asInteger());
        case db::FieldType::DateTime:
            return nlohmann::ordered_json(dataJson(field.asDateTime()));
        // Any and Binary fields are dropped just like nulls.
        case db::FieldType::Any:
        case db::FieldType::Binary:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string dataJson(const db::DateTime& value) {
    return value.toIso();
}

nlohmann::ordered_json DataSetParaJSONArray(db::DataSet& query) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    const std::size_t fieldCount = query.fieldCount();
    std::vector<std::string> names;
    names.reserve(fieldCount);
    for (std::size_t i = 0; i < fieldCount; ++i) {
        // Two fields whose names differ only in case share one key; in each row the later non-null
        // field overwrites the earlier.
        names.push_back(lowerCase(query.fieldDef(i).name));
    }
    // This walk moves the caller's cursor and leaves it at eof.
    for (query.first(); !query.eof(); query.next()) {
        nlohmann::ordered_json row = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < fieldCount; ++i) {
            if (auto value = memberValue(query.field(i))) {
                row[names[i]] = std::move(*value);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zentro::integrations
