// ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL: the accounting records what it could not
// post in INCONSISTENCIA_CONTABIL_PENDENTE while it runs; after a failed accounting
// the pending findings are written to INCONSISTENCIA_CONTABILIZACAO for the user.
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

SqlValue gravaInconsistencia(RoutineCall& call) {
    Statement(call.db,
              "INSERT INTO ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"
              " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
              " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
              " FROM ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"
              " ORDER BY ID_INCONSISTENCIA_PENDENTE")
        .run();
    return {};
}

SqlValue zeraInconsistencia(RoutineCall& call) {
    Statement(call.db, "DELETE FROM ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE").run();
    return {};
}

}  // namespace

const std::vector<RoutineDefinition>& inconsistencyRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", false, true},
         0,
         gravaInconsistencia},
        {{"ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", false, true},
         0,
         zeraInconsistencia},
    };
    return list;
}

}  // namespace zentro::suite::routines
