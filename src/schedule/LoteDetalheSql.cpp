/*
 * Holds the SQL text of the lot detail window. Each statement is built once, in a function-local
 * static, and returned by reference, so every call hands back the same lines. The named binds
 * (such as :lote_abate or :id_ordem_compra_gado) are filled by the caller. The two search texts
 * are the exception: they are built anew on each call as one string, with their numbers written
 * into the text.
 */
#include "schedule/LoteDetalheSql.h"

namespace zentro::schedule::loteDetalheSql {

// A farm without a producer registration, or an order without an owner, still shows the
// rest of its text: the concatenations pass over a missing piece on every engine.

const SqlLines& curralDisponivel() {
    // Only pens with no lot (L.ID_LOTE_ABATE IS NULL) of the given order and company are listed.
    // The joins are all inner, so a pen is listed only when its reception, order, both owners,
    // species and farm rows all match. CURRAL_RASTREADO shows 'Não' only for 0; any other value,
    // null included, shows 'Sim'. PROPRIEDADE_RURAL with no registration and a description of 'Boa
    // Vista' reads ' (Boa Vista)'.
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ o.id_ordem_compra_gado,",
        "       L.NUMERO_CURRAL \"Número Curral\",",
        "       L.QUANTIDADE \"Quantidade\",",
        "       L.OBSERVACAO \"Observação\",",
        "       L.ID_LOTE_ABATE,",
        "       L.ID_LOTE_ABATE_CURRAL,",
        "       L.ID_ITEM_RECEBIMENTO_GADO,",
        "       ER.NOME \"Pecuarista Recebimento\",",
        "       EO.NOME \"Pecuarista Ordem Compra\",",
        "       E.DESCRICAO \"Espécie\",",
        "       O.ID_ENTIDADE_PROPRIETARIO,",
        "       O.DATA_ABATE,",
        "       L.SITUACAO,",
        "       L.RASTREADO,",
        "       DECODE(L.RASTREADO, 0, 'Não', 'Sim') CURRAL_RASTREADO,",
        "       R.ID_RECEBIMENTO_GADO,",
        "       R.ID_PROPRIEDADE_RURAL,",
        "       R.ID_ENTIDADE_PROPRIETARIO PECUARISTA_RECEBIMENTO,",
        "       COALESCE(P.INSCRICAO_PRODUTOR, '') || ' ('||COALESCE(P.DESCRICAO, '')||')' "
        "PROPRIEDADE_RURAL,",
        "       R.DATA_FECHAMENTO",
        "  FROM ZENTRO_PEC.LOTE_ABATE_CURRAL L,",
        "       ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I,",
        "       ZENTRO_PEC.RECEBIMENTO_GADO R,",
        "       ZENTRO_PEC.ORDEM_COMPRA_GADO O,",
        "       ZENTRO_VEN.ENTIDADE EO,",
        "       ZENTRO_VEN.ENTIDADE ER,",
        "       ZENTRO_PEC.ESPECIE_GADO E,",
        "       ZENTRO_PEC.PROPRIEDADE_RURAL P",
        " WHERE L.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO",
        "   AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO",
        "   AND R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO",
        "   AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO",
        "   AND EO.ID_ENTIDADE  = O.ID_ENTIDADE_PROPRIETARIO",
        "   AND ER.ID_ENTIDADE  = R.ID_ENTIDADE_PROPRIETARIO",
        "   AND R.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL",
        "   AND L.ID_LOTE_ABATE IS NULL",
        "   and o.codigo_empresa = :codigo_empresa",
        "   AND o.Id_Ordem_Compra_Gado = :id_ordem_compra_gado",
    };
    // The same vector object is returned on every call.
    return text;
}

// The same joins as the free-pen list, but filtered by the lot alone, with no company or order
// bind. It therefore lists every pen bound to :LOTE_ABATE, whatever its order.
const SqlLines& curralAlocado() {
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ L.NUMERO_CURRAL \"Número Curral\",",
        "       L.QUANTIDADE \"Quantidade\",",
        "       L.OBSERVACAO \"Observação\",",
        "       L.ID_LOTE_ABATE,",
        "       L.ID_LOTE_ABATE_CURRAL,",
        "       L.ID_ITEM_RECEBIMENTO_GADO,",
        "       ER.NOME \"Pecuarista Recebimento\",",
        "       EO.NOME \"Pecuarista OC\",",
        "       E.DESCRICAO \"Espécie\",",
        "       O.ID_ENTIDADE_PROPRIETARIO,",
        "       L.SITUACAO,",
        "       r.Id_Propriedade_Rural,",
        "       r.id_entidade_proprietario pecuarista_recebimento,",
        "       R.ID_RECEBIMENTO_GADO,",
        "       COALESCE(P.INSCRICAO_PRODUTOR, '') || ' ('||COALESCE(P.DESCRICAO, '')||')'  "
        "PROPRIEDADE_RURAL,",
        "       L.RASTREADO,",
        "       DECODE(L.RASTREADO,0,'Não','Sim') CURRAL_RASTREADO",
        "  FROM ZENTRO_PEC.LOTE_ABATE_CURRAL L,",
        "       ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I,",
        "       ZENTRO_PEC.RECEBIMENTO_GADO R,",
        "       ZENTRO_PEC.ORDEM_COMPRA_GADO O,",
        "       ZENTRO_VEN.ENTIDADE EO,",
        "       ZENTRO_VEN.ENTIDADE ER,",
        "       ZENTRO_PEC.ESPECIE_GADO E,",
        "       ZENTRO_PEC.PROPRIEDADE_RURAL P",
        " WHERE L.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO",
        "   AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO",
        "   AND R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO",
        "   AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO",
        "   AND EO.ID_ENTIDADE  = O.ID_ENTIDADE_PROPRIETARIO",
        "   AND ER.ID_ENTIDADE  = R.ID_ENTIDADE_PROPRIETARIO",
        "   AND R.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL",
        "   AND L.ID_LOTE_ABATE = :LOTE_ABATE",
    };
    return text;
}

// Splits the heads by the species' sex. A pen of 10 'M' and one of 5 'F' give TOTAL_BOI 10,
// TOTAL_VACA 5 and TOTAL_GERAL 15. A species with any other sex code counts only in TOTAL_GERAL.
// With no pen in the lot, the sums come back as one row of nulls, not zeros.
const SqlLines& total() {
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ SUM( DECODE(E.Sexo, 'M', L.Quantidade,0) ) TOTAL_BOI,",
        "       SUM( DECODE(E.Sexo, 'F', L.Quantidade,0) ) TOTAL_VACA,",
        "       SUM(L.Quantidade) TOTAL_GERAL",
        "  FROM ZENTRO_PEC.Item_Recebimento_Gado I,",
        "       ZENTRO_PEC.Recebimento_Gado R,",
        "       ZENTRO_PEC.Ordem_Compra_Gado O,",
        "       ZENTRO_PEC.Especie_Gado E,",
        "       ZENTRO_PEC.Lote_Abate_Curral L",
        " WHERE (R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO",
        "   AND  I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO",
        "   AND  L.ID_LOTE_ABATE = L.ID_LOTE_ABATE",
        "   AND  L.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO",
        "   AND  E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)",
        "   AND L.ID_LOTE_ABATE = :LOTE_ABATE",
    };
    return text;
}

// The inner select yields 0 when the settlement has at least one acerto_lote row and no row
// otherwise. NVL turns that missing row into 1, so a settlement without lot rows fails the "= 0"
// test.
const SqlLines& consultaAcerto() {
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ a.encerrado FROM zentro_pec.acerto a",
        " WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado",
        "   AND a.encerrado = 1",
        "   AND a.cancelado = 0",
        "   AND nvl((SELECT DISTINCT 0 FROM zentro_pec.acerto_lote al",
        "             WHERE al.id_acerto = a.id_acerto),1) = 0",
    };
    return text;
}

// A single-row call of the package function through dual. Its eight binds are passed in the order
// the function takes them, and the result is read from the numero_lote column.
const SqlLines& numeroLote() {
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ zentro_pec.pkg_lote_abate.numero_lote(:id_ordem_compra, "
        ":pecuarista, :id_propriedade_rural, :situacao_lote, :numero_lote, :rastreado, "
        ":id_lote_abate, :data_abate) numero_lote FROM dual",
    };
    return text;
}

// Matches on the pen's own id only, so it overwrites whatever lot the pen had before.
const SqlLines& alocaCurral() {
    static const SqlLines text = {
        "update /*PRG#3282*/ zentro_pec.lote_abate_curral",
        "   set id_lote_abate = :lote_abate",
        " where id_lote_abate_curral = :lote_abate_curral",
    };
    return text;
}

// Clears the lot of the pen whatever lot it was in; the where clause names no lot.
const SqlLines& liberaCurral() {
    static const SqlLines text = {
        "update /*PRG#3282*/ zentro_pec.lote_abate_curral",
        "   set id_lote_abate = null",
        " where id_lote_abate_curral = :lote_abate_curral",
    };
    return text;
}

const SqlLines& loteDoCurral() {
    static const SqlLines text = {
        "select /*PRG#3282*/ id_lote_abate from zentro_pec.lote_abate_curral",
        " where id_lote_abate_curral = :lote_abate_curral",
    };
    return text;
}

const SqlLines& loteExiste() {
    static const SqlLines text = {
        "select /*PRG#3282*/ 1 from zentro_pec.lote_abate",
        " where id_lote_abate = :id_lote_abate",
    };
    return text;
}

// The COMMIT inside the block ends the session's whole transaction. Any uncommitted write made
// earlier on the same connection is committed together with the price update.
const SqlLines& atualizaPreco() {
    static const SqlLines text = {
        " BEGIN ",
        "   zentro_pec.pkg_lote_abate_curral.atualiza_lote_abate_preco(:p_id_lote_abate,"
        ":peso_morto, :id_linha_producao); ",
        "   COMMIT; ",
        " end;      ",
    };
    return text;
}

// Returns one row per weighing of the lot, so an empty result means no weighing has begun.
const SqlLines& carcacaPesagem() {
    static const SqlLines text = {
        " select /*PRG#3282*/ 1 from zentro_pec.carcaca_pesagem",
        "  where id_lote_abate = :id_lote_abate",
    };
    return text;
}

// An inner join: an order whose destination row is missing returns no row at all.
const SqlLines& destinoOrdem() {
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ D.SIGLA, D.DESCRICAO, O.ID_DESTINO_ABATE, O.RASTREADO, "
        "O.ID_LINHA_PRODUCAO, O.PESO_MORTO FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O, "
        "ZENTRO_PEC.DESTINO_ABATE D",
        " WHERE D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE",
        "   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
    };
    return text;
}

// Only destinations of type 'P' are found. A null ATIVO counts as active through NVL(ATIVO,1). The
// destination search below applies the same two filters.
const SqlLines& destino() {
    static const SqlLines text = {
        "SELECT /*PRG#3282*/ SIGLA, DESCRICAO,ID_DESTINO_ABATE from ZENTRO_PEC.DESTINO_ABATE",
        "where sigla = :sigla",
        " and  TIPO_DESTINO = 'P'",
        " AND NVL(ATIVO,1) = 1",
    };
    return text;
}

// DISTINCT keeps one row per different text, and a single null row when some pens have no
// observation.
const SqlLines& observacoesCurrais() {
    static const SqlLines text = {
        " SELECT DISTINCT l.observacao",
        "   FROM zentro_pec.lote_abate_curral l",
        "       ,zentro_pec.item_recebimento_gado ir",
        "       ,zentro_pec.recebimento_gado r",
        "  WHERE l.Id_Item_Recebimento_Gado = ir.Id_Item_Recebimento_Gado",
        "    AND ir.Id_Recebimento_Gado = r.Id_Recebimento_Gado",
        "    AND r.id_ordem_compra_gado = :id_ordem_compra_gado",
    };
    return text;
}

// COUNT(*) with no GROUP BY always returns exactly one row. Liberado is 0 when the lot has no
// release date or no price row.
const SqlLines& loteLiberadoFaturamento() {
    static const SqlLines text = {
        " SELECT COUNT(*) Liberado",
        "   FROM ZENTRO_PEC.LOTE_ABATE L",
        "  WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE",
        "    AND L.DATA_LIBERACAO_FAT IS NOT NULL",
        "    AND EXISTS (SELECT ID_LOTE_ABATE",
        "                  FROM ZENTRO_PEC.LOTE_ABATE_PRECO LAP",
        "                 WHERE LAP.ID_LOTE_ABATE = L.ID_LOTE_ABATE)",
    };
    return text;
}

// The inner pens are `lc`: an inner `c` would hide the outer order, and the EXISTS
// would then hold for every order as soon as any free pen exists anywhere.
std::string pesquisaOrdemCompra(long long company, long long line) {
    // The line is written into the text twice, as the first and last arguments of the DECODE.
    const std::string lineText = std::to_string(line);
    // DECODE(line, 0, c.id_linha_producao, line) compares the column with itself when the line is
    // 0, so the line filter passes the order. A line of 3 makes it c.id_linha_producao = 3. The
    // LEFT JOIN keeps orders whose owner is missing, and the list is sorted by order id, highest
    // first.
    return " SELECT /*PRG#3282*/ C.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\",  "
           "        COALESCE(to_char(P.CODIGO_ENTIDADE, '00000000'), '') || ' - ' || "
           "COALESCE(P.NOME, '') "
           "\"Pecuarista\","
           "         C.SITUACAO \"Situação\"    FROM ZENTRO_PEC.ORDEM_COMPRA_GADO C "
           "   LEFT JOIN ZENTRO_VEN.ENTIDADE P ON C.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE"
           "   WHERE c.codigo_empresa = " +
           std::to_string(company) + "\n    and c.id_linha_producao = decode(\n" + lineText +
           "\n,0,c.id_linha_producao,\n" + lineText +
           "\n)\n"
           "    AND EXISTS (SELECT 1 \n"
           "                 FROM zentro_pec.lote_abate_curral lc,   \n"
           "                      zentro_pec.item_recebimento_gado i,  \n"
           "                      zentro_pec.recebimento_gado r        \n"
           "                WHERE lc.id_item_recebimento_gado = i.id_item_recebimento_gado \n"
           "                  AND i.id_recebimento_gado = r.id_recebimento_gado  \n"
           "                  AND r.id_ordem_compra_gado = c.id_ordem_compra_gado \n"
           "                  AND lc.id_lote_abate is null) \n"
           "    order by c.id_ordem_compra_gado desc \n";
}

// Returns a fixed text; its headers "Sigla" and "Descrição" are the columns the search shows.
std::string pesquisaDestino() {
    return " SELECT /*PRG#3282*/ D.SIGLA \"Sigla\",          D.DESCRICAO \"Descrição\"    FROM "
           "ZENTRO_PEC.DESTINO_ABATE D   WHERE TIPO_DESTINO = 'P'    AND NVL(D.ATIVO,1) = 1 ";
}

}  // namespace zentro::schedule::loteDetalheSql
