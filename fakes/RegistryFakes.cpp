/*
 * Ties the fake services to a database's integration registry. For each known service it reads the
 * registry URLs of that service's APIs, starts the fake on the port the first URL names (or on any
 * port), and rewrites the registry rows to the fake's address when the port was not taken from
 * them. Services listed to refuse get a standing refusal script, and the ready line lists every
 * service with its port.
 */
#include "fakes/RegistryFakes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "fakes/ServiceRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace zentro::fakes {

namespace {

// The registry's URL of each API the service stands for, by API name.
std::map<std::string, std::string> registryUrls(db::Database& database,
                                                const std::vector<std::string>& apis) {
    std::map<std::string, std::string> urls;
    for (const auto& api : apis) {
        db::Query query(database);
        query.setText("SELECT URL FROM ZENTRO_MAT.INTEGRACAO_API WHERE NOME = :NOME");
        query.param("NOME") = api;
        query.open();
        // APIs with no row or a null URL are left out, so a service the registry does not name
        // gets an empty map.
        if (!query.isEmpty() && !query.field("URL").isNull()) {
            urls[api] = query.field("URL").asText();
        }
    }
    return urls;
}

// scheme://host:port, the part of a URL a fake replaces.
std::string urlBase(const std::string& url) {
    const auto host = url.find("://");
    const auto path = url.find('/', host == std::string::npos ? 0 : host + 3);
    return url.substr(0, path);
}

// Points the service's API rows, and the resource rows that hold whole addresses, at `url`.
void pointAt(db::Database& database, const std::map<std::string, std::string>& urls,
             const std::string& url) {
    for (const auto& [api, old] : urls) {
        // REPLACE swaps only the old base inside each URL, so any path after it is kept.
        const db::Bindings values{{"OLD", urlBase(old)}, {"NEW", url}, {"NOME", api}};
        database.execute(
            "UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = REPLACE(URL, :OLD, :NEW) WHERE NOME = "
            ":NOME",
            values);
        database.execute(
            "UPDATE ZENTRO_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = "
            "REPLACE(STORED_PROCEDURE, :OLD, :NEW) WHERE ID_INTEGRACAO_API IN "
            "(SELECT ID_INTEGRACAO_API FROM ZENTRO_MAT.INTEGRACAO_API WHERE NOME = :NOME)",
            values);
    }
}

}  // namespace

int urlPort(const std::string& url) {
    const std::string base = urlBase(url);
    const auto colon = base.rfind(':');
    if (colon == std::string::npos || colon + 1 >= base.size() ||
        base.find_first_not_of("0123456789", colon + 1) != std::string::npos ||
        base.size() - colon > 6) {
        return 0;
    }
    const int port = std::stoi(base.substr(colon + 1));
    return port <= 65535 ? port : 0;
}

std::string startForRegistry(FakeServices& fakes, db::Database& database,
                             const RegistrySetup& setup) {
    const auto known = knownServices();
    // Refuse names are checked before anything starts, so a wrong name leaves no server running.
    for (const auto& name : setup.refuse) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw std::invalid_argument("no fake service is called '" + name + "'");
        }
    }
    if (!setup.record.empty()) {
        fakes.log().writeTo(setup.record);
    }
    std::string ready = "fakes ready:";
    for (const auto& name : known) {
        const auto urls = registryUrls(database, makeAnswers(name)->registryApis());
        int port = 0;
        if (!setup.anyPorts && !urls.empty()) {
            // Takes the first API in name order; a URL without a port gives 0, and so a free port.
            port = urlPort(urls.begin()->second);
        }
        fakes.start({name}, {{name, port}});
        FakeServer& server = fakes.server(name);
        if (setup.anyPorts || port == 0) {
            pointAt(database, urls, server.url());
        }
        if (std::find(setup.refuse.begin(), setup.refuse.end(), name) != setup.refuse.end()) {
            server.scriptAlways(Script::refuse("Recusado pelo serviço simulado (" + name + ")"));
        }
        ready += " " + name + "=" + std::to_string(server.port());
    }
    return ready;
}

}  // namespace zentro::fakes
