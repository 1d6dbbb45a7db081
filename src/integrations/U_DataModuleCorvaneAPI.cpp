/*
 * Builds the SQL text of every statement the integration client runs, and gives two helpers that
 * rebind parameters and reopen a query. The constructor binds each query to the one database and
 * sets only its text; nothing is executed here. Most statements are put together from shared
 * fragments: the lot-to-purchase-order join, the company-and-line filter and the CNPJ column.
 * Callers use reabrir for statements keyed by one id, and reabrirEscala for the date-scoped
 * schedule statements. Q_InsereLog is a PL/SQL block run for its effect rather than a select.
 */
#include "integrations/U_DataModuleCorvaneAPI.h"

#include "platform/db/Database.h"

namespace zentro::integrations {

namespace {

// The lots of a date whose purchase order the maker's API knows.
constexpr const char* kLotesIntegrados =
    "  FROM ZENTRO_PEC.LOTE_ABATE l\n"
    " INNER JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO oc ON oc.ID_ORDEM_COMPRA_GADO = "
    "l.ID_ORDEM_COMPRA_GADO\n";

// The company and line of a schedule send; 0 takes every company or line of the date.
constexpr const char* kEscopoEscala =
    "   AND oc.CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, oc.CODIGO_EMPRESA, :codigo_empresa)\n"
    "   AND oc.ID_LINHA_PRODUCAO = DECODE(:id_linha_producao, 0, oc.ID_LINHA_PRODUCAO, "
    ":id_linha_producao)\n";

// Takes ZENTRO.SO_NUMERO of the company's CGC and keeps its first 20 characters. The alias cnpj is
// the column both CNPJ queries later declare as text.
constexpr const char* kCnpj = "SELECT SUBSTR(ZENTRO.SO_NUMERO(e.CGC), 1, 20) cnpj\n";

// Every query below gets its SQL through this one function. It only assigns the text and does not
// open the query.
void prepare(db::Query& query, const std::string& text) {
    query.setText(text);
}

}  // namespace

// Every query is built on the same database before any text is set. Members are initialised in the
// header's declaration order, and this list follows that order.
TDMCorvaneAPI::TDMCorvaneAPI(db::Database& dataBase)
    : q_lote_abate(dataBase),
      q_lote_abate_curral(dataBase),
      Q_LinhaProducao(dataBase),
      Q_LinhaProducaoOrdemCompra(dataBase),
      Q_CorvaneApi_Contingencia(dataBase),
      q_lote_abate_cnpj(dataBase),
      q_carcaca_pesagem_lote(dataBase),
      q_carcaca_pesagem(dataBase),
      Q_recebimento_cnpj(dataBase),
      q_recebimento_gado(dataBase),
      q_recebimento_gado_item(dataBase),
      q_recebimento_curral(dataBase),
      q_recebimento_balancao(dataBase),
      q_recebimento_nota_produtor(dataBase),
      q_recebimento_nota_produtor_item(dataBase),
      Q_OrdemCompraGado(dataBase),
      q_log_integracao(dataBase),
      Q_InsereLog(dataBase) {
    // Lots of one slaughter date whose order has an integration id, narrowed by company and line.
    // Starting from std::string lets the const char* fragments be joined with +. Rows are ordered
    // by sequence and then lot id, so lots with the same sequence still come out in a fixed order.
    prepare(q_lote_abate,
            std::string("SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data, "
                        "l.sequencia, l.numero_lote,\n"
                        "       l.id_ordem_compra_gado, l.integral, l.situacao_lote, l.rastreado, "
                        "l.habilitado_ue,\n"
                        "       l.qtde_graxa_boi, l.qtde_graxa_vaca, l.data_fechamento, "
                        "l.usuario_fechamento\n") +
                kLotesIntegrados +
                " WHERE l.DATA = :data_abate\n"
                "   AND oc.ID_ORDEM_COMPRA_INTEGRACAO IS NOT NULL\n" +
                kEscopoEscala + " ORDER BY l.SEQUENCIA, l.ID_LOTE_ABATE");
    // The pens of the same lots. The joins are written out here because the FROM table is
    // LOTE_ABATE_CURRAL, not the lot. The date, integration and scope filters are kept, so these
    // rows match those of q_lote_abate.
    prepare(q_lote_abate_curral,
            std::string("SELECT lc.id_lote_abate_curral, lc.id_lote_abate, "
                        "lc.id_item_recebimento_gado, lc.numero_curral,\n"
                        "       lc.quantidade, lc.quantidade_morto, lc.quantidade_rejeitado, "
                        "lc.quantidade_emergencia, lc.situacao\n"
                        "  FROM ZENTRO_PEC.LOTE_ABATE_CURRAL lc\n"
                        " INNER JOIN ZENTRO_PEC.LOTE_ABATE l ON l.ID_LOTE_ABATE = "
                        "lc.ID_LOTE_ABATE\n"
                        " INNER JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO oc ON oc.ID_ORDEM_COMPRA_GADO "
                        "= l.ID_ORDEM_COMPRA_GADO\n") +
                " WHERE l.DATA = :data_abate\n"
                "   AND oc.ID_ORDEM_COMPRA_INTEGRACAO IS NOT NULL\n" +
                kEscopoEscala + " ORDER BY l.SEQUENCIA, lc.ID_LOTE_ABATE_CURRAL");
    // MAX with no GROUP BY always gives exactly one row. If the date has no matching lot, that row
    // holds NULLs. If the lots span several lines, each column is its own largest value.
    prepare(Q_LinhaProducao,
            std::string("SELECT MAX(lp.utiliza_integ_api_corvane) utiliza_integ_api_corvane,\n"
                        "       MAX(lp.modo_operacao_integracao) modo_operacao_integracao,\n"
                        "       MAX(lp.id_linha_producao) id_linha_producao\n") +
                kLotesIntegrados +
                " INNER JOIN ZENTRO_PCP.LINHA_PRODUCAO lp ON lp.ID_LINHA_PRODUCAO = "
                "oc.ID_LINHA_PRODUCAO\n"
                " WHERE l.DATA = :data_abate\n"
                "   AND oc.ID_ORDEM_COMPRA_INTEGRACAO IS NOT NULL\n" +
                kEscopoEscala);
    // The same line settings for one purchase order, plus its integration id, with no aggregation.
    prepare(Q_LinhaProducaoOrdemCompra,
            "SELECT lp.utiliza_integ_api_corvane, lp.modo_operacao_integracao, "
            "lp.id_linha_producao,\n"
            "       oc.id_ordem_compra_integracao\n"
            "  FROM ZENTRO_PEC.ORDEM_COMPRA_GADO oc\n"
            " INNER JOIN ZENTRO_PCP.LINHA_PRODUCAO lp ON lp.ID_LINHA_PRODUCAO = "
            "oc.ID_LINHA_PRODUCAO\n"
            " WHERE oc.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado");
    // The highest id among the line's contingencies that have no DATA_FIM yet. MAX makes this one
    // row, which is NULL when none is open.
    prepare(Q_CorvaneApi_Contingencia,
            "SELECT MAX(c.id_corvaneapi_contingencia) id_corvaneapi_contingencia\n"
            "  FROM ZENTRO_PCP.CORVANEAPI_CONTINGENCIA c\n"
            " WHERE c.ID_LINHA_PRODUCAO = :id_linha_producao\n"
            "   AND c.DATA_FIM IS NULL");
    // CNPJ of the company of a lot's purchase order. This query does not require the order to have
    // an integration id.
    prepare(q_lote_abate_cnpj, std::string(kCnpj) + kLotesIntegrados +
                                   " INNER JOIN ZENTRO_FIS.EMPRESA e ON e.CODIGO_EMPRESA = "
                                   "oc.CODIGO_EMPRESA\n"
                                   " WHERE l.ID_LOTE_ABATE = :id_lote_abate");
    // Header for a lot's carcass weighings. It comes back empty when the lot's order has no
    // integration id.
    prepare(q_carcaca_pesagem_lote,
            std::string("SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, "
                        "l.data_encerramento, l.usuario_encerramento\n") +
                kLotesIntegrados +
                " WHERE l.ID_LOTE_ABATE = :id_lote_abate\n"
                "   AND oc.ID_ORDEM_COMPRA_INTEGRACAO IS NOT NULL");
    // The weighings of one lot, ordered by id so the list sent is in a stable order.
    prepare(q_carcaca_pesagem,
            "SELECT c.ID_CARCACA_PESAGEM, c.ID_CLASSIFICACAO_PESAGEM, c.CARCACA1, c.CARCACA2, "
            "c.PESO1, c.PESO2,\n"
            "       c.ID_QUALIDADE_CARCACA, c.ID_TIPIFICACAO_GADO, c.ID_LOTE_ABATE, "
            "c.ID_ESPECIE_GADO,\n"
            "       c.ID_TIPIFICACAO_CARCACA, c.ID_ENDERECO_ALMOXARIFADO, c.ORIGEM, c.MODIFICADO, "
            "c.TARA,\n"
            "       c.ID_OCORRENCIA_ABATE, c.NOME_TERMINAL\n"
            "  FROM ZENTRO_PEC.CARCACA_PESAGEM c\n"
            " WHERE c.ID_LOTE_ABATE = :id_lote_abate\n"
            " ORDER BY c.ID_CARCACA_PESAGEM");
    // CNPJ for a receipt, reached straight from the purchase order without going through a lot.
    prepare(Q_recebimento_cnpj, std::string(kCnpj) +
                                    "  FROM ZENTRO_PEC.ORDEM_COMPRA_GADO oc\n"
                                    " INNER JOIN ZENTRO_FIS.EMPRESA e ON e.CODIGO_EMPRESA = "
                                    "oc.CODIGO_EMPRESA\n"
                                    " WHERE oc.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado");
    // Receipts of one order, each carrying its order's integration id and slaughter date.
    prepare(q_recebimento_gado,
            "SELECT R.ID_RECEBIMENTO_GADO, R.DATA_EMISSAO, R.CONFERENTE, R.ID_PROPRIEDADE_RURAL,\n"
            "       R.ID_ORDEM_COMPRA_GADO, R.ID_ENTIDADE_PROPRIETARIO, R.OBSERVACAO, "
            "R.ID_PESAGEM_GADO,\n"
            "       R.MEIO_TRANSPORTE, R.PECUARISTA_PRINCIPAL, R.KM_RECEBIMENTO, R.KM_NEGOCIADO,\n"
            "       R.DATA_EMBARQUE, R.DATA_CHEGADA, R.PLACA_CAMINHAO, R.VALOR_FRETE, "
            "R.KM_NEGOCIADO_TERRA,\n"
            "       R.TEMPO_VIAGEM, R.CABECAS_NEGOCIADA, R.UF_PLACA, R.USUARIO_FECHAMENTO, "
            "R.DATA_FECHAMENTO,\n"
            "       OC.ID_ORDEM_COMPRA_INTEGRACAO, OC.DATA_ABATE\n"
            "  FROM ZENTRO_PEC.RECEBIMENTO_GADO R\n"
            " INNER JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = "
            "R.ID_ORDEM_COMPRA_GADO\n"
            " WHERE R.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado\n"
            " ORDER BY R.ID_RECEBIMENTO_GADO");
    // Items of every receipt of the order, reached through the receipt's order id.
    prepare(q_recebimento_gado_item,
            "SELECT I.ID_ITEM_RECEBIMENTO_GADO, I.ID_ESPECIE_GADO, I.ID_RECEBIMENTO_GADO, "
            "I.QUANTIDADE, I.ID_RACA\n"
            "  FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I\n"
            " INNER JOIN ZENTRO_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = "
            "I.ID_RECEBIMENTO_GADO\n"
            " WHERE R.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado\n"
            " ORDER BY I.ID_ITEM_RECEBIMENTO_GADO");
    // Pens tied to the receipt items of the order, through item and receipt.
    prepare(q_recebimento_curral,
            "SELECT LC.ID_LOTE_ABATE_CURRAL, LC.ID_LOTE_ABATE, LC.QUANTIDADE, LC.NUMERO_CURRAL, "
            "LC.OBSERVACAO,\n"
            "       LC.ID_ITEM_RECEBIMENTO_GADO, LC.SITUACAO, LC.QUANTIDADE_MORTO, "
            "LC.QUANTIDADE_REJEITADO,\n"
            "       LC.RASTREADO, LC.QUANTIDADE_EMERGENCIA\n"
            "  FROM ZENTRO_PEC.LOTE_ABATE_CURRAL LC\n"
            " INNER JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = "
            "LC.ID_ITEM_RECEBIMENTO_GADO\n"
            " INNER JOIN ZENTRO_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = "
            "I.ID_RECEBIMENTO_GADO\n"
            " WHERE R.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado\n"
            " ORDER BY LC.ID_LOTE_ABATE_CURRAL");
    // Selects every column of the weighing table, so the JSON members follow whatever columns the
    // table has. The IN subquery returns a weighing shared by several receipts only once.
    prepare(q_recebimento_balancao,
            "SELECT p.*\n"
            "  FROM ZENTRO_PEC.PESAGEM_GADO p\n"
            " WHERE p.ID_PESAGEM_GADO IN (SELECT R.ID_PESAGEM_GADO\n"
            "                               FROM ZENTRO_PEC.RECEBIMENTO_GADO R\n"
            "                              WHERE R.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado)\n"
            " ORDER BY p.ID_PESAGEM_GADO");
    // Producer invoices of the order; like the weighings, every column is selected.
    prepare(q_recebimento_nota_produtor,
            "SELECT n.*\n"
            "  FROM ZENTRO_PEC.NOTA_FISCAL_PRODUTOR n\n"
            " WHERE n.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado\n"
            " ORDER BY n.ID_NOTA_FISCAL_PRODUTOR");
    // The items of those invoices, joined through the invoice to reach the order.
    prepare(q_recebimento_nota_produtor_item,
            "SELECT i.*\n"
            "  FROM ZENTRO_PEC.ITEM_NOTA_FISCAL_PRODUTOR i\n"
            " INNER JOIN ZENTRO_PEC.NOTA_FISCAL_PRODUTOR n ON n.ID_NOTA_FISCAL_PRODUTOR = "
            "i.ID_NOTA_FISCAL_PRODUTOR\n"
            " WHERE n.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado\n"
            " ORDER BY i.ID_ITEM_NOTA_FISCAL_PRODUTOR");
    // Only the order's integration id, used to check whether the order is integrated.
    prepare(Q_OrdemCompraGado,
            "SELECT o.id_ordem_compra_integracao\n"
            "  FROM ZENTRO_PEC.ORDEM_COMPRA_GADO o\n"
            " WHERE o.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado");
    // NVL prefers the text key over the numeric one. Both end up in the single CHAVE column, which
    // is declared as text below.
    prepare(q_log_integracao,
            "SELECT l.identificador, a.nome nomeAPI, NVL(l.chave_caracter, l.chave) chave,\n"
            "       l.id_corvaneapi_contingencia\n"
            "  FROM ZENTRO_MAT.INTEGRACAO_LOG l\n"
            " INNER JOIN ZENTRO_MAT.INTEGRACAO_RECURSO r ON r.ID_INTEGRACAO_RECURSO = "
            "l.ID_INTEGRACAO_RECURSO\n"
            " INNER JOIN ZENTRO_MAT.INTEGRACAO_API a ON a.ID_INTEGRACAO_API = "
            "r.ID_INTEGRACAO_API\n"
            " WHERE l.ID_INTEGRACAO_LOG = :id_integracao_log");
    // A PL/SQL block with nine named binds. gravarLog sets all of them and then runs it with exec,
    // not open.
    prepare(Q_InsereLog,
            "BEGIN\n"
            "  ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(:p_id_integracao_recurso, "
            ":p_identificador, :p_chave,\n"
            "    :p_situacao, :p_jsonEnvio, :p_jsonRetorno, :p_mensagemRetorno, "
            ":p_resolve_pendencia,\n"
            "    :p_id_corvaneapi_contingencia);\n"
            "END;");

    // Columns the engine cannot type: the JSON needs to know they are texts or numbers.
    for (db::Query* query : {&q_lote_abate_cnpj, &Q_recebimento_cnpj}) {
        // Both CNPJ queries use the alias from kCnpj, so they declare the same field name.
        query->declareField("CNPJ", db::FieldType::Text);
    }
    q_log_integracao.declareField("CHAVE", db::FieldType::Text);
}

// Closes first so the parameter is changed on a closed query, then opens again to fetch rows for
// the new value.
void reabrir(db::Query& query, const char* param, const db::Value& value) {
    query.close();
    query.param(param) = value;
    query.open();
}

// Binds the date and both scope parameters of kEscopoEscala. Default EscopoEscala values (0, 0)
// take every company and line of the date. For example, {empresa 12, linha 0} keeps company 12's
// lots on all of its lines.
void reabrirEscala(db::Query& query, const db::DateTime& data, const EscopoEscala& escopo) {
    query.close();
    query.param("data_abate") = db::Value(data);
    query.param("codigo_empresa") = db::Value(escopo.empresa);
    query.param("id_linha_producao") = db::Value(escopo.linha);
    query.open();
}

}  // namespace zentro::integrations
