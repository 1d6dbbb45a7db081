// The integration registry: the three outside services, all on loopback where the
// demo's fake services listen.
#include <span>
#include <string>

#include "suite/demo/DemoContext.h"
#include "suite/demo/DemoServices.h"

namespace zentro::suite::demo {
namespace {

namespace services = demo_services;

std::string loopback(std::uint16_t port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// domain and main are passed as Cells, so an empty {} writes a default Cell for either column.
void writeApi(DemoContext& c, Key id, std::string_view name, const std::string& url,
              std::string_view user, std::string_view password, Cell domain, Cell main) {
    c.out.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", id},
                                               {"NOME", name},
                                               {"URL", url},
                                               {"USUARIO", user},
                                               {"SENHA", password},
                                               {"DOMINIO", domain},
                                               {"ID_INTEGRACAO_API_PRINCIPAL", main}});
}

// Each resource row takes a fresh key. The stored procedure column joins prefix and path, so an
// empty prefix leaves the path alone.
void writeResource(DemoContext& c, Key api, const services::Resource& resource,
                   const std::string& prefix = {}) {
    c.out.insert("ZENTRO_MAT.INTEGRACAO_RECURSO",
                 {{"ID_INTEGRACAO_RECURSO", c.keys.next("INTEGRACAO_RECURSO", 1)},
                  {"ID_INTEGRACAO_API", api},
                  {"NOME_RECURSO", resource.name},
                  {"STORED_PROCEDURE", prefix + std::string(resource.path)}});
}

void writeResources(DemoContext& c, Key api, std::span<const services::Resource> resources,
                    const std::string& prefix = {}) {
    for (const auto& resource : resources) {
        writeResource(c, api, resource, prefix);
    }
}

}  // namespace

// Four API rows are written, each followed by its resources. Every base address comes from the
// configured ports.
void writeIntegrationRegistry(DemoContext& c) {
    const auto& ports = c.options.ports;
    writeApi(c, kCorvaneApiId, services::kCorvaneApi, loopback(ports.corvane),
             services::kCorvaneUser, services::kCorvanePassword, {}, {});
    writeResources(c, kCorvaneApiId, services::kCorvaneResources);

    // Its posting transport sends to the resource's address as it stands, so those
    // rows hold whole addresses; the sequence query appends its path to the base.
    const std::string ecotrace = loopback(ports.ecotrace);
    writeApi(c, kEcotraceApiId, services::kEcotraceApi, ecotrace, services::kEcotraceUser,
             services::kEcotracePassword, {}, {});
    writeResources(c, kEcotraceApiId, services::kEcotraceResources, ecotrace);
    writeResource(c, kEcotraceApiId, services::kEcotraceSequenceResource);

    const std::string nicePlanet = loopback(ports.nicePlanet);
    writeApi(c, kNicePlanetApiId, services::kNicePlanetApi, nicePlanet, services::kNicePlanetUser,
             services::kNicePlanetPassword, services::kNicePlanetDomain, {});
    writeResources(c, kNicePlanetApiId, services::kNicePlanetResources);
    // The documents API reuses the third API's base address and credentials. Its last column names
    // the third API's id as its main API.
    writeApi(c, kNicePlanetDocumentsApiId, services::kNicePlanetDocumentsApi, nicePlanet,
             services::kNicePlanetUser, services::kNicePlanetPassword, services::kNicePlanetDomain,
             kNicePlanetApiId);
    writeResources(c, kNicePlanetDocumentsApiId, services::kNicePlanetDocumentResources);
}

}  // namespace zentro::suite::demo
