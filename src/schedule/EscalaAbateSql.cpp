/*
 * Holds the SQL text of the schedule screen as static line lists, one function per statement, each
 * returning a reference to lines built on its first call. Shared fragments in the anonymous
 * namespace are spliced by concat into the main table query, the quantity check and the
 * traceability export, so those three count heads and filter lots the same way. Binds are named,
 * and a company or production line bound as 0 matches every value through DECODE. Writes on
 * LOTE_ABATE and on the monitoring table locate rows by OLD_ ids, while the begin/end blocks hand
 * closing, reopening and renumbering to database packages.
 */
#include "schedule/EscalaAbateSql.h"

namespace zentro::schedule::sql {

// clang-format off

// Heads, categories and the expected count of a lot, the shared select list of
// the schedule row and of the rate check. Heads come from the pens allocated to
// the lot through the reception items of the lot's own order.
namespace {

// Joined as Q on L.ID_LOTE_ABATE, so the outer query must name its lot alias L and bind
// :DATA_ABATE, which limits the sums to that day's lots. A male head falls in TOURO, OVINOS or the
// rest (BOI), and a female head in VACA. A head whose species row is missing has no sex and counts
// only in QUANTIDADE. For 10 male TOURO heads and 5 female heads: QUANTIDADE 15, TOURO 10, VACA 5,
// BOI 0. As a LEFT JOIN, a lot with no pens keeps its row, with null Q columns.
const SqlLines kHeadsPerLot = {
    "  LEFT JOIN (SELECT LC.ID_LOTE_ABATE,",
    "                    SUM(LC.QUANTIDADE) QUANTIDADE,",
    "                    SUM(CASE WHEN E.DESCRICAO LIKE 'TOURO' AND E.SEXO = 'M' THEN LC.QUANTIDADE ELSE 0 END) QUANTIDADE_TOURO,",
    "                    SUM(CASE WHEN E.DESCRICAO LIKE 'OVINOS' AND E.SEXO = 'M' THEN LC.QUANTIDADE ELSE 0 END) QUANTIDADE_OVINOS,",
    "                    SUM(CASE WHEN E.DESCRICAO <> 'TOURO' AND E.DESCRICAO <> 'OVINOS' AND E.SEXO = 'M' THEN LC.QUANTIDADE ELSE 0 END) QUANTIDADE_BOI,",
    "                    SUM(CASE WHEN E.SEXO = 'F' THEN LC.QUANTIDADE ELSE 0 END) QUANTIDADE_VACA",
    "               FROM ZENTRO_PEC.LOTE_ABATE LL",
    "               JOIN ZENTRO_PEC.RECEBIMENTO_GADO R ON (R.ID_ORDEM_COMPRA_GADO = LL.ID_ORDEM_COMPRA_GADO)",
    "               JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR ON (IR.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO)",
    "               JOIN ZENTRO_PEC.LOTE_ABATE_CURRAL LC ON (LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO",
    "                                                    AND LC.ID_LOTE_ABATE = LL.ID_LOTE_ABATE)",
    "               LEFT JOIN ZENTRO_PEC.ESPECIE_GADO E ON (E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO)",
    "              WHERE LL.DATA = :DATA_ABATE",
    "              GROUP BY LC.ID_LOTE_ABATE) Q ON (Q.ID_LOTE_ABATE = L.ID_LOTE_ABATE)",
};

// Opens the WHERE, so it must come after kHeadsPerLot and the FROM list. 1 = 1 lets every
// condition start with AND. A bound 0 turns the company or line test into a column compared with
// itself, which is true for any non-null value. With CODIGO_EMPRESA 0 every company is kept; with
// 5 only company 5 is kept.
const SqlLines kScheduleFilters = {
    " WHERE 1 = 1",
    "   AND L.DATA                 = :DATA_ABATE",
    "   AND O.CODIGO_EMPRESA       = decode(:CODIGO_EMPRESA,0,O.CODIGO_EMPRESA,:CODIGO_EMPRESA)",
    "   AND O.ID_LINHA_PRODUCAO    = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)",
    " ORDER BY L.SEQUENCIA, L.NUMERO_LOTE",
};

// These are window sums over the whole filtered result, so every row carries the same day totals.
// The grand total adds BOI, VACA and TOURO and leaves sheep to their own total, and the BOI total
// includes the bulls. The last line has no trailing comma, so the fragment placed after it must
// begin with one.
const SqlLines kTotals = {
    "       SUM(TMP.QUANTIDADE_BOI) OVER() + SUM(TMP.QUANTIDADE_VACA) OVER() + SUM(TMP.QUANTIDADE_TOURO) OVER() QUANTIDADE_TOTAL,",
    "       SUM(TMP.QUANTIDADE_TOURO) OVER() QUANTIDADE_TOURO_TOTAL,",
    "       SUM(TMP.QUANTIDADE_OVINOS) OVER() QUANTIDADE_OVINOS_TOTAL,",
    "       SUM(TMP.QUANTIDADE_BOI) OVER() + SUM(TMP.QUANTIDADE_TOURO) OVER() QUANTIDADE_BOI_TOTAL,",
    "       SUM(TMP.QUANTIDADE_VACA) OVER() QUANTIDADE_VACA_TOTAL,",
    "       SUM(TMP.QUANTIDADE_PREVISTA) OVER() QUANTIDADE_PREVISTA_TOTAL",
};

// Copies the parts into one list in the order given, and that order is the order of the SQL text.
// Every pointer must be non-null, because each one is dereferenced.
SqlLines concat(std::initializer_list<const SqlLines*> parts) {
    SqlLines all;
    for (const SqlLines* part : parts) {
        all.insert(all.end(), part->begin(), part->end());
    }
    return all;
}

}  // namespace

// Builds one row per lot of the chosen day, company and line. Inner columns fall back step by
// step. PROCEDENCIA takes the lot's property, then the order's property, then the property
// description. PECUARISTA tries the lot's rancher first and the owner entity's name last.
// QUANTIDADE_PREVISTA takes the pen heads, otherwise the sum of the order's items. DATA_CHEGADA is
// the earliest reception of the order. SUBSTR cuts text columns to fixed widths, such as 24
// characters for Status and 40 for CURRAL.
const SqlLines& mainTable() {
    // head opens both the outer select and the middle select. Its trailing comma is what kTotals
    // continues.
    static const SqlLines head = {
        "SELECT /*PRG#3281*/ *",
        "FROM(",
        "SELECT TMP.*,",
    };
    // PREVISAO_INICIO is the start hour plus the time taken by the lots ahead of this one. That
    // time is the running sum of heads divided by the hourly rate, in sequence order, minus this
    // lot's own share. With a rate of 100 and lots of 100 and then 200 heads, the second lot gets
    // 3 - 2 = 1. A missing count counts as 0 and a missing rate as 1, and without a start hour the
    // column is null. INICIO_ABATE_LIBERADO adds the converted limit, divided by 60 and 24, to the
    // arrival date, and is null unless both are set.
    static const SqlLines computed = {
        "       ,",
        "       CASE WHEN (TMP.HORA_INICIO_ABATE IS NOT NULL) THEN",
        "       (TMP.DATA_ABATE +",
        "        (((ZENTRO.TRANSFORMA_HORA_SEGUNDOS(",
        "           ZENTRO.TRANSFORMA_NUMERO_HORA(",
        "           SUM(NVL(TMP.QUANTIDADE,0) / NVL(TMP.QUANTIDADE_CABECA_ABATE_HORA,1)) OVER(ORDER BY TMP.SEQUENCIA, TMP.NUMERO_LOTE ROWS UNBOUNDED PRECEDING) -",
        "           NVL(TMP.QUANTIDADE,0) / NVL(TMP.QUANTIDADE_CABECA_ABATE_HORA,1)))/60/60/24) +",
        "           (ZENTRO.TRANSFORMA_HORA_MINUTO(TMP.HORA_INICIO_ABATE) /60/24)",
        "        )))",
        "       END PREVISAO_INICIO,",
        "       CASE WHEN (TMP.DATA_CHEGADA IS NOT NULL AND TMP.LIMITE_HORAS_INICIO_ABATE IS NOT NULL) THEN",
        "       TMP.DATA_CHEGADA + (ZENTRO.TRANSFORMA_HORA_MINUTO(TMP.LIMITE_HORAS_INICIO_ABATE)/60/24) END INICIO_ABATE_LIBERADO ,",
        "       M.ID_MONITORAMENTO id_monitoramento,",
        "       DECODE(M.SITUACAO_MONITORAMENTO,0,'Em Aberto',1,'Liberado',2,'Alerta',3,'Bloqueado') descricao_monitoramento,",
        "       M.DATA_SOLICITACAO data_solicitacao,",
        "       M.MENSAGEM mensagem,",
        "       M.ID_SOLICITACAO id_solicitacao,",
        "       DECODE(M.SITUACAO_SOLICITACAO,0,'Em Aberto',1,'Em Análise',2,'Respondida',3,'Dados Insuficiente') descricao_solicitacao",
        "FROM(",
        "SELECT L.DATA,",
        "       L.ID_ORDEM_COMPRA_GADO,",
        "       L.ID_LOTE_ABATE,",
        "       L.SEQUENCIA,",
        "       L.NUMERO_LOTE,",
        "       L.SITUACAO_LOTE,",
        "       L.DATA_INICIO,",
        "       L.DATA_FIM,",
        "       SUBSTR(zentro_pec.StatusEscalaAbate(L.ID_LOTE_ABATE),1,24) Status,",
        "       SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),1,40) CURRAL,",
        "       NVL(NVL(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),1,200),",
        "               SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL(L.ID_ORDEM_COMPRA_GADO),1,200)),",
        "           PR.DESCRICAO) PROCEDENCIA,",
        "       COALESCE(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),1,200),",
        "                CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN A.NOME END,",
        "                SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(L.ID_ORDEM_COMPRA_GADO),1,200),",
        "                CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN A.NOME END,",
        "                EP.NOME) PECUARISTA,",
        "       SUBSTR(ZENTRO_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, NULL, L.ID_LOTE_ABATE),1,200) ESPECIE,",
        "       Q.QUANTIDADE,",
        "       NVL(Q.QUANTIDADE, (SELECT SUM(I.QUANTIDADE)",
        "                            FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO I",
        "                           WHERE I.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)) QUANTIDADE_PREVISTA,",
        "       SUBSTR(L.OBSERVACOES,1,200) OBSERVACOES,",
        "       NVL(Q.QUANTIDADE_TOURO,0) QUANTIDADE_TOURO,",
        "       NVL(Q.QUANTIDADE_OVINOS,0) QUANTIDADE_OVINOS,",
        "       NVL(Q.QUANTIDADE_BOI,0) QUANTIDADE_BOI,",
        "       NVL(Q.QUANTIDADE_VACA,0) QUANTIDADE_VACA,",
        "       (SELECT MIN(RG.DATA_CHEGADA)",
        "          FROM ZENTRO_PEC.RECEBIMENTO_GADO RG",
        "         WHERE RG.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) DATA_CHEGADA,",
        "       NVL(SUBSTR(O.OBSERVACAO_RECEBIMENTO,1,250),",
        "           SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS(L.ID_LOTE_ABATE),1,70)) OBSERVACAO_RECEBIMENTO,",
        "       L.RASTREADO,",
        "       DECODE(L.RASTREADO,1,'Sim',0,'Não') LOTE_RASTREAO,",
        "       PR.DESCRICAO PROPRIEDADE_RURAL,",
        "       L.USUARIO_FECHAMENTO,",
        "       TO_CHAR(L.DATA_FECHAMENTO,'DD/MM/YYYY HH24:MI:SS') DATA_FECHAMENTO,",
        "       L.ID_DESTINO_ABATE,",
        "       DL.SIGLA,",
        "       DL.DESCRICAO DESCRICAO_DESTINO_ABATE,",
        "       P.HORA_INICIO_ABATE,",
        "       P.LIMITE_HORAS_INICIO_ABATE,",
        "       P.QUANTIDADE_CABECA_ABATE_HORA,",
        "       P.HABILITADO_UE,",
        "       O.DATA_ABATE,",
        "       L.CAMARA_RESFRIAMENTO,",
        "       L.DIF,",
        "       L.DIA_PROVAVEL_DESOSSA,",
        "       O.ID_LINHA_PRODUCAO,",
        "       O.CODIGO_EMPRESA,",
        "       O.PESO_MORTO,",
        "       (SELECT MAX(OCM.ID_ORDEM_COMPRA_MONITORAMENTO)",
        "          FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO OCM",
        "         WHERE OCM.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) id_ordem_compra_monitoramento,",
        "       PR.NUMERO_CAR,",
        "       L.EMERGENCIA,",
        "       O.PRIORIDADE_SOLICITACAO,",
        "       PR_RECEB.NUMERO_CAR NUMERO_CAR_RECEB,",
        "       O.ID_PROPRIEDADE_RURAL_RECEB,",
        "       O.ID_PROPRIEDADE_RURAL",
        "  FROM ZENTRO_PEC.LOTE_ABATE L",
        "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON (O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)",
        "  JOIN ZENTRO_PEC.PARAMETROS P ON (P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)",
        "  LEFT JOIN ZENTRO_VEN.ENTIDADE A ON (A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR)",
        "  LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR ON (PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)",
        "  LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR_RECEB ON (PR_RECEB.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL_RECEB)",
        "  LEFT JOIN ZENTRO_PEC.DESTINO_ABATE DL ON (DL.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE)",
        "  LEFT JOIN ZENTRO_VEN.ENTIDADE EP ON (EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO)",
    };
    // Closes the middle select and joins the monitoring row whose id was picked in the inner
    // select as the highest one for the lot's order. An order with no monitoring leaves these
    // columns null, and DECODE, having no default, gives null descriptions for codes outside 0 to
    // 3.
    static const SqlLines tail = {
        ")TMP",
        "  LEFT JOIN ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO M",
        "         ON (M.ID_ORDEM_COMPRA_MONITORAMENTO = TMP.id_ordem_compra_monitoramento)",
        ")",
    };
    // The pieces follow in this order: head, totals, computed columns with the inner FROM list,
    // the head-count join, the filters, then the closing join. kHeadsPerLot must sit between the
    // inner FROM list and the WHERE of kScheduleFilters. Both uses of :DATA_ABATE take the same
    // bind.
    static const SqlLines text =
        concat({&head, &kTotals, &computed, &kHeadsPerLot, &kScheduleFilters, &tail});
    return text;
}

// Writes ten columns. DATA_INICIO, DATA_FIM and the closing fields are not written here, and the
// caller supplies ID_LOTE_ABATE through its bind.
const SqlLines& mainTableInsert() {
    static const SqlLines text = {
        "insert into /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE",
        "  (ID_LOTE_ABATE, SEQUENCIA, DATA, ID_ORDEM_COMPRA_GADO, OBSERVACOES, RASTREADO,",
        "   ID_DESTINO_ABATE, SITUACAO_LOTE, NUMERO_LOTE, EMERGENCIA)",
        "values",
        "  (:ID_LOTE_ABATE, :SEQUENCIA, :DATA, :ID_ORDEM_COMPRA_GADO, :OBSERVACOES, :RASTREADO,",
        "   :ID_DESTINO_ABATE, :SITUACAO_LOTE, :NUMERO_LOTE, :EMERGENCIA)",
    };
    return text;
}

// Rewrites nine columns of the lot whose id is bound as :OLD_ID_LOTE_ABATE. The id, the sequence
// and the order link are not changed.
const SqlLines& mainTableModify() {
    static const SqlLines text = {
        "update /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE",
        "set",
        "  OBSERVACOES = :OBSERVACOES,",
        "  DATA_INICIO = :DATA_INICIO,",
        "  DATA_FIM = :DATA_FIM,",
        "  RASTREADO = :RASTREADO,",
        "  NUMERO_LOTE = :NUMERO_LOTE,",
        "  ID_DESTINO_ABATE = :ID_DESTINO_ABATE,",
        "  SITUACAO_LOTE = :SITUACAO_LOTE,",
        "  DATA = :DATA,",
        "  EMERGENCIA = :EMERGENCIA",
        "where",
        "  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE",
    };
    return text;
}

const SqlLines& mainTableDelete() {
    static const SqlLines text = {
        "delete /*PRG#3281*/ from ZENTRO_PEC.LOTE_ABATE",
        "where",
        "  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE",
    };
    return text;
}

// Reads exactly the nine columns that mainTableModify writes, so the stored values can be compared
// with them. OBSERVACOES is cut to 200 characters, as in mainTable.
const SqlLines& mainTableCheck() {
    static const SqlLines text = {
        "select /*PRG#3281*/ SUBSTR(L.OBSERVACOES,1,200) OBSERVACOES,",
        "       L.DATA_INICIO, L.DATA_FIM, L.RASTREADO, L.NUMERO_LOTE,",
        "       L.ID_DESTINO_ABATE, L.SITUACAO_LOTE, L.DATA, L.EMERGENCIA",
        "  from ZENTRO_PEC.LOTE_ABATE L",
        " where L.ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE",
    };
    return text;
}

// Returns the highest sequence among the day's lots of one company. The company must match
// exactly, while a line of 0 still means any line. With no lots, MAX returns one row holding null,
// not an empty result.
const SqlLines& sequencia() {
    static const SqlLines text = {
        "select /*PRG#3281*/ max(sequencia)  sequencia",
        "  from zentro_pec.lote_abate l,",
        "       zentro_pec.Ordem_Compra_Gado o",
        "where l.data = :data",
        "  AND l.id_ordem_compra_gado = o.id_ordem_compra_gado",
        "  and o.codigo_empresa = :codigo_empresa",
        "  AND O.ID_LINHA_PRODUCAO    = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)",
    };
    return text;
}

const SqlLines& parametros() {
    static const SqlLines text = {
        "SELECT /*PRG#3281*/ *  FROM ZENTRO_PEC.PARAMETROS ",
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
    };
    return text;
}

// A company whose UTILIZA_FECHAMENTO_PREVISAO is null reads 0, which is not the value 1 that
// fecharEscala tests before updating forecasts. A company with no parameter row returns no row at
// all.
const SqlLines& parametroOrdemCompra() {
    static const SqlLines text = {
        "SELECT NVL(UTILIZA_FECHAMENTO_PREVISAO, 0) UTILIZA_FECHAMENTO_PREVISAO ,",
        "      P.UTILIZA_INTEGRACAO_NICEPLANET ,",
        "      p.NICEPLANET_CODIGO_UNIDADE",
        "  FROM ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO P",
        "  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA ",
    };
    return text;
}

// Lists only the companies for which ZENTRO.PERMISSAO_EMPRESA returns 1. Each is labelled as its
// code, ' - ' and its corporate name, so code 5 reads '5 - ' followed by the name.
const SqlLines& empresa() {
    static const SqlLines text = {
        "select /*PRG#3281*/ * from(",
        "select e.codigo_empresa,",
        "          e.codigo_empresa||' - '|| e.razao_social descricao",
        "  from zentro_fis.empresa e",
        "where ZENTRO.PERMISSAO_EMPRESA( e.codigo_empresa) = 1",
        ")order by codigo_empresa, descricao",
    };
    return text;
}

// Returns the active lines of the company, or of every company when 0 is bound. The extra
// '<Todas>' row with id 0 is added only when the company's FORMA_ESCALA_ABATE is 'E', and the
// other statements' DECODE filters read a bound 0 as any line. Sorting by id puts that row before
// every line with a positive id.
const SqlLines& linha() {
    static const SqlLines text = {
        "select /*PRG#3281*/ * from(",
        "select l.id_linha_producao,",
        "       l.descricao",
        "  from zentro_pcp.linha_producao l",
        " where l.codigo_empresa = decode(:codigo_empresa,0,l.codigo_empresa,:codigo_empresa)",
        "   and l.ativa = 1",
        "union all",
        "select 0 id_linha_producao,",
        "       '<Todas>' descricao",
        "  from zentro_pec.parametros p",
        " where p.codigo_empresa = :codigo_empresa",
        "   and p.forma_escala_abate = 'E'",
        ")order by id_linha_producao, descricao",
    };
    return text;
}

// Uses the same head counts, totals and filters as mainTable but leaves out the text columns,
// forecasts and monitoring. Each row also carries the company's hourly rate. There is no outer
// SELECT *, so ')TMP' ends the statement.
const SqlLines& validaQuantidade() {
    static const SqlLines head = {
        "SELECT /*PRG#3281*/ TMP.*,",
    };
    static const SqlLines lots = {
        "FROM(",
        "SELECT L.DATA,",
        "       L.ID_ORDEM_COMPRA_GADO,",
        "       L.ID_LOTE_ABATE,",
        "       L.SEQUENCIA,",
        "       L.NUMERO_LOTE,",
        "       Q.QUANTIDADE,",
        "       NVL(Q.QUANTIDADE, (SELECT SUM(I.QUANTIDADE)",
        "                            FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO I",
        "                           WHERE I.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)) QUANTIDADE_PREVISTA,",
        "       NVL(Q.QUANTIDADE_TOURO,0) QUANTIDADE_TOURO,",
        "       NVL(Q.QUANTIDADE_OVINOS,0) QUANTIDADE_OVINOS,",
        "       NVL(Q.QUANTIDADE_BOI,0) QUANTIDADE_BOI,",
        "       NVL(Q.QUANTIDADE_VACA,0) QUANTIDADE_VACA,",
        "       P.QUANTIDADE_CABECA_ABATE_HORA,",
        "       O.ID_LINHA_PRODUCAO,",
        "       O.CODIGO_EMPRESA",
        "  FROM ZENTRO_PEC.LOTE_ABATE L",
        "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON (O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)",
        "  JOIN ZENTRO_PEC.PARAMETROS P ON (P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)",
        "  LEFT JOIN ZENTRO_VEN.ENTIDADE A ON (A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR)",
        "  LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR ON (PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)",
        "  LEFT JOIN ZENTRO_PEC.DESTINO_ABATE DL ON (DL.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE)",
        "  LEFT JOIN ZENTRO_VEN.ENTIDADE EP ON (EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO)",
    };
    static const SqlLines tail = {
        ")TMP",
    };
    // Spliced in the same order as mainTable, so the head counts and totals are computed the same
    // way in both.
    static const SqlLines text =
        concat({&head, &kTotals, &lots, &kHeadsPerLot, &kScheduleFilters, &tail});
    return text;
}

// Counts the CARCACA_PESAGEM rows tied to the day's lots of one company and line. A count of 0
// means no lot of that schedule has a carcass row yet. The company must match exactly.
const SqlLines& carcacaPesagem() {
    static const SqlLines text = {
        "SELECT /*PRG#3281*/ COUNT(1) abatidos",
        "  FROM ZENTRO_PEC.CARCACA_PESAGEM C,",
        "       ZENTRO_PEC.LOTE_ABATE L,",
        "       ZENTRO_PEC.ORDEM_COMPRA_GADO O",
        " WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE",
        "   AND L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO",
        "   AND L.DATA = :data_abate",
        "   AND O.CODIGO_EMPRESA = :codigo_empresa",
        "   AND O.ID_LINHA_PRODUCAO = DECODE(:id_linha_producao,0,O.ID_LINHA_PRODUCAO,:id_linha_producao)",
    };
    return text;
}

// Returns each lot number used by more than one of the day's lots, with how many times it is used.
// For lots numbered 1, 2 and 2 there is one row: number 2 with quantity 2. A null number groups
// with a count of 0, so HAVING drops it, and an empty result means no number repeats.
const SqlLines& lotes() {
    static const SqlLines text = {
        "SELECT /*PRG#3281*/ l.numero_lote,",
        "       COUNT(l.numero_lote) quantidade",
        "  FROM zentro_pec.lote_abate l,",
        "       zentro_pec.ordem_compra_gado o",
        " WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado",
        "   AND l.data = :data_abate",
        "   AND o.codigo_empresa = :codigo_empresa",
        "   AND o.id_linha_producao = DECODE(:id_linha_producao,0,o.id_linha_producao,:id_linha_producao)",
        "  GROUP BY numero_lote",
        "  HAVING COUNT(l.numero_lote) > 1 ",
    };
    return text;
}

// The commit inside the block ends the session's current transaction. Any changes pending before
// the call are therefore committed together with the renumbering.
const SqlLines& refazerSequencia() {
    static const SqlLines text = {
        "begin",
        "  zentro_pec.pkg_lote_abate.refazer_seq_numero_lote(:data_abate, :codigo_empresa, :id_linha_producao);",
        "  commit;",
        "end;",
    };
    return text;
}

// The traceability client finds its registry row by the upper-cased name, so the
// question whether the service is registered is asked the same way.
const SqlLines& testaMetodo() {
    static const SqlLines text = {
        "select id_integracao_api from zentro_mat.integracao_api where upper(nome) = 'ECOTRACE'",
    };
    return text;
}

// The forecast rows of the company's day, within the month's forecast of its head
// company, take the day's state. Oracle takes no AS before an alias of UPDATE and SQLite
// needs one, so the updated table is named in full.
const SqlLines& fecharEscala() {
    // The forecast update runs after the package call and only when the bound flag is 1. The new
    // state comes from SITUACAO_PREVISAO_EMPRESA for that day and company. TRUNC(:DATA_ABATE,'MM')
    // gives the first day of the month, so any day matches the forecast whose PERIODO is its
    // month's start.
    static const SqlLines text = {
        " begin ",
        "   zentro_pec.pkg_lote_abate.fechar_escala(:codigo_empresa, :data_abate, :id_linha_producao); ",
        "   IF :UTILIZA_FECHAMENTO_PREVISAO = 1 THEN ",
        "     UPDATE ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA ",
        "        SET SITUACAO = ZENTRO_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(0 ,:DATA_ABATE , :CODIGO_EMPRESA) ",
        "      WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA ",
        "        AND DATA = :DATA_ABATE ",
        "        AND ID_PREVISAO_ESCALA_ABATE IN (SELECT PFC.ID_PREVISAO_ESCALA_ABATE ",
        "                                           FROM ZENTRO_FIN.PREVISAO_ESCALA_ABATE PFC, ",
        "                                                ZENTRO_FIS.FILIAL F ",
        "                                          WHERE PFC.PERIODO = TRUNC(:DATA_ABATE, 'MM') ",
        "                                            AND PFC.CODIGO_EMPRESA = F.CODIGO_EMPRESA ",
        "                                            AND F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA); ",
        "   END IF;",
        " end; ",
    };
    return text;
}

// Reopens the schedule through the package, using the same three keys as fecharEscala. The
// forecast rows that fecharEscala may have updated are not touched here.
const SqlLines& desfazFechamentoEscala() {
    static const SqlLines text = {
        " begin ",
        " zentro_pec.pkg_lote_abate.desfaz_fechamento_escala(:codigo_empresa, :data_abate, :id_linha_producao); ",
        " end; ",
    };
    return text;
}

// The lots of the schedule being reopened that came from the integration API.
const SqlLines& escalaIntegrada() {
    // The company must match exactly, while a line of 0 means every line. Lots with a null
    // ID_LOTE_ABATE_INTEGRA are left out.
    static const SqlLines text = {
        "SELECT L.ID_LOTE_ABATE_INTEGRA  ",
        "  FROM ZENTRO_PEC.LOTE_ABATE L,  ",
        "       ZENTRO_PEC.ORDEM_COMPRA_GADO O ",
        " WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO ",
        "   AND L.DATA = :DATA ",
        "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA ",
        "   AND O.ID_LINHA_PRODUCAO = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO) ",
        "   AND L.ID_LOTE_ABATE_INTEGRA IS NOT NULL ",
    };
    return text;
}

// COUNT(*) counts every lot, and COUNT(DATA_FECHAMENTO) counts only lots with a closing date. For
// five lots with three closed, it returns LOTES 5 and FECHADOS 3. Equal counts above 0 mean the
// whole selection is closed.
const SqlLines& situacaoEscala() {
    static const SqlLines text = {
        "SELECT COUNT(*) LOTES, COUNT(L.DATA_FECHAMENTO) FECHADOS ",
        "  FROM ZENTRO_PEC.LOTE_ABATE L, ",
        "       ZENTRO_PEC.ORDEM_COMPRA_GADO O ",
        " WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO ",
        "   AND L.DATA = :DATA ",
        "   AND O.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,O.CODIGO_EMPRESA,:CODIGO_EMPRESA) ",
        "   AND O.ID_LINHA_PRODUCAO = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO) ",
    };
    return text;
}

const SqlLines& outrasLinhasFechadas() {
    static const SqlLines text = {
        "SELECT DISTINCT LP.DESCRICAO ",
        "  FROM ZENTRO_PEC.LOTE_ABATE L, ",
        "       ZENTRO_PEC.ORDEM_COMPRA_GADO O, ",
        "       ZENTRO_PCP.LINHA_PRODUCAO LP ",
        " WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO ",
        "   AND LP.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO ",
        "   AND L.DATA = :DATA ",
        "   AND L.DATA_FECHAMENTO IS NOT NULL ",
        "   AND NOT (O.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,O.CODIGO_EMPRESA,:CODIGO_EMPRESA) ",
        "        AND O.ID_LINHA_PRODUCAO = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)) ",
        " ORDER BY LP.DESCRICAO ",
    };
    return text;
}

// One row per lot to send for traceability. SEQUENCIA_INICIAL_LOTE is the running
// number of the lot's first animal on its line that day.
const SqlLines& escalaAbateEcotrace() {
    // ID_LOTE_ECOTRACE joins the order id and the sequence, so order 77 with sequence 3 gives
    // '77-3', and without a sequence it gives '77-'. numero_ordem_producao is the date as
    // yyyymmdd, followed by the company's sif when it has one. For lots of 30 and 20 heads at
    // sequences 1 and 2 on one line, SEQUENCIA_INICIAL_LOTE is 1 and 31. The destination comes
    // from retorna_proxima_procedencia rather than from the lot's own ID_DESTINO_ABATE. CNPJ and
    // registration fall back to the owner entity.
    static const SqlLines text = {
        "SELECT /*PRG#3281*/ E.CGC CNPJ_FRIGORIFICO,",
        "       SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),1,250) CURRAIS,",
        "       L.DATA DATA_ABATE,",
        "       O.NUMERO_MONITORAMENTO_TAC,",
        "       O.ID_PROPRIEDADE_RURAL,",
        "       O.ID_ENTIDADE_PROPRIETARIO,",
        "       SUBSTR(zentro_pec.pkg_gta.CONCATENA_GTA_ORDEM_COMPRA_UF(L.ID_ORDEM_COMPRA_GADO),1,1000) GTAS,",
        "       SUBSTR(zentro_pec.pkg_especie_gado.especie_gado_lote(L.ID_LOTE_ABATE),1,200) ESPECIE,",
        "       L.ID_ORDEM_COMPRA_GADO,",
        "       CASE WHEN L.SEQUENCIA IS NULL THEN L.ID_ORDEM_COMPRA_GADO || '-'",
        "            ELSE L.ID_ORDEM_COMPRA_GADO || '-' || L.SEQUENCIA END ID_LOTE_ECOTRACE,",
        "       L.ID_LOTE_ABATE,",
        "       L.SEQUENCIA,",
        "       L.NUMERO_LOTE,",
        "       PR.DESCRICAO PROPRIEDADE_RURAL,",
        "       PR.CEP PROPRIEDADE_CEP,",
        "       PR.ENDERECO PROPRIEDADE_ENDERECO,",
        "       PR.NUMERO PROPRIEDADE_NUMERO,",
        "       PR.BAIRRO PROPRIEDADE_BAIRRO,",
        "       CI.DESCRICAO PROPRIEDADE_CIDADE,",
        "       CI.UF PROPRIEDADE_ESTADO,",
        "       PR.NIRF,",
        "       PR.INCRA,",
        "       PR.NUMERO_CAR,",
        "       NVL(PR.CNPJ_PROPRIEDADE, EP.cpf_cnpj) CNPJ_PROPRIEDADE,",
        "       NVL(PR.INSCRICAO_PRODUTOR, EP.rg_inscricao) INSCRICAO_PRODUTOR,",
        "       EP.NOME NOME_PRODUTOR,",
        "       EP.CEP,",
        "       EP.CIDADE,",
        "       EP.E_MAIL,",
        "       EP.ENDERECO,",
        "       EP.NUMERO,",
        "       EP.BAIRRO,",
        "       EP.UF,",
        "       EP.RG_INSCRICAO,",
        "       EP.DATA_NASCIMENTO DATA_NASCIMENTO_FORNECEDOR,",
        "       NULL RG_ORGAO_EMISSOR,",
        "       DECODE(EP.tipo_entidade,'F',EP.NUMERO_RG,NULL) NUMERO_RG,",
        "       DL.ID_DESTINO_ABATE,",
        "       DL.SIGLA,",
        "       DL.DESCRICAO DESCRICAO_DESTINO_ABATE,",
        "       Q.QUANTIDADE,",
        "       NVL(Q.QUANTIDADE, (SELECT SUM(I.QUANTIDADE)",
        "                            FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO I",
        "                           WHERE I.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)) QUANTIDADE_PREVISTA,",
        "       CASE WHEN E.sif IS NULL THEN TO_CHAR(L.DATA,'yyyymmdd')",
        "            ELSE TO_CHAR(L.DATA,'yyyymmdd') || E.sif END numero_ordem_producao,",
        "       1 + NVL((SELECT SUM(LC2.QUANTIDADE)",
        "                  FROM ZENTRO_PEC.LOTE_ABATE L2",
        "                  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O2 ON (O2.ID_ORDEM_COMPRA_GADO = L2.ID_ORDEM_COMPRA_GADO)",
        "                  JOIN ZENTRO_PEC.RECEBIMENTO_GADO R2 ON (R2.ID_ORDEM_COMPRA_GADO = L2.ID_ORDEM_COMPRA_GADO)",
        "                  JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR2 ON (IR2.ID_RECEBIMENTO_GADO = R2.ID_RECEBIMENTO_GADO)",
        "                  JOIN ZENTRO_PEC.LOTE_ABATE_CURRAL LC2 ON (LC2.ID_ITEM_RECEBIMENTO_GADO = IR2.ID_ITEM_RECEBIMENTO_GADO",
        "                                                        AND LC2.ID_LOTE_ABATE = L2.ID_LOTE_ABATE)",
        "                 WHERE L2.DATA = :DATA_ABATE",
        "                   AND O2.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO",
        "                   AND L2.SEQUENCIA < L.SEQUENCIA), 0) SEQUENCIA_INICIAL_LOTE",
        "  FROM ZENTRO_PEC.LOTE_ABATE L",
        "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON (O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)",
        "  JOIN ZENTRO_FIS.EMPRESA E ON (E.CODIGO_EMPRESA = O.CODIGO_EMPRESA)",
        "  LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR ON (PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)",
        "  LEFT JOIN ZENTRO_FIN.CEP CP ON (CP.CEP = PR.CEP)",
        "  LEFT JOIN ZENTRO_FIN.CIDADE CI ON (CI.ID_CIDADE = CP.CODIGO_CIDADE)",
        "  LEFT JOIN ZENTRO_VEN.ENTIDADE EP ON (EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO)",
        "  LEFT JOIN ZENTRO_PEC.DESTINO_ABATE DL",
        "         ON (DL.ID_DESTINO_ABATE = zentro_pec.pkg_historico_anomalia_dia.retorna_proxima_procedencia(0,0,L.ID_LOTE_ABATE))",
    };
    static const SqlLines tail = {
        " ORDER BY L.SEQUENCIA, L.NUMERO_LOTE",
    };
    // These filters repeat those of kScheduleFilters without 1 = 1 and without its ORDER BY. Here
    // the sorting comes from tail, which must stay last.
    static const SqlLines filters = {
        " WHERE L.DATA                 = :DATA_ABATE",
        "   AND O.CODIGO_EMPRESA       = decode(:CODIGO_EMPRESA,0,O.CODIGO_EMPRESA,:CODIGO_EMPRESA)",
        "   AND O.ID_LINHA_PRODUCAO    = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)",
    };
    // kHeadsPerLot must follow this statement's FROM list and come before its WHERE.
    static const SqlLines all = concat({&text, &kHeadsPerLot, &filters, &tail});
    return all;
}

// Returns every producer invoice of one order, with access key, number and series. An order can
// give several rows or none.
const SqlLines& detalheNF() {
    static const SqlLines text = {
        "SELECT /*PRG#3281*/ N.CHAVE_ACESSO,",
        "       N.NUMERO_NOTA_FISCAL_PRODUTOR,",
        "       N.SERIE",
        "  FROM ZENTRO_PEC.NOTA_FISCAL_PRODUTOR N",
        " WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
    };
    return text;
}

// Returns a row only when a database account named INAC exists. inac reads a table in that
// account's schema.
const SqlLines& usuario() {
    static const SqlLines text = {
        "Select /*PRG#3281*/ *",
        "  From All_users",
        " Where username = 'INAC'",
    };
    return text;
}

// Both the day and the company must match exactly here, so 0 is not a wildcard.
const SqlLines& inac() {
    static const SqlLines text = {
        "SELECT /*PRG#3281*/ *",
        "  FROM INAC.HISTORICO_EXPORTACAO_ESCALA",
        " WHERE DATA_ABATE = :DATA_ABATE",
        "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
    };
    return text;
}

// Returns every monitoring row of one order and property, highest id first, so the first row has
// the highest id for that pair. The state codes are translated with the same texts as in
// mainTable.
const SqlLines& ordemCompraMonitoramento() {
    static const SqlLines text = {
        "select /*PRG#3281*/ o.id_ordem_compra_monitoramento,",
        "       o.id_ordem_compra_gado,",
        "       o.id_solicitacao,",
        "       o.data_solicitacao,",
        "       o.data_conclusao,",
        "       o.situacao_solicitacao,",
        "       decode(o.situacao_solicitacao,0,'Em Aberto',1,'Em Análise',2,'Respondida',3,'Dados Insuficiente') descricao_solicitacao,",
        "       decode(o.situacao_monitoramento,0,'Em Aberto',1,'Liberado',2,'Alerta',3,'Bloqueado') descricao_monitoramento,",
        "       o.id_monitoramento,",
        "       o.usuario_solicitacao,",
        "       o.situacao_monitoramento,",
        "       o.mensagem,",
        "       o.id_propriedade_rural,",
        "       p.numero_car",
        "  from zentro_pec.ordem_compra_monitoramento o",
        "  join zentro_pec.propriedade_rural p on (p.id_propriedade_rural = o.id_propriedade_rural)",
        " where o.id_ordem_compra_gado = :id_ordem_compra_gado",
        "   and o.id_propriedade_rural = :id_propriedade_rural",
        " order by o.id_ordem_compra_monitoramento desc",
    };
    return text;
}

// Writes all eleven columns. The caller supplies the new id through
// :ID_ORDEM_COMPRA_MONITORAMENTO.
const SqlLines& ordemCompraMonitoramentoInsert() {
    static const SqlLines text = {
        "insert into /*PRG#3281*/ ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO",
        "  (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, ID_SOLICITACAO, DATA_SOLICITACAO,",
        "   DATA_CONCLUSAO, SITUACAO_SOLICITACAO, ID_MONITORAMENTO, USUARIO_SOLICITACAO,",
        "   SITUACAO_MONITORAMENTO, MENSAGEM, ID_PROPRIEDADE_RURAL)",
        "values",
        "  (:ID_ORDEM_COMPRA_MONITORAMENTO, :ID_ORDEM_COMPRA_GADO, :ID_SOLICITACAO, :DATA_SOLICITACAO,",
        "   :DATA_CONCLUSAO, :SITUACAO_SOLICITACAO, :ID_MONITORAMENTO, :USUARIO_SOLICITACAO,",
        "   :SITUACAO_MONITORAMENTO, :MENSAGEM, :ID_PROPRIEDADE_RURAL)",
    };
    return text;
}

// Sets every column except ID_PROPRIEDADE_RURAL, including the id itself. The row is found by the
// id it had before, so a changed id is written and the row is still found.
const SqlLines& ordemCompraMonitoramentoModify() {
    static const SqlLines text = {
        "update /*PRG#3281*/ ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO",
        "set",
        "  ID_ORDEM_COMPRA_MONITORAMENTO = :ID_ORDEM_COMPRA_MONITORAMENTO,",
        "  ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,",
        "  ID_SOLICITACAO = :ID_SOLICITACAO,",
        "  DATA_SOLICITACAO = :DATA_SOLICITACAO,",
        "  DATA_CONCLUSAO = :DATA_CONCLUSAO,",
        "  SITUACAO_SOLICITACAO = :SITUACAO_SOLICITACAO,",
        "  ID_MONITORAMENTO = :ID_MONITORAMENTO,",
        "  USUARIO_SOLICITACAO = :USUARIO_SOLICITACAO,",
        "  SITUACAO_MONITORAMENTO = :SITUACAO_MONITORAMENTO,",
        "  MENSAGEM = :MENSAGEM",
        "where",
        "  ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO",
    };
    return text;
}

// Finds the row by its former id, in the same way as the update.
const SqlLines& ordemCompraMonitoramentoDelete() {
    static const SqlLines text = {
        "delete /*PRG#3281*/ from ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO",
        "where",
        "  ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO",
    };
    return text;
}

// clang-format on

}  // namespace zentro::schedule::sql
