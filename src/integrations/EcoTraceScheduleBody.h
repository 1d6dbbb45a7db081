#pragma once

#include <string>

namespace zentro::db {
class DataSet;
}

namespace zentro::integrations {

// The schedule as the traceability service takes it: one JSON array with one object
// per lot (from the first), each followed by its producer invoices as "notas_fiscais"
// ([] when it has none). `notas` must follow the current lot of `lotes`. Empty text
// when there is no lot.
std::string MontaJSONEscalaAbate(db::DataSet& lotes, db::DataSet& notas);

}  // namespace zentro::integrations
