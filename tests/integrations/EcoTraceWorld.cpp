#include "EcoTraceWorld.h"

#include <stdexcept>

#include "platform/db/Query.h"
#include "suite/SuiteDriver.h"

namespace zentro::integrations::testing {

EcoTraceWorld::EcoTraceWorld() : database_("Data_Base", std::make_shared<suite::SuiteDriver>()) {
    database_.adoptHandle(connection_.handle());
    insert("ZENTRO_FIS.EMPRESA", {{"CODIGO_EMPRESA", kEmpresa},
                                  {"RAZAO_SOCIAL", "Frigorífico Zentro"},
                                  {"CGC", kCnpjFormatado}});
}

EcoTraceWorld::~EcoTraceWorld() {
    database_.close();
}

void EcoTraceWorld::exec(const std::string& sql) {
    database_.execute(sql);
}

void EcoTraceWorld::insert(const std::string& table, const Columns& columns) {
    std::string names;
    std::string marks;
    db::Bindings values;
    for (const auto& [name, value] : columns) {
        names += (names.empty() ? "" : ", ") + name;
        marks += (marks.empty() ? ":" : ", :") + name;
        values.emplace_back(name, value);
    }
    database_.execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values);
}

db::Value EcoTraceWorld::scalar(const std::string& sql) {
    db::Query query(database_);
    query.setText(sql);
    query.open();
    return query.isEmpty() ? db::Value() : query.field(std::size_t{0}).value();
}

long long EcoTraceWorld::count(const std::string& table) {
    return scalar("SELECT COUNT(*) FROM " + table).asInteger();
}

void EcoTraceWorld::registerApi(const std::string& url, const std::string& name) {
    insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", kApi},
                                         {"NOME", name},
                                         {"URL", url},
                                         {"USUARIO", "conta@zentro.com.br"},
                                         {"SENHA", "segredo"}});
}

long long EcoTraceWorld::addResource(const std::string& name, const std::string& path) {
    const long long id = ++lastResource_;
    insert("ZENTRO_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", id},
                                             {"ID_INTEGRACAO_API", kApi},
                                             {"NOME_RECURSO", name},
                                             {"STORED_PROCEDURE", path}});
    return id;
}

std::vector<Columns> EcoTraceWorld::logRows() {
    db::Query query(database_);
    query.setText(
        "SELECT ID_INTEGRACAO_RECURSO, DATA_HORA, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO,"
        " JSON_RETORNO, MENSAGEM_RETORNO FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE"
        " ORDER BY ID_INTEGRACAO_LOG_ECOTRACE");
    query.open();
    std::vector<Columns> rows;
    for (query.first(); !query.eof(); query.next()) {
        Columns row;
        for (std::size_t i = 0; i < query.fieldCount(); ++i) {
            row.emplace_back(query.fieldDef(i).name, query.field(i).value());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zentro::integrations::testing
