#pragma once

#include <functional>
#include <string>
#include <vector>

#include "schedule/EscalaAbateQueries.h"

namespace zentro::http {
class TransferRunner;
}
namespace zentro::integrations::niceplanet {
class tNicePlanetAPI;
}

namespace zentro::schedule {

// One farm asked about during a monitoring request.
struct FazendaMonitorada {
    long long ordem = 0;
    long long fazenda = 0;
    std::string car;
    bool atualizacao = false;  // an open request refreshed, else a new one asked for
    bool gravada = false;      // the answer was written to the farm's request row
    std::string idSolicitacao;
    std::string mensagem;  // the service's message, or the failure
};

// Requests or refreshes the socio-environmental monitoring of every order of a schedule:
// the order's farm and, when the reception came from another farm, that farm too, in
// slaughter order, each order once per run of its consecutive lots. Only what the service
// really answered is stored: a new request only with the number it gave, a refresh only with
// the request's state it read (and, for an answered request, its verdict); a farm whose answer
// failed is reported, its stored request left open as it was, and the walk goes on. Each answer
// is stored and committed as it comes, so a walk that stops (a database error, a cancelled
// transfer) keeps what it stored. The screen and the command line run this same class.
class SolicitacaoMonitoramento {
  public:
    using Observador = std::function<void(const FazendaMonitorada&)>;

    SolicitacaoMonitoramento(db::Database& database, EscalaAbateQueries& queries,
                             http::TransferRunner& runner);

    // Called before a farm is asked (to name it) and after its answer.
    void setAntes(Observador antes) { antes_ = std::move(antes); }
    void setDepois(Observador depois) { depois_ = std::move(depois); }

    // Walks the schedule rows from the first; the rows' cursor ends past the last.
    std::vector<FazendaMonitorada> executar(db::DataSet& escala, long long empresa);

    // Fills a new request row's key and fixed columns.
    void Q_OrdemCompraMonitoramentoAfterInsert(db::DataSet& requisicao, long long ordem);

  private:
    FazendaMonitorada processaFazenda(integrations::niceplanet::tNicePlanetAPI& cliente,
                                      const std::string& unidade, long long ordem,
                                      long long fazenda, const std::string& car,
                                      const std::string& observacao, const std::string& prioridade);

    db::Database& database_;
    EscalaAbateQueries& queries_;
    http::TransferRunner& runner_;
    Observador antes_;
    Observador depois_;
};

}  // namespace zentro::schedule
