// Barcode requests: one GET per weighed carcass, the issued code stored for it.
#include <nlohmann/json.hpp>

#include "integrations/EcoTraceBarcode.h"
#include "integrations/EcoTraceLog.h"
#include "integrations/EcoTraceMappings.h"
#include "integrations/FMXUtils.h"
#include "integrations/UFMXRecursosAPI.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/db/BlankTrim.h"
#include "platform/db/DataSet.h"

namespace zentro::integrations {
namespace {

using json = nlohmann::ordered_json;

// A member of the row's body as the query string carries it: strings without quotes,
// numbers in digits, null as null.
std::string valorDe(const json& corpo, const char* nome) {
    // An absent member becomes the literal text "null", and that text goes into the query string.
    const auto valor = corpo.find(nome);
    if (valor == corpo.end()) {
        return "null";
    }
    // A member present with a JSON null also dumps to "null", so absent and null end up the same.
    return valor->is_string() ? valor->get<std::string>() : valor->dump();
}

}  // namespace

// Uses the throwing parse, so a malformed body raises here. Example:
// {"in_dt_abate":"2024-01-11","in_nr_sequencial":12,"in_nr_lote_abate":3,"in_nr_lado":1} yields
// sequence "12", lot "3" and side "1", each encoded and joined as
// in_dt_abate=…&in_nr_sequencial=…&in_nr_lote_abate=…&in_nr_lado=…. The three labels stay in the
// client's fields.
std::string TFMXEcoTrace::MontaParametrosCodigoBarras(const std::string& corpo) {
    const json campos = json::parse(corpo);
    const std::string data = valorDe(campos, "in_dt_abate");
    const std::string sequencial = valorDe(campos, "in_nr_sequencial");
    const std::string lote = valorDe(campos, "in_nr_lote_abate");
    const std::string lado = valorDe(campos, "in_nr_lado");
    FSeqCodBarras = "Sequência: " + sequencial;
    FLoteCodBarras = " Lote: " + lote;
    FBandaCodBarras = " Banda: " + lado;
    return "in_dt_abate=" + TFMXUtils::CodificaParametroURL(data) +
           "&in_nr_sequencial=" + TFMXUtils::CodificaParametroURL(sequencial) +
           "&in_nr_lote_abate=" + TFMXUtils::CodificaParametroURL(lote) +
           "&in_nr_lado=" + TFMXUtils::CodificaParametroURL(lado);
}

bool TFMXEcoTrace::solicitaCodigoDaLinha(db::DataSet& linha, const std::string& corpo) {
    std::string consulta = corpo;
    bool respondeu = false;
    // The first lambda gives the text tied to a failure: the last answer once the request was
    // answered, otherwise the query, which is the raw row body until the first attempt builds the
    // query string.
    const auto falha =
        ComTentativas([&] { return respondeu ? FMSGRetorno : consulta; },
                      [&] {
                          // Reset on every attempt, so a failure before this attempt's answer is
                          // not reported with an earlier attempt's answer.
                          respondeu = false;
                          const std::string token = AutenticacaoExceptionEcoTraceMETODO();
                          consulta = MontaParametrosCodigoBarras(corpo);
                          FIntegracao = TIntegracao::tiCodigoDeBarra;
                          FServico = recursos().SolicitaCodigoBarras();
                          ExecutaRequisicao(0, token, consulta, http::Verb::Get);
                          respondeu = true;
                          // A refusal is registered at once, so it is kept even when storing the
                          // answer below raises.
                          if (RespostaRecusada(FMSGRetorno)) {
                              registraResposta(consulta);
                          }
                          // With no log database the code is not stored, but the answer is still
                          // registered.
                          if (FDataBaseNameLog) {
                              GravaCodigoBarras(*FDataBaseNameLog, FMSGRetorno,
                                                linha.field("ID_CARCACA_PESAGEM").asInteger());
                          }
                          registraResposta(consulta);
                      });
    return !falha;
}

// Walks every row from the first and returns true when at least one row's request succeeded. A
// mapping exception is logged and ends the whole walk, so later rows are not requested. A blank
// body is logged and only that row is skipped.
bool TFMXEcoTrace::SolicitaCodigoBarrasEcotraceMETODO(db::DataSet* ADataSet) {
    if (!ADataSet || !ADataSet->active()) {
        return false;
    }
    bool solicitou = false;
    for (ADataSet->first(); !ADataSet->eof(); ADataSet->next()) {
        std::string corpo;
        try {
            corpo = RegistroParaJSON(ADataSet, MapaCodigoBarras());
        } catch (const std::exception& erro) {
            GravaLogEcotrace(
                "Ocorreu uma exceção na rotina de \"SolicitaCodigoBarrasEcotraceMETODO\". ",
                TFMXUtils::MontaJSONErro(erro.what()));
            break;
        }
        if (db::trimBlanks(corpo).empty()) {
            registraFalhaGeracao("SolicitaCodigoBarrasMETODO");
            continue;
        }
        if (solicitaCodigoDaLinha(*ADataSet, corpo)) {
            solicitou = true;
        }
    }
    return solicitou;
}

}  // namespace zentro::integrations
