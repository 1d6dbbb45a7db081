#pragma once

#include "platform/db/DateTime.h"
#include "platform/db/Value.h"

namespace zentro::db {
class DataSet;
}

namespace zentro::schedule {

// What the lot detail window reads of the schedule screen that opened it: the company's
// parameter row, the chosen company and line, and the day's highest sequence.
class LoteDetalheTela {
  public:
    virtual ~LoteDetalheTela() = default;
    // The ZENTRO_PEC.PARAMETROS row of the company.
    virtual db::DataSet& parametros() = 0;
    virtual long long codigoEmpresa() = 0;
    // 0 for all lines.
    virtual long long linhaProducao() = 0;
    // The highest sequence of that day on the company and line; null on an empty day.
    virtual db::Value sequenciaDoDia(const db::DateTime& data) = 0;
};

}  // namespace zentro::schedule
