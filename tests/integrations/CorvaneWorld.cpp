#include "CorvaneWorld.h"

#include "platform/db/Query.h"

namespace zentro::integrations::testing {

CorvaneWorld::CorvaneWorld() {
    world_.addCompany({});
    world_.exec(
        "UPDATE ZENTRO_FIS.EMPRESA SET CGC = '12.345.678/0001-90' WHERE CODIGO_EMPRESA = 1");
    lineFlags(1, 0);
    fakes_.start({"corvane"});
    registryAtFake();
}

void CorvaneWorld::registry(const std::string& url) {
    world_.exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_RECURSO");
    world_.exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_API");
    world_.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 1},
                                                {"NOME", "CORVANEAPI"},
                                                {"URL", url},
                                                {"USUARIO", "integrador"},
                                                {"SENHA", kSenha}});
    const std::pair<long long, const char*> resources[] = {{kRecursoEscala, "EscalaAbate"},
                                                           {kRecursoPesagem, "PesagemAbate"},
                                                           {kRecursoRecebimento, "Recebimento"}};
    const char* paths[] = {"/api/v1/escala-abate", "/api/v1/pesagem-abate", "/api/v1/recebimento"};
    for (int i = 0; i < 3; ++i) {
        world_.insert("ZENTRO_MAT.INTEGRACAO_RECURSO",
                      {{"ID_INTEGRACAO_RECURSO", resources[i].first},
                       {"ID_INTEGRACAO_API", 1},
                       {"NOME_RECURSO", resources[i].second},
                       {"STORED_PROCEDURE", paths[i]}});
    }
}

void CorvaneWorld::registryAtFake(const std::string& path) {
    registry(corvane().url() + path);
}

void CorvaneWorld::lineFlags(const db::Value& utiliza, const db::Value& modo) {
    world_.exec("UPDATE ZENTRO_PCP.LINHA_PRODUCAO SET UTILIZA_INTEG_API_CORVANE = " +
                db::describe(utiliza) + ", MODO_OPERACAO_INTEGRACAO = " + db::describe(modo) +
                " WHERE ID_LINHA_PRODUCAO = " + std::to_string(kLinha));
}

long long CorvaneWorld::order(bool integrated) {
    const long long id = world_.addOrder({});
    if (integrated) {
        world_.exec("UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_COMPRA_INTEGRACAO = " +
                    std::to_string(kOrdemIntegracao) +
                    " WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(id));
    }
    return id;
}

long long CorvaneWorld::lot(long long order, long long sequencia) {
    return world_.addLot({order, sequencia, sequencia});
}

std::unique_ptr<tCorvaneApi> CorvaneWorld::client(tCorvaneApi::Opcoes opcoes) {
    return std::make_unique<tCorvaneApi>(database(), runner_, opcoes);
}

std::vector<LogRow> CorvaneWorld::logRows() {
    db::Query rows(database());
    rows.setText(
        "SELECT ID_INTEGRACAO_RECURSO, IDENTIFICADOR, NVL(CHAVE_CARACTER, CHAVE) CHAVE, SITUACAO,"
        " JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_PENDENCIA, ID_CORVANEAPI_CONTINGENCIA"
        " FROM ZENTRO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG");
    rows.declareField("CHAVE", db::FieldType::Text);
    rows.open();
    std::vector<LogRow> all;
    for (rows.first(); !rows.eof(); rows.next()) {
        all.push_back({rows.field(0).asInteger(), rows.field(1).asText(), rows.field(2).asText(),
                       rows.field(3).asText(), rows.field(4).asText(), rows.field(5).asText(),
                       rows.field(6).asText(), rows.field(7).asInteger(),
                       rows.field(8).asInteger()});
    }
    return all;
}

}  // namespace zentro::integrations::testing
