// The operations that send slaughter data to the traceability service.
#include <cstdio>

#include "integrations/EcoTraceError.h"
#include "integrations/EcoTraceLog.h"
#include "integrations/EcoTraceMappings.h"
#include "integrations/EcoTraceScheduleBody.h"
#include "integrations/FMXUtils.h"
#include "integrations/UFMXRecursosAPI.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/db/BlankTrim.h"
#include "platform/db/DataSet.h"
#include "platform/http/HttpErrors.h"

namespace zentro::integrations {
namespace {

// Gives yyyy-mm-dd, for example 2024-01-11, as the slaughterDt query parameter takes it.
std::string dataISO(const db::DateTime& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", d.year, d.month, d.day);
    return texto;
}

}  // namespace

bool TFMXEcoTrace::EscalaAbateEcotraceMETODO(db::DataSet* ADataSet, db::DataSet* ANotaFiscalDS) {
    recursos().EscalaAbate();
    std::string corpo;
    // A null data set leaves the body empty, and it is logged as a generation failure the same way
    // as a schedule with no lot.
    if (ADataSet && ANotaFiscalDS) {
        corpo = MontaJSONEscalaAbate(*ADataSet, *ANotaFiscalDS);
    }
    if (corpo.empty()) {
        registraFalhaGeracao("EscalaAbateEcotraceMETODO");
        return false;
    }
    // An empty result from TentaEnviar means the send went through; any error text it returns only
    // turns into false here.
    return !TentaEnviar(corpo, TIntegracao::tiEscalaAbate, "EscalaAbate").has_value();
}

bool TFMXEcoTrace::EnviaCorrelacionamentoAbateEcotraceMETODO(db::DataSet* ADataSet) {
    const std::string metodo = "EnviaCorrelacionamentoAbateMETODO";
    const std::string problema = "Problema com a geração do JSON em " + metodo;
    std::string corpo;
    // An exception from the resource lookup or the mapping is logged with a {"msg",
    // "success":"false"} body, and the method returns false instead of raising.
    try {
        recursos().EnviaCorrelacionamentoAbate();
        corpo = RegistroParaJSON(ADataSet, MapaCorrelacionamento());
    } catch (const std::exception& erro) {
        nlohmann::ordered_json resposta{{"msg", erro.what()}, {"success", "false"}};
        GravaLogEcotrace(problema, TFMXUtils::JSONTexto(resposta));
        return false;
    }
    if (db::trimBlanks(corpo).empty()) {
        nlohmann::ordered_json resposta{{"msg", "Não foi possível gerar o JSON em " + metodo + "."},
                                        {"success", "false"}};
        GravaLogEcotrace(problema, TFMXUtils::JSONTexto(resposta));
        return false;
    }
    // The one operation whose callers need the failure itself.
    if (const auto erro =
            TentaEnviar(corpo, TIntegracao::tiCorrelacionamento, "EnviaCorrelacionamentoAbate")) {
        // Only a failed send raises; a mapping error or a blank body still returns false.
        throw EcoTraceError(*erro);
    }
    return true;
}

bool TFMXEcoTrace::EnviaClassificaoAbateEcotraceMETODO(db::DataSet* ADataSet) {
    recursos().EnviaClassificacaoAbate();
    if (!ADataSet) {
        return false;
    }
    bool enviou = false;
    // Starts at the current record, not the first, and checks active on every pass. Mapping
    // exceptions are not caught here and end the walk by propagating. True means at least one row
    // was sent.
    for (; ADataSet->active() && !ADataSet->eof(); ADataSet->next()) {
        const std::string corpo = RegistroParaJSON(ADataSet, MapaClassificacaoAbate());
        if (db::trimBlanks(corpo).empty()) {
            registraFalhaGeracao("EnviaClassificacaoAbateMETODO");
            continue;
        }
        if (!TentaEnviar(corpo, TIntegracao::tiClassificacaoAbate, "EnviaClassificacaoAbate")) {
            enviou = true;
        }
    }
    return enviou;
}

bool TFMXEcoTrace::CancelaPesoEcotraceMETODO(db::DataSet* ADataSet) {
    recursos().CancelaPeso();
    if (ADataSet && ADataSet->active()) {
        // Moves to the last record, so that record is the one sent; an inactive or null data set
        // is passed on unchanged.
        ADataSet->last();
    }
    return enviaRegistroAtual(ADataSet, MapaCancelaPeso(), TIntegracao::tiCancelaPeso,
                              "CancelaPeso", "CancelaPesoMETODO");
}

bool TFMXEcoTrace::CancelaPesoMortoEcotraceMETODO() {
    recursos().CancelaPesoMorto();
    // AutenticacaoEcoTraceMETODO has already logged each of its failed tries; an empty token means
    // all of them failed.
    const std::string token = AutenticacaoEcoTraceMETODO();
    if (token.empty()) {
        GravaLogEcotrace("Problema com a geração do Token", FMSGRetorno);
        return false;
    }
    FIntegracao = TIntegracao::tiCancelaPesoMorto;
    FServico = recursos().CancelaPesoMorto();
    // A single POST with an empty body; a transport or status failure raises out of this method.
    ExecutaRequisicao(0, token, "", http::Verb::Post);
    // Only an explicit refusal fails here; any other answer counts as done.
    if (RespostaRecusada(FMSGRetorno)) {
        GravaLogEcotrace("", FMSGRetorno);
        return false;
    }
    return true;
}

bool TFMXEcoTrace::AtualizaPesoResgateEcotraceMETODO(db::DataSet* ADataSet) {
    return enviaRegistroAtual(ADataSet, MapaPesoResgate(), TIntegracao::tiPesoResgate,
                              "AtualizaPesoResgate", "AtualizaPesoResgateMETODO");
}

// Its empty-body log names the rescue update too, as the log has always read.
bool TFMXEcoTrace::AtualizaPesoEcotraceMETODO(db::DataSet* ADataSet) {
    return enviaRegistroAtual(ADataSet, MapaAtualizaPeso(), TIntegracao::tiAtualizaPeso,
                              "AtualizaPeso", "AtualizaPesoResgateMETODO");
}

bool TFMXEcoTrace::ConsultaSequencialMETODO_IA(const db::DateTime& ADataAbate,
                                               const std::string& ASequencia, int ABanda,
                                               std::string& ARetorno) {
    recursos().ConsultaSequencialIA();
    ARetorno.clear();
    // Example: sequence "12", side 2 and date 2024-01-11 give
    // "sequenceNr=12&sideNr=2&slaughterDt=2024-01-11".
    const std::string consulta = "sequenceNr=" + TFMXUtils::CodificaParametroURL(ASequencia) +
                                 "&sideNr=" + std::to_string(ABanda) +
                                 "&slaughterDt=" + dataISO(ADataAbate);
    const auto falha = ComTentativas([&consulta] { return consulta; },
                                     [&] {
                                         const std::string token =
                                             AutenticacaoExceptionEcoTraceMETODO_IA();
                                         FIntegracao = TIntegracao::tiConsultaSequencialIA;
                                         FServico = recursos().ConsultaSequencialIA();
                                         // Mode 1 sends the token as a bearer token, and any
                                         // status other than 200 raises inside.
                                         ExecutaRequisicaoREST(1, http::Verb::Get, consulta, token);
                                         registraResposta(consulta);
                                     });
    if (falha) {
        return false;
    }
    // ARetorno stays empty on failure because it was cleared before the attempts.
    ARetorno = FMSGRetorno;
    return true;
}

}  // namespace zentro::integrations
