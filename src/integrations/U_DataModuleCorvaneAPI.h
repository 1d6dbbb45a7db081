#pragma once

#include "platform/db/DateTime.h"
#include "platform/db/Query.h"

namespace zentro::db {
class Database;
}

namespace zentro::integrations {

// The statements of the maker's integration client: the data each call sends, the line
// and contingency it is made for, and the log it writes. Each query's selected columns
// are in order, because their lower-cased names become the members of the JSON sent.
class TDMCorvaneAPI {
  public:
    explicit TDMCorvaneAPI(db::Database& dataBase);

    TDMCorvaneAPI(const TDMCorvaneAPI&) = delete;
    TDMCorvaneAPI& operator=(const TDMCorvaneAPI&) = delete;

    db::Query q_lote_abate;
    db::Query q_lote_abate_curral;
    db::Query Q_LinhaProducao;
    db::Query Q_LinhaProducaoOrdemCompra;
    db::Query Q_CorvaneApi_Contingencia;
    db::Query q_lote_abate_cnpj;
    db::Query q_carcaca_pesagem_lote;
    db::Query q_carcaca_pesagem;
    db::Query Q_recebimento_cnpj;
    db::Query q_recebimento_gado;
    db::Query q_recebimento_gado_item;
    db::Query q_recebimento_curral;
    db::Query q_recebimento_balancao;
    db::Query q_recebimento_nota_produtor;
    db::Query q_recebimento_nota_produtor_item;
    db::Query Q_OrdemCompraGado;
    db::Query q_log_integracao;
    db::Query Q_InsereLog;
};

// The company and line whose lots a schedule send carries; 0 takes them all.
struct EscopoEscala {
    long long empresa = 0;
    long long linha = 0;
};

// Closes the query, sets one parameter and opens it again.
void reabrir(db::Query& query, const char* param, const db::Value& value);
// The same for the schedule's queries: the date, the company and the line.
void reabrirEscala(db::Query& query, const db::DateTime& data, const EscopoEscala& escopo);

}  // namespace zentro::integrations
