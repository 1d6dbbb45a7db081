/*
 * Checks that a day can be exported and then runs the database block INAC.Exporta_Escala_Abate for
 * it. executar always calls verificaEstado first, which throws an Error naming the first condition
 * that fails. The planner is asked to confirm only after every check passes.
 */
#include "schedule/ExportacaoEscala.h"

#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Error.h"
#include "schedule/EscalaAbateSql.h"

namespace zentro::schedule {
namespace {

// Opens the query and leaves it open; returns true when it gives at least one row.
bool temLinhas(db::Query& query) {
    query.open();
    return !query.isEmpty();
}

}  // namespace

ExportacaoEscala::ExportacaoEscala(db::Database& database, ui::DialogService& dialogs)
    : database_(database), dialogs_(dialogs) {}

void ExportacaoEscala::verificaEstado(const db::DateTime& data, long long empresa,
                                      const QString& dataTexto) {
    // The three checks use the date without its time, while the export block receives the date as
    // it was passed.
    const db::Value dia(data.dateOnly());
    db::Query usuario(database_);
    usuario.setSql(sql::usuario());
    if (!temLinhas(usuario)) {
        throw Error("A exportação da escala não está disponível: o usuário INAC não existe.");
    }
    // An exported day is exported once: its history already holds it.
    db::Query historico(database_);
    historico.setSql(sql::inac());
    historico.param("DATA_ABATE") = dia;
    historico.param("CODIGO_EMPRESA") = empresa;
    if (temLinhas(historico)) {
        throw Error(QStringLiteral("A escala de abate de %1 já foi exportada.")
                        .arg(dataTexto)
                        .toStdString());
    }
    // Any lot of the day in the company counts, whatever its line or state.
    db::Query lotes(database_);
    lotes.setSql({
        "SELECT 1",
        "  FROM ZENTRO_PEC.LOTE_ABATE L, ZENTRO_PEC.ORDEM_COMPRA_GADO O",
        " WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO",
        "   AND L.DATA = :DATA_ABATE",
        "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    });
    lotes.param("DATA_ABATE") = dia;
    lotes.param("CODIGO_EMPRESA") = empresa;
    if (!temLinhas(lotes)) {
        throw Error(QStringLiteral("A escala de abate de %1 não tem lotes para exportar.")
                        .arg(dataTexto)
                        .toStdString());
    }
}

bool ExportacaoEscala::executar(const db::DateTime& data, long long empresa,
                                const QString& dataTexto) {
    verificaEstado(data, empresa, dataTexto);
    if (!dialogs_.confirm(
            QStringLiteral("Deseja exportar a escala de abate de %1 ?").arg(dataTexto))) {
        return false;
    }
    db::Query bloco(database_);
    bloco.setSql(
        {"BEGIN ", "  INAC.Exporta_Escala_Abate(:Data_Abate, :Codigo_Empresa); ", " END; "});
    // No transaction of this class surrounds the block, and a failure it raises is not caught
    // here.
    bloco.param("Data_Abate") = data;
    bloco.param("Codigo_Empresa") = empresa;
    bloco.exec();
    return true;
}

}  // namespace zentro::schedule
