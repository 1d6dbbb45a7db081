#include "NicePlanetWorld.h"

#include "suite/SuiteDriver.h"
#include "suite/demo/DemoServices.h"

namespace zentro::integrations::testing {

NicePlanetWorld::NicePlanetWorld()
    : database_("Data_Base", std::make_shared<suite::SuiteDriver>()) {
    database_.adoptHandle(connection_.handle());
    fakes_.start({"niceplanet"});
    exec(
        "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC)"
        " VALUES (1, 'Frigorífico Zentro', '12.345.678/0001-90')");
    exec(
        "INSERT INTO ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA,"
        " UTILIZA_INTEGRACAO_NICEPLANET, NICEPLANET_CODIGO_UNIDADE, NICEPLANET_ID_API)"
        " VALUES (1, 1, 'UN-01', " +
        std::to_string(kApi) + ")");
    exec(
        "INSERT INTO ZENTRO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA,"
        " DOMINIO) VALUES (" +
        std::to_string(kApi) + ", 'SMGEO', '" + fake().url() +
        "', 'conta@zentro.com.br', 'senha-secreta', 'zentro')");
    long long id = 100;
    std::vector<suite::demo_services::Resource> resources(
        std::begin(suite::demo_services::kNicePlanetResources),
        std::end(suite::demo_services::kNicePlanetResources));
    resources.insert(resources.end(),
                     std::begin(suite::demo_services::kNicePlanetDocumentResources),
                     std::end(suite::demo_services::kNicePlanetDocumentResources));
    for (const auto& resource : resources) {
        exec(
            "INSERT INTO ZENTRO_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO,"
            " ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (" +
            std::to_string(++id) + ", " + std::to_string(kApi) + ", '" +
            std::string(resource.name) + "', '" + std::string(resource.path) + "')");
    }
}

NicePlanetWorld::~NicePlanetWorld() {
    database_.close();
}

void NicePlanetWorld::exec(const std::string& sql) {
    database_.execute(sql);
}

db::Value NicePlanetWorld::scalar(const std::string& sql) {
    db::Query query(database_);
    query.setText(sql);
    query.open();
    return query.isEmpty() ? db::Value() : query.field(std::size_t{0}).value();
}

namespace {
std::string orNull(const std::string& text) {
    return text.empty() ? "NULL" : "'" + text + "'";
}
}  // namespace

void NicePlanetWorld::producer(long long entity, const std::string& serviceId) {
    exec("INSERT INTO ZENTRO_PEC.PECUARISTA (ID_ENTIDADE, ID_INTEGRACAO, CPF_CNPJ) VALUES (" +
         std::to_string(entity) + ", " + orNull(serviceId) + ", '12345678901')");
}

void NicePlanetWorld::farm(long long farm, long long entity, const std::string& car,
                           const std::string& serviceId) {
    exec(
        "INSERT INTO ZENTRO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE,"
        " NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO, ID_INTEGRACAO_VINCULO) VALUES (" +
        std::to_string(farm) + ", 'Fazenda " + std::to_string(farm) + "', " +
        std::to_string(entity) + ", " + orNull(car) + ", " + orNull(serviceId) + ", '77')");
}

void NicePlanetWorld::order(long long order, long long farm, long long owner,
                            long long receptionFarm) {
    exec(
        "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
        " ID_LINHA_PRODUCAO, ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL,"
        " ID_PROPRIEDADE_RURAL_RECEB, PRIORIDADE_SOLICITACAO) VALUES (" +
        std::to_string(order) + ", 1, 1, " + std::to_string(owner) + ", " + std::to_string(farm) +
        ", " + std::to_string(receptionFarm) + ", 2)");
}

std::vector<NicePlanetWorld::LogRow> NicePlanetWorld::logRows() {
    db::Query query(database_);
    query.setText(
        "SELECT IDENTIFICADOR, NVL(CHAVE_CARACTER, CHAVE) CHAVE, SITUACAO, JSON_ENVIO,"
        " JSON_RETORNO, MENSAGEM_RETORNO FROM ZENTRO_MAT.INTEGRACAO_LOG ORDER BY "
        "ID_INTEGRACAO_LOG");
    query.open();
    std::vector<LogRow> rows;
    auto text = [&](std::size_t i) {
        const db::Value v = query.field(i).value();
        return v.isNull() ? std::string() : v.asText();
    };
    for (query.first(); !query.eof(); query.next()) {
        rows.push_back({text(0), text(1), text(2), text(3), text(4), text(5)});
    }
    return rows;
}

}  // namespace zentro::integrations::testing
