#pragma once

#include <string_view>

namespace zentro::db {
class Database;
}

namespace zentro::integrations {

// Stores the barcode the service issued for a weighed carcass: the answer's "msg" is
// itself a JSON object (dt_abate, cod_barra, nr_sequencial, nr_lote_abate, tipo_selo,
// pesoVivo, pesoCarcaca, pesoPagadoria, nr_lado). A missing member other than
// pesoCarcaca (stored as 0), or a failed insert, raises.
void GravaCodigoBarras(db::Database& database, std::string_view resposta,
                       long long idCarcacaPesagem);

}  // namespace zentro::integrations
