#include "closing_services_fixture.h"

namespace zentro::schedule::testing {

ClosingServices::ClosingServices(ScheduleWorld& world) : world_(world) {
    world_.addCompany({.code = 1});
    world_.exec(
        "UPDATE ZENTRO_FIS.EMPRESA SET CGC = '12.345.678/0001-90' WHERE CODIGO_EMPRESA = 1");
    world_.exec(
        "UPDATE ZENTRO_PCP.LINHA_PRODUCAO SET UTILIZA_INTEG_API_CORVANE = 1,"
        " MODO_OPERACAO_INTEGRACAO = 0 WHERE ID_LINHA_PRODUCAO = 10");
    // Must come before the inserts below, which read corvane().url() and ecotrace().url().
    fakes_.start({"corvane", "ecotrace"});
    world_.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 1},
                                                {"NOME", "CORVANEAPI"},
                                                {"URL", corvane().url()},
                                                {"USUARIO", "integrador"},
                                                {"SENHA", "segredo-corvane"}});
    // The maker's resource stores only the path. The traceability resource below stores its fake's
    // full URL followed by the path.
    world_.insert("ZENTRO_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", 11},
                                                    {"ID_INTEGRACAO_API", 1},
                                                    {"NOME_RECURSO", "EscalaAbate"},
                                                    {"STORED_PROCEDURE", kCaminhoEscala}});
    world_.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 2},
                                                {"NOME", "ECOTRACE"},
                                                {"URL", ecotrace().url()},
                                                {"USUARIO", "conta@zentro.com.br"},
                                                {"SENHA", "segredo-ecotrace"}});
    world_.insert("ZENTRO_MAT.INTEGRACAO_RECURSO",
                  {{"ID_INTEGRACAO_RECURSO", 21},
                   {"ID_INTEGRACAO_API", 2},
                   {"NOME_RECURSO", "EscalaAbate"},
                   {"STORED_PROCEDURE", ecotrace().url() + kCaminhoEcoTrace}});
    // Sequence n gives the order integration id 5000+n, lot sequence and number n, and an
    // allocation of 10·n, so lot 1 gets 10 and lot 2 gets 20.
    for (long long sequencia : {1, 2}) {
        const long long order = world_.addOrder({.company = 1, .line = 10});
        world_.exec("UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_COMPRA_INTEGRACAO = " +
                    std::to_string(5000 + sequencia) +
                    " WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(order));
        lots.push_back(
            world_.addLot({.order = order, .sequencia = sequencia, .numeroLote = sequencia}));
        world_.allocate(lots.back(), kBoi, 10 * sequencia);
    }
}

// Walks the service's log in recorded order and keeps exact path matches only. It returns an empty
// vector when nothing matched.
std::vector<fakes::RecordedRequest> ClosingServices::requests(const std::string& service,
                                                              const std::string& path) {
    std::vector<fakes::RecordedRequest> found;
    for (const auto& request : fakes_.log().of(service)) {
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

// Counts every lot in the table that has a closing date, not only the fixture's two, so lots a
// test adds also count.
long long ClosingServices::closedLots() {
    return world_
        .scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA_FECHAMENTO IS NOT NULL")
        .asInteger();
}

// Counts every row of the named ZENTRO_MAT table, whatever its SITUACAO.
long long ClosingServices::logRows(const std::string& table) {
    return world_.scalar("SELECT COUNT(*) FROM ZENTRO_MAT." + table).asInteger();
}

}  // namespace zentro::schedule::testing
