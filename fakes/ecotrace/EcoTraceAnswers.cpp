/*
 * Answers the EcoTrace fake's requests by how the path ends: two token resources, a barcode
 * request, a sequence query and any other data resource. Token requests are handled before the
 * data resources' refusals, and accepted data requests echo values read from the URL query. One
 * atomic counter numbers the tokens of both kinds across the server's threads.
 */
#include "fakes/ecotrace/EcoTraceAnswers.h"

#include <map>

#include <nlohmann/json.hpp>

namespace zentro::fakes {
namespace {

using json = nlohmann::ordered_json;

// Writes compact JSON with ensure_ascii off, so non-ASCII text stays raw UTF-8.
FakeReply jsonReply(int status, const json& body) {
    return {status, "application/json", body.dump(-1, ' ', false)};
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Decodes %XX escapes and turns '+' into a space, and a '%' not followed by two hex digits is
// copied as it is: "a%2Cb+c" gives "a,b c" and "50%" stays "50%".
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// Splits on '&' and keeps only pieces that contain '=', and a later duplicate key overwrites an
// earlier one. An empty query gives an empty map, because its one empty piece has no '='.
std::map<std::string, std::string> queryValues(const std::string& query) {
    std::map<std::string, std::string> values;
    std::size_t start = 0;
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        if (equals != std::string::npos) {
            values[percentDecoded(pair.substr(0, equals))] =
                percentDecoded(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return values;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FakeReply EcoTraceAnswers::token(const Script& script, const char* prefix,
                                 const char* refusalMember) const {
    switch (script.behaviour) {
        case Behaviour::Refuse:
            return jsonReply(401, {{refusalMember, script.message}});
        case Behaviour::RefuseWithoutMessage:
            return {401, "application/json", ""};
        default:
            // Both prefixes share tokensIssued_, so a first Autenticacao call gets
            // "ecotrace-token-1" and a get-token call after it gets "ecotrace-ia-token-2".
            return jsonReply(200, {{"token", prefix + std::to_string(++tokensIssued_)}});
    }
}

// The code's details echo the carcass asked for; the weights are the fake's own.
FakeReply EcoTraceAnswers::barcode(const RecordedRequest& request) {
    // A missing parameter reads as an empty string through operator[]. For in_nr_sequencial=12 and
    // in_nr_lado=1, cod_barra is "789121", and a missing in_dt_abate still gives "T00:00:00".
    auto values = queryValues(request.query);
    const std::string sequence = values["in_nr_sequencial"];
    const std::string side = values["in_nr_lado"];
    const json details{{"dt_abate", values["in_dt_abate"] + "T00:00:00"},
                       {"cod_barra", "789" + sequence + side},
                       {"nr_sequencial", sequence},
                       {"nr_lote_abate", values["in_nr_lote_abate"]},
                       {"tipo_selo", "A"},
                       {"pesoVivo", "500.0"},
                       {"pesoCarcaca", "270.0"},
                       {"pesoPagadoria", "268.0"},
                       {"nr_lado", side}};
    return jsonReply(200, {{"msg", details.dump(-1, ' ', false)}, {"success", true}});
}

FakeReply EcoTraceAnswers::sequence(const RecordedRequest& request) {
    auto values = queryValues(request.query);
    return jsonReply(200, {{"msg", "ok"},
                           {"success", true},
                           {"sequenceNr", values["sequenceNr"]},
                           {"sideNr", values["sideNr"]},
                           {"slaughterDt", values["slaughterDt"]}});
}

FakeReply EcoTraceAnswers::answer(const RecordedRequest& request, const Script& script) const {
    // Paths are matched by their ending, so any base path in front of them works. The token paths
    // come first so their 401 refusals win over the data resources' shape.
    if (endsWith(request.path, "/Ecotrace/Autenticacao")) {
        return token(script, "ecotrace-token-", "error");
    }
    if (endsWith(request.path, "/auth/get-token")) {
        return token(script, "ecotrace-ia-token-", "message");
    }
    // The sequence query refuses with HTTP 400, and the other data resources refuse inside an HTTP
    // 200 with "success" false.
    const bool isSequence = endsWith(request.path, "/ia/consulta-sequencial");
    switch (script.behaviour) {
        case Behaviour::Refuse:
            if (isSequence) {
                return jsonReply(400, {{"message", script.message}});
            }
            return jsonReply(200, {{"msg", script.message}, {"success", false}});
        case Behaviour::RefuseWithoutMessage:
            return jsonReply(isSequence ? 400 : 200, {{"msg", ""}, {"success", false}});
        default:
            break;
    }
    // Barcode and sequence answers ignore script.message, and only the general answer below uses
    // it.
    if (endsWith(request.path, "/Ecotrace/SolicitaCodigoBarras")) {
        return barcode(request);
    }
    if (isSequence) {
        return sequence(request);
    }
    return jsonReply(200,
                     {{"msg", script.message.empty() ? "ok" : script.message}, {"success", true}});
}

}  // namespace zentro::fakes
