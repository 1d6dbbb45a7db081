#pragma once

#include <string>

#include "platform/db/Query.h"

namespace zentro::integrations {

// The traceability service's resources, each looked up by name in the integration
// registry at every send (so a registry change counts at the next call).
class TFMXRecursosAPI {
  public:
    TFMXRecursosAPI(db::Database& database, std::string nomeAPI, long long idAPI);

    // The trimmed STORED_PROCEDURE of the resource; remembers its row's id (0 when there
    // is no row). A missing row or a blank path raises nome + " , Recurso não
    // encontrado/não cadastrado".
    std::string BuscaCaminhoRecurso(const std::string& nome);
    long long ULTIMOIDINTEGRACAO() const noexcept { return FULTIMOIDINTEGRACAO; }
    const std::string& NOMEAPI() const noexcept { return FNOMEAPI; }
    db::Database& database() const noexcept { return *FDataBase; }

    std::string EscalaAbate() { return BuscaCaminhoRecurso("EscalaAbate"); }
    std::string EnviaCorrelacionamentoAbate() {
        return BuscaCaminhoRecurso("EnviaCorrelacionamentoAbate");
    }
    std::string CancelaPeso() { return BuscaCaminhoRecurso("CancelaPeso"); }
    std::string CancelaPesoMorto() { return BuscaCaminhoRecurso("CancelaPesoMorto"); }
    std::string AtualizaPesoResgate() { return BuscaCaminhoRecurso("AtualizaPesoResgate"); }
    std::string AtualizaPeso() { return BuscaCaminhoRecurso("AtualizaPeso"); }
    std::string EnviaClassificacaoAbate() { return BuscaCaminhoRecurso("EnviaClassificacaoAbate"); }
    std::string SolicitaCodigoBarras() { return BuscaCaminhoRecurso("SolicitaCodigoBarras"); }
    std::string ConsultaSequencialIA() { return BuscaCaminhoRecurso("ConsultaSequencial"); }

  private:
    db::Database* FDataBase;
    std::string FNOMEAPI;
    long long FIdAPI;
    long long FULTIMOIDINTEGRACAO = 0;
    db::Query FBuscaRecurso;
};

}  // namespace zentro::integrations
