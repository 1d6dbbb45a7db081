#include "integrations/EcoTraceScheduleBody.h"

#include "integrations/EcoTraceMappings.h"
#include "integrations/JSONTextWriter.h"
#include "integrations/UDeDadosParaJSON.h"
#include "platform/db/DataSet.h"

namespace zentro::integrations {

std::string MontaJSONEscalaAbate(db::DataSet& lotes, db::DataSet& notas) {
    if (!lotes.active() || lotes.isEmpty()) {
        return {};
    }
    // Written straight into the text: a busy day's body is megabytes, and a tree of it
    // first would cost more than the text itself.
    JSONTextWriter escrita;
    escrita.beginArray();
    const TColunasMapeadas colunas(lotes, MapaEscalaAbate());
    for (lotes.first(); !lotes.eof(); lotes.next()) {
        escrita.beginObject();
        colunas.escreveMembros(lotes, escrita);
        escrita.key("notas_fiscais");
        EscreveRegistrosJSON(notas, MapaNotaFiscal(), escrita);
        escrita.endObject();
        if (lotes.recNo() == 1) {
            // Lots are alike in size: room for all of them at once.
            escrita.reserve(escrita.size() * (lotes.recordCount() + 1) * 5 / 4);
        }
    }
    escrita.endArray();
    return escrita.take();
}

}  // namespace zentro::integrations
