/*
 * Answers the monitoring fake's requests. The script picks a refusal shape, which differs for the
 * token path, and an accepted request is routed by path and method to a reply with a fixed shape.
 * Every reply is HTTP 200 JSON, so a refusal shows only in the body. Two atomic counters number
 * the tokens and the inserted rows across the server's threads.
 */
#include "fakes/niceplanet/NicePlanetAnswers.h"

#include <nlohmann/json.hpp>

namespace zentro::fakes {
namespace {

using json = nlohmann::ordered_json;

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The last element of a path such as /api/solicitacao/1000.
std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    // A path without '/' comes back whole, and one that ends in '/' gives an empty string.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FakeReply jsonReply(const json& body) {
    return {200, "application/json", body.dump()};
}

}  // namespace

std::vector<std::string> NicePlanetAnswers::registryApis() const {
    return {"SMGEO", "SMGEO DOCUMENTOS"};
}

FakeReply NicePlanetAnswers::answer(const RecordedRequest& request, const Script& script) const {
    const bool token = request.path == "/api/autenticacao";
    switch (script.behaviour) {
        case Behaviour::Refuse:
            return token ? jsonReply({{"message", script.message}})
                         : jsonReply({{"error", true}, {"message", script.message}});
        case Behaviour::RefuseWithoutMessage:
            return token ? jsonReply(json::object()) : jsonReply({{"error", true}});
        default:
            return accept(request, script.message);
    }
}

FakeReply NicePlanetAnswers::accept(const RecordedRequest& request,
                                    const std::string& message) const {
    const std::string& path = request.path;
    if (path == "/api/autenticacao") {
        // The first token issued is "token-1".
        return jsonReply({{"X-Token", "token-" + std::to_string(++tokens_)}});
    }
    // This exact-path POST and the catch-all at the end share inserts_, so the first row inserted
    // gets 1001 and the numbers interleave between the two.
    if (path == "/api/solicitacao" && request.method == "POST") {
        return jsonReply({{"error", false},
                          {"insert_id", ++inserts_},
                          {"status_solicitacao", "0"},
                          {"status", message.empty() ? "Solicitação registrada" : message},
                          {"data_solicitacao", "2026-12-15 08:00:00"},
                          {"data_conclusao", ""}});
    }
    // Any request under "/api/solicitacao/" gets the same answered request, whatever its id or
    // method.
    if (startsWith(path, "/api/solicitacao/")) {
        return jsonReply(json::array({{{"status", "Respondida"},
                                       {"status_solicitacao", "2"},
                                       {"parecer", ""},
                                       {"data_conclusao", "2026-12-15 09:30:00"}}}));
    }
    if (startsWith(path, "/api/monitoramento/")) {
        // For "/api/monitoramento/77" the id is "77", which gives "TAC-77" in the reply.
        const std::string id = lastSegment(path);
        return jsonReply(
            json::array({{{"id", "TAC-" + id},
                          {"situacao", "1"},
                          {"biomas", "Cerrado"},
                          {"status", "Liberado"},
                          {"parecer", "Sem restrições"},
                          {"data_monitoramento", "2026-12-15 09:30:00"},
                          {"PDF", "https:\\/\\/monitoramento.local\\/" + id + ".pdf"}}}));
    }
    if (path == "/api/pecuarista/busca" || path == "/api/propriedade/busca") {
        return jsonReply(json::array({{{"id", "501"}, {"status", "Ativo"}}}));
    }
    // Only GET is answered with a link row, and "propriedade" echoes the last path segment.
    if (startsWith(path, "/api/vinculo/") && request.method == "GET") {
        return jsonReply(json::array(
            {{{"propriedade", lastSegment(path)}, {"pecuarista", "501"}, {"status", "Ativo"}}}));
    }
    // Only paths not matched above reach this point: a PUT gets a bare success and any other
    // method gets a new insert_id.
    if (request.method == "PUT") {
        return jsonReply({{"error", false}});
    }
    return jsonReply({{"error", false}, {"insert_id", ++inserts_}});
}

}  // namespace zentro::fakes
