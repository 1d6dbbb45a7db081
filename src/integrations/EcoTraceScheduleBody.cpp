#include "integrations/EcoTraceScheduleBody.h"

#include "integrations/EcoTraceMappings.h"
#include "integrations/FMXUtils.h"
#include "platform/db/DataSet.h"

namespace zentro::integrations {

std::string MontaJSONEscalaAbate(db::DataSet& lotes, db::DataSet& notas) {
    if (!lotes.active() || lotes.isEmpty()) {
        return {};
    }
    nlohmann::ordered_json escala = nlohmann::ordered_json::array();
    escala.get_ref<nlohmann::ordered_json::array_t&>().reserve(lotes.recordCount());
    const TColunasMapeadas colunas(lotes, MapaEscalaAbate());
    for (lotes.first(); !lotes.eof(); lotes.next()) {
        auto lote = colunas.objeto(lotes);
        lote.get_ref<nlohmann::ordered_json::object_t&>().emplace_back(
            "notas_fiscais", RegistrosParaArrayJSON(notas, MapaNotaFiscal()));
        escala.push_back(std::move(lote));
    }
    return TFMXUtils::JSONTexto(escala);
}

}  // namespace zentro::integrations
