/*
 * Assembles the two notice statements, layout B and layout C, by joining shared SQL fragments in a
 * fixed order. kMarca opens the outer select and the select over TMP, and the layout then adds its
 * window totals. kLoteEmpresa opens the inner select of lot and company columns, followed by the
 * disqualification and head-count columns. kRecebidos ends the select list and adds the joins, and
 * kSelecao filters, orders and closes both subqueries. Each fragment ends mid-clause, often on a
 * comma, so it is valid only in that order, and each text is built once into a static string whose
 * characters the exported pointers address.
 */
#include "schedule/EscalaComunicadoSql.h"

#include <string>

namespace zentro::schedule {

namespace {

// The traceability mark: R"B" for a traced lot whose receptions carry no animal
// documents, else R* when they carry fewer documents than heads, else R (R* when a
// document disqualifies before slaughter); then the reception observation. Oracle's
// empty text is null, so the marks that do not apply are written as NULL, and the
// observation is joined to an absent mark as Oracle's || would.
const char* const kMarca = R"SQL(SELECT /*PRG#3281*/ Z.*,
        (CASE WHEN(Z.OBSERVACAO_RECEBIMENTO IS NULL) THEN
              (DECODE(Z.OBS_R_1,NULL,DECODE(Z.OBS_R_2,NULL,Z.OBS_R_3,Z.OBS_R_2),Z.OBS_R_1))
         ELSE
              COALESCE(DECODE(Z.OBS_R_1,NULL,DECODE(Z.OBS_R_2,NULL,Z.OBS_R_3,Z.OBS_R_2),Z.OBS_R_1),'')||DECODE(DECODE(Z.OBS_R_1,NULL,DECODE(Z.OBS_R_2,NULL,Z.OBS_R_3,Z.OBS_R_2),Z.OBS_R_1),NULL,Z.OBSERVACAO_RECEBIMENTO,' - '||Z.OBSERVACAO_RECEBIMENTO)
         END) OBS_RASTREADO
  FROM(
        SELECT TMP.*,
               (CASE WHEN ((TMP.RASTREADO = 1) AND (TMP.TOTAL_DIA = 0))  THEN 'R"B"' ELSE NULL END) OBS_R_1,
               (CASE WHEN ((TMP.RASTREADO = 1) AND (TMP.TOTAL_DIA < TMP.TOTAL_RECEBIDO)) THEN 'R*' ELSE NULL END) OBS_R_2,
               DECODE(TMP.RASTREADO,0,NULL,1,'R'||COALESCE(DECODE(TMP.DESCLASSIFICADO_PRE_ABATE,1,'*',''),'')) OBS_R_3,
               USER USUARIO,
)SQL";

// The lot and the company's identification; the address parts join as Oracle's || does
// when one of them is missing.
const char* const kLoteEmpresa = R"SQL(
           FROM(
                SELECT L.DATA DATA_ABATE,
                       L.DATA,
                       L.NUMERO_LOTE,
                       L.SEQUENCIA,
                       DECODE(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),0,200),NULL,DECODE(O.ID_ENTIDADE_PROPRIETARIO,NULL,A.NOME,NULL),SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),0,200)) PECUARISTA,
                       NVL(SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),0,200),SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL(O.ID_ORDEM_COMPRA_GADO),0,200)) PROCEDENCIA,
                       SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),0,250) CURRAL,
                       L.RASTREADO,


                       NVL(P.IDENTIFICACAO_EMPRESA_ESCALA,E.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA,
                       COALESCE(E.ENDERECO,'')||' '||COALESCE(E.NUMERO,'') ENDERECO_EMPRESA,
                       ('SIF '||COALESCE(E.SIF,'')) SIF,
                       E.SIF SIF_EMPRESA,
                       (COALESCE(TRIM(E.CIDADE),'') ||'-' ||COALESCE(TRIM(E.UF),'')) CIDADE_ESTADO_EMPRESA,

                       L.ID_ORDEM_COMPRA_GADO,
                       L.ID_LOTE_ABATE,
                       L.SITUACAO_LOTE,
                       L.DATA_INICIO,
                       L.DATA_FIM,
                       L.DATA_FECHAMENTO,
                       P.FECHAMENTO_ESCALA_ABATE,
)SQL";

// The lot's highest disqualification flag over the animal documents of its order's receptions that
// reach the lot's pens; it is 0 when there are none, so OBS_R_3 adds the asterisk only when the
// flag is 1.
const char* const kDesclassificacao = R"SQL(
                       /*DESCLASSIFICACAO PRÉ ABATE*/
                       NVL((SELECT MAX(DIA.DESCLASSIFICADO)
                              FROM ZENTRO_PEC.DIA
                                  ,ZENTRO_PEC.GTA
                                  ,ZENTRO_PEC.RECEBIMENTO_GADO RG,
                                  ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR,
                                  ZENTRO_PEC.LOTE_ABATE_CURRAL LC
                             WHERE DIA.ID_GTA                  = GTA.ID_GTA
                               AND GTA.ID_RECEBIMENTO_GADO     = RG.ID_RECEBIMENTO_GADO
                               AND RG.ID_ORDEM_COMPRA_GADO     = O.ID_ORDEM_COMPRA_GADO
                               AND IR.ID_RECEBIMENTO_GADO      = RG.ID_RECEBIMENTO_GADO
                               AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                               AND LC.ID_LOTE_ABATE            = L.ID_LOTE_ABATE),0) DESCLASSIFICADO_PRE_ABATE,
)SQL";

// The lot's heads, the heads received into it and its animal documents.
const char* const kRecebidos = R"SQL(
                        (SELECT SUM((SELECT SUM(LC.QUANTIDADE) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL LC
                                     WHERE LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                                      AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
                          FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR,
                               ZENTRO_PEC.RECEBIMENTO_GADO RE
                         WHERE IR.ID_RECEBIMENTO_GADO = RE.ID_RECEBIMENTO_GADO
                           AND RE.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE,

                        NVL((SELECT SUM(LA.QUANTIDADE)
                               FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR,
                                    ZENTRO_PEC.RECEBIMENTO_GADO RE,
                                    ZENTRO_PEC.LOTE_ABATE_CURRAL LA,
                                    ZENTRO_PEC.ORDEM_COMPRA_GADO OC
                              WHERE IR.ID_RECEBIMENTO_GADO      = RE.ID_RECEBIMENTO_GADO
                                AND RE.ID_ORDEM_COMPRA_GADO     = OC.ID_ORDEM_COMPRA_GADO
                                AND LA.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                                AND LA.ID_LOTE_ABATE            = L.ID_LOTE_ABATE),0)TOTAL_RECEBIDO,

                        NVL((SELECT COUNT(1) TOTAL_DIA_LOTE
                                FROM ZENTRO_PEC.DIA D,
                                     ZENTRO_PEC.GTA G
                               WHERE G.ID_GTA = D.ID_GTA
                                 AND EXISTS (SELECT 1
                                               FROM ZENTRO_PEC.RECEBIMENTO_GADO RE,
                                                    ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR,
                                                    ZENTRO_PEC.LOTE_ABATE_CURRAL LA
                                              WHERE RE.ID_RECEBIMENTO_GADO      = IR.ID_RECEBIMENTO_GADO
                                                AND IR.ID_ITEM_RECEBIMENTO_GADO = LA.ID_ITEM_RECEBIMENTO_GADO
                                                AND LA.ID_LOTE_ABATE            = L.ID_LOTE_ABATE
                                                AND RE.ID_RECEBIMENTO_GADO      = G.ID_RECEBIMENTO_GADO)),0) TOTAL_DIA,


                        SUBSTR(L.OBSERVACOES,1,200) OBSERVACOES,
                        DECODE(O.OBSERVACAO_RECEBIMENTO,NULL,SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS(L.ID_LOTE_ABATE),0,70),SUBSTR(O.OBSERVACAO_RECEBIMENTO, 0, 250)) OBSERVACAO_RECEBIMENTO



                  FROM ZENTRO_PEC.LOTE_ABATE L
                  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON (O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)
                  LEFT JOIN ZENTRO_VEN.ENTIDADE A ON (A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR)
                  LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR ON (PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL)
                  JOIN ZENTRO_PEC.PARAMETROS P ON (P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)
                  JOIN ZENTRO_FIS.EMPRESA E ON (E.CODIGO_EMPRESA = O.CODIGO_EMPRESA)
)SQL";

// The day's lots of the company and line, as the company's parameters select them, in
// the order they are printed.
const char* const kSelecao = R"SQL(                 WHERE E.CODIGO_EMPRESA       = :CODIGO_EMPRESA
                   AND L.DATA                 = :DATA_ABATE
                   AND O.ID_LINHA_PRODUCAO    = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)
                   AND ((P.IMPRIME_SOMENTE_LOTE_INTEGRAL = 1) AND (L.SITUACAO_LOTE  = 'C')
                    OR  (P.IMPRIME_SOMENTE_LOTE_INTEGRAL = 0))
                 ORDER BY L.SEQUENCIA, L.NUMERO_LOTE
               )TMP
          WHERE ((((TMP.FECHAMENTO_ESCALA_ABATE = 1) AND (TMP.DATA_FECHAMENTO IS NOT NULL)) AND (TMP.QUANTIDADE > 0))
            OR   (((TMP.FECHAMENTO_ESCALA_ABATE = 1) AND (TMP.DATA_FECHAMENTO IS NULL)) AND (NVL(TMP.QUANTIDADE,0) >= 0))
            OR   (TMP.FECHAMENTO_ESCALA_ABATE = 0))
      )Z
 ORDER BY Z.SEQUENCIA, Z.NUMERO_LOTE)SQL";

// Heads allocated to the lot from the order's receptions of the categories the condition
// selects (joined to the species EG and, when asked, its group GE).
std::string cabecas(const std::string& condicao, bool grupo,
                    const char* quantidade = "LC.QUANTIDADE") {
    // Two sums: the inner one adds the chosen quantity of the lot's pen rows for one reception
    // item, and the outer one adds those over the order's items of matching species. NVL turns a
    // category with no items into 0, so the layout's additions and window sums never meet null.
    std::string sql = std::string("NVL((SELECT SUM((SELECT SUM(") + quantidade +
                      R"SQL() FROM ZENTRO_PEC.LOTE_ABATE_CURRAL LC
                                          WHERE LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                                            AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
                               FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR,
                                    ZENTRO_PEC.RECEBIMENTO_GADO RE,
                                    ZENTRO_PEC.ESPECIE_GADO EG)SQL";
    // With grupo, the group table is inner-joined, so items whose species has no group row drop
    // out even when the condition never names GE.
    sql += grupo ? ",\n                                    ZENTRO_PEC.GRUPO_ESPECIE GE" : "";
    sql += R"SQL(
                              WHERE IR.ID_RECEBIMENTO_GADO  = RE.ID_RECEBIMENTO_GADO
                                AND RE.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                                AND IR.ID_ESPECIE_GADO      = EG.ID_ESPECIE_GADO)SQL";
    sql +=
        grupo
            ? "\n                                AND EG.ID_GRUPO_ESPECIE     = GE.ID_GRUPO_ESPECIE"
            : "";
    // The condition is pasted after the joins and must start with AND; cabecas(sexo("= 'F'"),
    // true) ends in AND EG.SEXO = 'F'),0).
    return sql + "\n                                " + condicao + "),0)";
}

std::string coluna(const std::string& expressao, const char* nome) {
    // Each column ends with a comma, so another select item must follow; kRecebidos supplies those
    // items and ends the list.
    return "\n                        " + expressao + " " + nome + ",\n";
}

// Sums the pen rows' emergency heads instead of LC.QUANTIDADE.
const char* const kEmergencia = "LC.QUANTIDADE_EMERGENCIA";

std::string sexo(const char* sexo) {
    return std::string("AND EG.SEXO                 ") + sexo;
}

std::string bovino(const char* sexoDoAnimal) {
    // Bovine heads of one sex, leaving out species whose description holds TOURO or BI, which
    // kInteiro counts instead; it names GE, so it needs grupo.
    return sexo(sexoDoAnimal) +
           "\n                                AND UPPER(GE.DESCRICAO) LIKE '%BOVINO%'"
           "\n                                AND NOT ( (EG.DESCRICAO LIKE "
           "'%TOURO%')OR(EG.DESCRICAO "
           "LIKE '%BI%') )";
}

std::string bubalino(const char* sexoDoAnimal) {
    return sexo(sexoDoAnimal) +
           "\n                                AND UPPER(GE.DESCRICAO) LIKE '%BUBALINO%'";
}

// Intact males selected by species description alone, whatever their group, so it is used without
// the group join.
const char* const kInteiro =
    "AND ((EG.DESCRICAO LIKE '%TOURO%')OR(EG.DESCRICAO LIKE '%BI%'))\n"
    "                                AND EG.SEXO = 'M'";

// Layout B splits heads into boi, vaca, touro, búfalo and búfala; touro has no emergency column of
// its own, and its emergency heads fall into the boi emergency column.
std::string layoutB() {
    std::string sql = kMarca;
    // Window sums over every row of the result repeat the day's totals on each lot: one lot with
    // 10 boi and 2 touro and another with 5 vaca both get QUANTIDADE_TOTAL 17. Emergency heads are
    // not part of these totals.
    sql +=
        R"SQL(               SUM(QUANTIDADE_BOI + QUANTIDADE_TOURO + QUANTIDADE_VACA + QUANTIDADE_BUFALO + QUANTIDADE_BUFALA) OVER()  QUANTIDADE_TOTAL,
               SUM(QUANTIDADE_BOI + QUANTIDADE_TOURO)     OVER() QUANTIDADE_MACHOS_TOTAL,
               SUM(QUANTIDADE_BUFALO + QUANTIDADE_BUFALA) OVER() QUANTIDADE_BUBALINOS,
               SUM(QUANTIDADE_VACA)                       OVER() QUANTIDADE_VACA_TOTAL
)SQL";
    // From here on, the select over TMP reads the inner select, whose list the next fragments
    // extend.
    sql += kLoteEmpresa;
    sql += kDesclassificacao;
    sql += "\n                        /*BOI*/";
    sql += coluna(cabecas(bovino("= 'M'"), true), "QUANTIDADE_BOI");
    // Emergency males: castrated cattle and every intact male together.
    sql += coluna("(" + cabecas(bovino("= 'M'"), true, kEmergencia) +
                      " +\n                        " + cabecas(kInteiro, false, kEmergencia) + ")",
                  "QUANTIDADE_BOI_EMERGENCIA");
    sql += "\n                        /*VACA*/";
    sql += coluna(cabecas(bovino("= 'F'"), true), "QUANTIDADE_VACA");
    sql += coluna(cabecas(bovino("= 'F'"), true, kEmergencia), "QUANTIDADE_VACA_EMERGENCIA");
    sql += "\n                        /*TOURO*/";
    sql += coluna(cabecas(kInteiro, false), "QUANTIDADE_TOURO");
    sql += "\n                        /*BUFALO*/";
    sql += coluna(cabecas(bubalino("= 'M'"), true), "QUANTIDADE_BUFALO");
    sql += "\n                        /*BUFALA*/";
    sql += coluna(cabecas(bubalino("= 'F'"), true), "QUANTIDADE_BUFALA");
    // Buffalo emergency heads of both sexes share one column.
    sql += coluna(cabecas(bubalino("IN ('F','M')"), true, kEmergencia),
                  "QUANTIDADE_BUFALO_EMERGENCIA");
    sql += kRecebidos;
    // kSelecao keeps the chosen day, company and line (0 means every line), and only lots in
    // situation 'C' when the company prints whole lots only. Where schedule closing is on, a lot
    // with a closing date also needs more than zero heads.
    sql += kSelecao;
    return sql;
}

std::string layoutC() {
    std::string sql = kMarca;
    sql +=
        R"SQL(               SUM(QUANTIDADE_MACHOS_VIVOS + QUANTIDADE_FEMEAS_VIVAS) OVER()  QUANTIDADE_TOTAL,
               SUM(QUANTIDADE_MACHOS_VIVOS) OVER() QUANTIDADE_MACHOS_TOTAL,
               SUM(QUANTIDADE_FEMEAS_VIVAS) OVER() QUANTIDADE_FEMEAS_TOTAL,
               QUANTIDADE_MACHOS_VIVOS + QUANTIDADE_MACHOS_EMERGENCIA + QUANTIDADE_FEMEAS_VIVAS + QUANTIDADE_FEMEAS_EMERGENCIA QTDE_TOTAL_LOTE
)SQL";
    sql += kLoteEmpresa;
    // Layout C also lists the order's GTAs, the net weight of the order's weighings (0 when there
    // are none) and the production line as id and description, taken from the LP alias joined
    // below.
    sql +=
        R"SQL(                       ZENTRO_PEC.PKG_GTA.CONCATENA_GTA_ORDEM_COMPRA(O.ID_ORDEM_COMPRA_GADO) GTAS,
                       nvl((SELECT sum(p.peso_liquido)
                          FROM zentro_pec.pesagem_gado p
                              ,zentro_pec.recebimento_gado r
                         WHERE p.id_pesagem_gado = r.id_pesagem_gado
                           AND r.id_ordem_compra_gado = o.id_ordem_compra_gado),0)PesoLiquidoBalancao,
                       lp.Id_Linha_Producao||' - '||COALESCE(lp.descricao,'') linha_producao,
)SQL";
    sql += kDesclassificacao;
    sql += "\n                        /*Machos Vivos*/";
    // Layout C counts by sex only, but the group join still drops species without a group.
    sql += coluna(cabecas(sexo("= 'M'"), true), "QUANTIDADE_MACHOS_VIVOS");
    sql += "\n                        /*Machos Emergência*/";
    sql += coluna(cabecas(sexo("= 'M'"), true, kEmergencia), "QUANTIDADE_MACHOS_EMERGENCIA");
    sql += "\n                        /*Fêmeas Vivas*/";
    sql += coluna(cabecas(sexo("= 'F'"), true), "QUANTIDADE_FEMEAS_VIVAS");
    sql += "\n                        /*Fêmeas Emergência*/";
    sql += coluna(cabecas(sexo("= 'F'"), true, kEmergencia), "QUANTIDADE_FEMEAS_EMERGENCIA");
    sql += kRecebidos;
    // Placed after kRecebidos's joins and before kSelecao's WHERE; as an inner join, it drops lots
    // whose order's line has no LINHA_PRODUCAO row.
    sql +=
        "                  JOIN ZENTRO_PCP.LINHA_PRODUCAO LP ON (LP.ID_LINHA_PRODUCAO = "
        "O.ID_LINHA_PRODUCAO)\n";
    sql += kSelecao;
    return sql;
}

const std::string& textoLB() {
    // Built on the first call and kept; later calls return the same string.
    static const std::string text = layoutB();
    return text;
}

const std::string& textoLC() {
    static const std::string text = layoutC();
    return text;
}

}  // namespace

// These pointers address the static strings' buffers, which are never changed after they are
// built; the pointers are set when this file's namespace-scope statics are initialised.
const char* const kQ_EscAbate_LB = textoLB().c_str();
const char* const kQ_EscAbate_LC = textoLC().c_str();

}  // namespace zentro::schedule
