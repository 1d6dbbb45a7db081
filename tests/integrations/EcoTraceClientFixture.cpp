#include "EcoTraceClientFixture.h"

namespace zentro::integrations::testing {

EcoTraceClientTest::EcoTraceClientTest() {
    fakes.start({"ecotrace"});
    world.registerApi(service().url());
    client = std::make_unique<TFMXEcoTrace>(runner, [] { return kNow; });
    client->setDataBaseNameLog(&world.database());
    client->setCodigoEmpresaAutenticacao(EcoTraceWorld::kEmpresa);
}

long long EcoTraceClientTest::addResource(const std::string& name) {
    return world.addResource(name, service().url() + "/Ecotrace/" + name);
}

std::vector<fakes::RecordedRequest> EcoTraceClientTest::requestsTo(const std::string& path) {
    std::vector<fakes::RecordedRequest> found;
    for (const auto& request : fakes.log().of("ecotrace")) {
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

std::vector<std::pair<std::string, std::string>> EcoTraceClientTest::logSummary() {
    std::vector<std::pair<std::string, std::string>> summary;
    for (const auto& row : world.logRows()) {
        summary.emplace_back(row[4].second.asText(), row[7].second.asText());
    }
    return summary;
}

}  // namespace zentro::integrations::testing
