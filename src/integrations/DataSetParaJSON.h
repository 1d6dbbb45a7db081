#pragma once

#include <nlohmann/json.hpp>

#include "platform/db/DataSet.h"

namespace zentro::integrations {

// One JSON object per row, from the first row to the last. Each field in field order
// becomes a member named as the field in lower case: texts as strings, numbers as
// numbers, dates and date-times as "yyyy-mm-dd hh:nn:ss". Null fields, and fields of any
// other type, are left out.
nlohmann::ordered_json DataSetParaJSONArray(db::DataSet& query);

// "yyyy-mm-dd hh:nn:ss", the service's spelling of a date.
std::string dataJson(const db::DateTime& value);

}  // namespace zentro::integrations
