/*
 * Caches each company's logo by company code: the first request reads it and stores the result, a
 * null image included.
 */
#include "schedule/EscalaLogotipos.h"

#include "session/CompanyLookups.h"

namespace zentro::schedule {

QImage LogotiposEscala::logotipo(db::Database& database, long long empresa) {
    const auto lido = lidos_.find(empresa);
    if (lido != lidos_.end()) {
        return lido->second;
    }
    return lidos_[empresa] = session::LogotipoEmpresa(database, empresa);
}

}  // namespace zentro::schedule
