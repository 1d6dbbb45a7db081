#pragma once

#include <string_view>

// What the demo's integration registry holds, so the fake services and the host agree
// with it: API names, accounts and resource paths. The accounts exist only in the fakes.
namespace zentro::suite::demo_services {

inline constexpr std::string_view kCorvaneApi = "CORVANEAPI";
inline constexpr std::string_view kEcotraceApi = "ECOTRACE";
inline constexpr std::string_view kNicePlanetApi = "SMGEO";
// A secondary row of the monitoring service, holding its document resources.
inline constexpr std::string_view kNicePlanetDocumentsApi = "SMGEO DOCUMENTOS";

inline constexpr std::string_view kCorvaneUser = "zentro.demo";
inline constexpr std::string_view kCorvanePassword = "demo-corvane";
inline constexpr std::string_view kEcotraceUser = "integracao@zentrocarnes.com.br";
inline constexpr std::string_view kEcotracePassword = "demo-ecotrace";
inline constexpr std::string_view kNicePlanetUser = "monitoramento@zentrocarnes.com.br";
inline constexpr std::string_view kNicePlanetPassword = "demo-niceplanet";
inline constexpr std::string_view kNicePlanetDomain = "zentrocarnes";

struct Resource {
    std::string_view name;
    std::string_view path;
};

// Paths appended to the API's address (scheme://host, without the port).
inline constexpr Resource kCorvaneResources[] = {
    {"EscalaAbate", "/api/v1/escala-abate"},
    {"PesagemAbate", "/api/v1/pesagem-abate"},
    {"Recebimento", "/api/v1/recebimento"},
};

// EcoTrace sends to these paths after its whole address (scheme://host:port); the
// token comes from <address>/Ecotrace/Autenticacao, the sequence query from
// <address>/auth/get-token and the sequence path.
inline constexpr Resource kEcotraceResources[] = {
    {"EscalaAbate", "/Ecotrace/EscalaAbate"},
    {"EnviaCorrelacionamentoAbate", "/Ecotrace/EnviaCorrelacionamentoAbate"},
    {"CancelaPeso", "/Ecotrace/CancelaPeso"},
    {"CancelaPesoMorto", "/Ecotrace/CancelaPesoMorto"},
    {"AtualizaPesoResgate", "/Ecotrace/AtualizaPesoResgate"},
    {"AtualizaPeso", "/Ecotrace/AtualizaPeso"},
    {"EnviaClassificacaoAbate", "/Ecotrace/EnviaClassificacaoAbate"},
    {"SolicitaCodigoBarras", "/Ecotrace/SolicitaCodigoBarras"},
};
// The sequence query's path, appended by the REST transport to the base address.
inline constexpr Resource kEcotraceSequenceResource = {"ConsultaSequencial",
                                                       "/ia/consulta-sequencial"};

// Paths appended to the whole address (scheme://host:port) of the row they hang from.
inline constexpr Resource kNicePlanetResources[] = {
    {"autenticacao", "/api/autenticacao"},
    {"solicitacao", "/api/solicitacao"},
    {"solicitacao_consulta", "/api/solicitacao"},
    {"monitoramento", "/api/monitoramento"},
    {"pecuarista", "/api/pecuarista/busca"},
    {"pecuarista_novo", "/api/pecuarista"},
    {"pecuarista_editar", "/api/pecuarista"},
    {"propriedade", "/api/propriedade/busca"},
    {"propriedade_nova", "/api/propriedade"},
    {"propriedade_editar", "/api/propriedade"},
    {"vinculos", "/api/vinculo"},
    {"vinculo_novo", "/api/vinculo"},
    {"vinculo_editar", "/api/vinculo"},
};
inline constexpr Resource kNicePlanetDocumentResources[] = {
    {"nfe_nova", "/api/documentos/nfe"},
    {"nfe_editar", "/api/documentos/nfe"},
    {"gta_nova", "/api/documentos/gta"},
    {"pecuarista_files_novo", "/api/documentos/pecuarista"},
    {"pecuarista_files_editar", "/api/documentos/pecuarista"},
    {"propriedade_files_novo", "/api/documentos/propriedade"},
    {"propriedade_files_editar", "/api/documentos/propriedade"},
};

}  // namespace zentro::suite::demo_services
