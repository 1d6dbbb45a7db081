#include "schedule/ExportacaoEscala.h"

#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace zentro::schedule {

ExportacaoEscala::ExportacaoEscala(db::Database& database, ui::DialogService& dialogs)
    : database_(database), dialogs_(dialogs) {}

bool ExportacaoEscala::executar(const db::DateTime& data, long long empresa,
                                const QString& dataTexto) {
    if (!dialogs_.confirm(
            QStringLiteral("Deseja exportar a escala de abate de %1 ?").arg(dataTexto))) {
        return false;
    }
    db::Query bloco(database_);
    bloco.setSql(
        {"BEGIN ", "  INAC.Exporta_Escala_Abate(:Data_Abate, :Codigo_Empresa); ", " END; "});
    bloco.param("Data_Abate") = data;
    bloco.param("Codigo_Empresa") = empresa;
    bloco.exec();
    return true;
}

}  // namespace zentro::schedule
