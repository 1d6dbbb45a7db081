/*
 * Builds, once per process, the statements of the per-lot forecast datasets of layouts C, D and E
 * from one shared template. previsaoPorLote splices two fragments into it: the category columns go
 * into the innermost per-lot select, and the day's totals go into the level above, which can see
 * each lot's rank inside its order. sqlEscalaAbatePrevC and sqlEscalaAbatePrevD differ only in
 * those fragments, so a column added to the template reaches both layouts. Each accessor keeps its
 * text in a function-local static string and returns that string's buffer.
 */
#include <string>

#include "schedule/EscalaReportSqlLayoutsCD.h"

namespace zentro::schedule {

namespace {

// The forecast of a ready lot: its order's heads (counted by `categorias`) and the day's
// totals (`totais`). The totals take each order once, on its first lot, so an order with
// several lots does not count its heads twice.
std::string previsaoPorLote(const char* totais, const char* categorias) {
    // The outer level adds the requested day to every row as P_DATA_ABATE. The rows underneath are
    // the company's lots with SITUACAO_LOTE 'C' dated on :DATA_ABATE, on the given production line
    // or on every line when :ID_LINHA_PRODUCAO is 0, because DECODE then compares the order's line
    // with itself.
    std::string sql = R"SQL(SELECT /*PRG#3281*/ X.*,
       :DATA_ABATE P_DATA_ABATE
  FROM (
         SELECT TMP.*,
)SQL";
    // `totais` goes between "TMP.*," and FROM, so it must be comma-separated columns with no
    // leading or trailing comma. It can read LOTE_DA_ORDEM and any column of the per-lot select,
    // and an OVER() with no partition makes each sum cover the whole result, so every row carries
    // the same day totals.
    sql += totais;
    // ROW_NUMBER ranks each order's lots by sequence, with the lot id breaking ties, so exactly
    // one lot per order gets LOTE_DA_ORDEM = 1. The filter on SITUACAO_REGISTRO sits in the same
    // select, and Oracle applies WHERE before window functions, so only surviving lots are ranked.
    // Example: order 10 has lots at sequences 3 and 5 and the lot at 3 is dropped; the lot at 5
    // then takes rank 1 and carries the order's heads into the totals.
    sql += R"SQL(
          FROM  (
                 SELECT T.*,
                        ROW_NUMBER() OVER(PARTITION BY T.ID_ORDEM_COMPRA_GADO ORDER BY T.SEQUENCIA, T.ID_LOTE_ABATE) LOTE_DA_ORDEM
                   FROM (
                  SELECT DISTINCT L.ID_LOTE_ABATE,
                         L.SEQUENCIA,
                         L.DATA,
                         L.ID_ORDEM_COMPRA_GADO,
                         L.NUMERO_LOTE,
                         NVL(NVL(DECODE(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),0,200),NULL,A.NOME,SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),0,200)),
                         DECODE(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),0,200),NULL,A.NOME,SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),0,200))),EP.nome) Pecuarista,
                         SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),0,250) CURRAL,
                         (SELECT SUM(QUANTIDADE)
                            FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC
                           WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE_PREVISTA,

                         (CASE WHEN (SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),0,40) IS NULL)     AND (SUBSTR(ZENTRO_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, O.ID_PROPRIEDADE_RURAL, L.ID_LOTE_ABATE),0,200) IS NULL) THEN 1
                               WHEN (SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),0,40) IS NOT NULL) AND (SUBSTR(ZENTRO_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, O.ID_PROPRIEDADE_RURAL, L.ID_LOTE_ABATE),0,200) IS NULL) THEN 2
                               ELSE 1 END) SITUACAO_REGISTRO,

                         SUBSTR(L.OBSERVACOES,1,200) OBSERVACOES,
)SQL";
    // `categorias` goes between OBSERVACOES and OBSERVACAO_RECEBIMENTO, so each of its columns
    // must end with a comma, the last one included. Just above it, SITUACAO_REGISTRO is 2 only for
    // a lot that has pens but no species from ESPECIE_GADO. Those rows are dropped further down,
    // while a lot with neither pens nor species stays, with 1.
    sql += categorias;
    // The rancher name is tried in this order: the lot's rancher, the order's accessor entity
    // (A.NOME), the order's rancher, then the owner entity (EP). This is because each DECODE
    // returns A.NOME whenever its package function gives null. Oracle reads SUBSTR from position 0
    // as from position 1, so these columns keep their first 200 or 250 characters. LOTE_RASTREADO
    // is null for any RASTREADO other than 0 or 1.
    sql += R"SQL(
                         SUBSTR(O.OBSERVACAO_RECEBIMENTO, 0, 250) OBSERVACAO_RECEBIMENTO,
                         NVL(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),0,200),SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL(O.ID_ORDEM_COMPRA_GADO),0,200)) PROCEDENCIA,
                         PR.DESCRICAO PROPRIEDADE_RURAL,
                         L.RASTREADO,
                         DECODE(L.RASTREADO,0,'Não',1,'Sim') LOTE_RASTREADO
                    FROM ZENTRO_PEC.LOTE_ABATE L
                    JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON (L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)
                    LEFT JOIN ZENTRO_VEN.ENTIDADE A ON (A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR)
                    LEFT JOIN ZENTRO_VEN.ENTIDADE EP ON (EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO)
                    LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR ON (PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)
                   WHERE L.DATA                     = :DATA_ABATE
                     AND O.CODIGO_EMPRESA           = :CODIGO_EMPRESA
                     AND O.ID_LINHA_PRODUCAO        = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)
                     AND L.SITUACAO_LOTE        = 'C'
                   ORDER BY L.SEQUENCIA
                )T WHERE T.SITUACAO_REGISTRO <> 2
                )TMP
       ) X
 ORDER BY X.SEQUENCIA, X.NUMERO_LOTE, X.ID_LOTE_ABATE)SQL";
    // Rows come out by sequence, then lot number, then lot id, so lots on the same sequence always
    // print in the same order.
    return sql;
}

}  // namespace

// Layout C splits each order's heads and prices per arroba into males and females by
// ESPECIE_GADO.SEXO, summed over the order's items. NVL turns an order with no items of a sex into
// 0, so the category columns are never null and the totals add zero for it.
const char* sqlEscalaAbatePrevC() {
    // The text is built on the first call only, and C++ guarantees that this first initialisation
    // happens once even with concurrent callers. Every later call returns the same buffer, which
    // lives until the program ends.
    static const std::string sql = previsaoPorLote(
        R"SQL(                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_MACHO ELSE 0 END) OVER() QUANTIDADE_MACHO_TOTAL,
                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_FEMEA ELSE 0 END) OVER() QUANTIDADE_FEMEA_TOTAL,
                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_PREVISTA ELSE 0 END) OVER() QUANTIDADE_PREVISTA_TOTAL)SQL",
        R"SQL(                         /*QUANTIDADE*/

                         NVL((SELECT SUM(IC.QUANTIDADE)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.SEXO = 'M'),0) QUANTIDADE_MACHO,

                         NVL((SELECT SUM(QUANTIDADE)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.SEXO = 'F'),0) QUANTIDADE_FEMEA,

                         /*VALOR_ARROBA*/

                         NVL((SELECT SUM(IC.VALOR_ARROBA)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.SEXO = 'M'),0) VALOR_ARROBA_MACHO,

                         NVL((SELECT SUM(IC.VALOR_ARROBA)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.SEXO = 'F'),0) VALOR_ARROBA_FEMEA,
)SQL");
    return sql.c_str();
}

// Layout D's categories are these. TOURO is a male item whose description is exactly 'TOURO',
// since the LIKE has no wildcard. BUBALINO is any item whose description contains 'BUFAL', of
// either sex. BOI is the other males, leaving out 'TOURO', 'OVINOS' and buffalo. VACA is every
// non-buffalo female. Each is summed over the order's items and defaults to 0.
const char* sqlEscalaAbatePrevD() {
    // The five day totals take heads only from each order's first surviving lot; prices per arroba
    // get no total.
    static const std::string sql = previsaoPorLote(
        R"SQL(                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_TOURO ELSE 0 END) OVER() QUANTIDADE_TOURO_TOTAL,
                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_BUBALINO ELSE 0 END) OVER() QUANTIDADE_BUBALINO_TOTAL,
                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_BOI ELSE 0 END) OVER() QUANTIDADE_BOI_TOTAL,
                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_VACA ELSE 0 END) OVER() QUANTIDADE_VACA_TOTAL,
                SUM(CASE WHEN LOTE_DA_ORDEM = 1 THEN QUANTIDADE_PREVISTA ELSE 0 END) OVER() QUANTIDADE_PREVISTA_TOTAL)SQL",
        R"SQL(                         /*QUANTIDADE*/
                         NVL((SELECT SUM(IC.QUANTIDADE)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO LIKE 'TOURO'
                                 AND EG.SEXO = 'M'),0) QUANTIDADE_TOURO,

                         NVL((SELECT SUM(IC.QUANTIDADE)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO LIKE '%BUFAL%'
                                 ),0) QUANTIDADE_BUBALINO,

                         NVL((SELECT SUM(IC.QUANTIDADE)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO <> 'TOURO' AND EG.DESCRICAO <> 'OVINOS'
                                 AND EG.DESCRICAO NOT LIKE '%BUFAL%'
                                 AND EG.SEXO = 'M'),0) QUANTIDADE_BOI,

                         NVL((SELECT SUM(QUANTIDADE)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO NOT LIKE '%BUFAL%'
                                 AND EG.SEXO = 'F'),0) QUANTIDADE_VACA,

                         /*VALOR_ARROBA*/
                         NVL((SELECT SUM(IC.VALOR_ARROBA)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO LIKE 'TOURO'
                                 AND EG.SEXO = 'M'),0) VALOR_ARROBA_TOURO,

                         NVL((SELECT SUM(IC.VALOR_ARROBA)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO  LIKE '%BUFAL%'
                                 ),0) VALOR_ARROBA_BUBALINO,

                         NVL((SELECT SUM(IC.VALOR_ARROBA)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO <> 'TOURO' AND EG.DESCRICAO <> 'OVINOS'
                                 AND EG.DESCRICAO NOT LIKE '%BUFAL%'
                                 AND EG.SEXO = 'M'),0) VALOR_ARROBA_BOI,

                         NVL((SELECT SUM(IC.VALOR_ARROBA)
                                FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC,
                                     ZENTRO_PEC.ESPECIE_GADO EG
                               WHERE IC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                 AND IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO
                                 AND EG.DESCRICAO NOT LIKE '%BUFAL%'
                                 AND EG.SEXO = 'F'),0) VALOR_ARROBA_VACA,
)SQL");
    return sql.c_str();
}

}  // namespace zentro::schedule
