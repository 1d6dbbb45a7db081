/*
 * Proves the schema against the module's statements in the form SQLite receives them. kStatements
 * holds named texts. One test prepares each of them; another checks that no table name appears in
 * two schemas, so an unqualified name finds a single table. A fixture seeds one small plant: a
 * company, a line, two people, a farm with its postal code, city and state, two species, an order
 * with its reception and items, a lot and two pens. It then runs chosen statements by name and
 * checks joins that cross several schemas.
 */
#include <gtest/gtest.h>

#include <string>

#include "schema_test_support.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite {
namespace {

using testing::Cell;
using testing::exec;
using testing::query;
using testing::Row;
using testing::scalar;

// Statements the module and its clients send, in the form the stand-in receives them
// (no outer-join marks or package calls, which the driver adapts first). Preparing one
// proves that every table and column it names exists in the schema.
struct Statement {
    // This is the key run() searches for. The first entry with a matching name wins, so names are
    // kept distinct.
    const char* name;
    // Parameters are written as :NAME. SQLite numbers each distinct name in order of first
    // appearance, and a repeated name reuses its number, so positional values must follow that
    // order.
    const char* sql;
};

const Statement kStatements[] = {
    {"Q_Parametros",
     "SELECT /*PRG#3281*/ *  FROM ZENTRO_PEC.PARAMETROS \n"
     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    {"Q_ParametroOrdemCompra",
     "SELECT NVL(UTILIZA_FECHAMENTO_PREVISAO, 0) UTILIZA_FECHAMENTO_PREVISAO ,\n"
     "      P.UTILIZA_INTEGRACAO_NICEPLANET ,\n      p.NICEPLANET_CODIGO_UNIDADE\n"
     "  FROM ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO P\n  WHERE P.CODIGO_EMPRESA = "
     ":CODIGO_EMPRESA "},
    {"Q_Sequencia",
     "select /*PRG#3281*/ max(sequencia)  sequencia\n  from zentro_pec.lote_abate l,\n"
     "       zentro_pec.Ordem_Compra_Gado o\nwhere l.data = :data\n"
     "  AND l.id_ordem_compra_gado = o.id_ordem_compra_gado\n  and o.codigo_empresa = "
     ":codigo_empresa\n"
     "  AND O.ID_LINHA_PRODUCAO    = "
     "DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)"},
    {"forma_escala_abate",
     "select forma_escala_abate \n  from zentro_pec.parametros \n"
     " where codigo_empresa = :codigo_empresa "},
    {"raise rate",
     "UPDATE ZENTRO_PEC.PARAMETROS \n   SET QUANTIDADE_CABECA_ABATE_HORA = :QUANTIDADE \n"
     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "},
    {"Q_Usuario", "Select /*PRG#3281*/ *\n  From All_users\n Where username = 'INAC'"},
    {"Q_INAC",
     "SELECT /*PRG#3281*/ *\n  FROM INAC.HISTORICO_EXPORTACAO_ESCALA\n"
     " WHERE DATA_ABATE = :DATA_ABATE\n   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    {"Q_TestaMetodo",
     "select id_integracao_api from zentro_mat.integracao_api where upper(nome) = 'ECOTRACE'"},
    {"NomeEmpresa",
     "select RAZAO_SOCIAL NOME from ZENTRO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"},
    {"LogotipoEmpresa", "SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa"},
    {"ValorConfiguracao",
     "SELECT LOTES_ABATE_MANUAL_RESERVADOS, UTILIZA_RASTREABILIDADE, LAYOUT_ESCALA_ABATE, "
     "CODIGO_PAIS_EMPRESA FROM ZENTRO.CONFIG_ZENTRO"},
    {"CarregaParametrosSessao",
     "select * from zentro.zentro_session where name like '*BDE*%' order by n_value"},
    {"session delete", "delete from zentro.zentro_session where name like '*BDE*%'"},
    {"Q_Inconsistencia",
     "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n"
     "  from zentro_fis.inconsistencia_contabilizacao i\norder by i.data,\n"
     "         i.especie"},
    {"inconsistency columns",
     "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
     "FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"},
    {"Q_CurralDisponivel", R"(SELECT /*PRG#3282*/ o.id_ordem_compra_gado,
       L.NUMERO_CURRAL "Número Curral",
       L.QUANTIDADE "Quantidade",
       L.OBSERVACAO "Observação",
       L.ID_LOTE_ABATE,
       L.ID_LOTE_ABATE_CURRAL,
       L.ID_ITEM_RECEBIMENTO_GADO,
       ER.NOME "Pecuarista Recebimento",
       EO.NOME "Pecuarista Ordem Compra",
       E.DESCRICAO "Espécie",
       O.ID_ENTIDADE_PROPRIETARIO,
       O.DATA_ABATE,
       L.SITUACAO,
       L.RASTREADO,
       DECODE(L.RASTREADO, 0, 'Não', 'Sim') CURRAL_RASTREADO,
       R.ID_RECEBIMENTO_GADO,
       R.ID_PROPRIEDADE_RURAL,
       R.ID_ENTIDADE_PROPRIETARIO PECUARISTA_RECEBIMENTO,
       P.INSCRICAO_PRODUTOR || ' ('||P.DESCRICAO||')' PROPRIEDADE_RURAL,
       R.DATA_FECHAMENTO
  FROM ZENTRO_PEC.LOTE_ABATE_CURRAL L,
       ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I,
       ZENTRO_PEC.RECEBIMENTO_GADO R,
       ZENTRO_PEC.ORDEM_COMPRA_GADO O,
       ZENTRO_VEN.ENTIDADE EO,
       ZENTRO_VEN.ENTIDADE ER,
       ZENTRO_PEC.ESPECIE_GADO E,
       ZENTRO_PEC.PROPRIEDADE_RURAL P
 WHERE L.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
   AND I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
   AND R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
   AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
   AND EO.ID_ENTIDADE  = O.ID_ENTIDADE_PROPRIETARIO
   AND ER.ID_ENTIDADE  = R.ID_ENTIDADE_PROPRIETARIO
   AND R.ID_PROPRIEDADE_RURAL = P.ID_PROPRIEDADE_RURAL
   AND L.ID_LOTE_ABATE IS NULL
   and o.codigo_empresa = :codigo_empresa
   AND o.Id_Ordem_Compra_Gado = :id_ordem_compra_gado)"},
    {"Q_Total", R"(SELECT /*PRG#3282*/ SUM( DECODE(E.Sexo, 'M', L.Quantidade,0) ) TOTAL_BOI,
       SUM( DECODE(E.Sexo, 'F', L.Quantidade,0) ) TOTAL_VACA,
       SUM(L.Quantidade) TOTAL_GERAL
  FROM ZENTRO_PEC.Item_Recebimento_Gado I,
       ZENTRO_PEC.Recebimento_Gado R,
       ZENTRO_PEC.Ordem_Compra_Gado O,
       ZENTRO_PEC.Especie_Gado E,
       ZENTRO_PEC.Lote_Abate_Curral L
 WHERE (R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
   AND  I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
   AND  L.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND  L.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
   AND  E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)
   AND L.ID_LOTE_ABATE = :LOTE_ABATE)"},
    {"Q_Consulta_Acerto", R"(SELECT /*PRG#3282*/ a.encerrado FROM zentro_pec.acerto a
 WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado
   AND a.encerrado = 1
   AND a.cancelado = 0
   AND nvl((SELECT DISTINCT 0 FROM zentro_pec.acerto_lote al
             WHERE al.id_acerto = a.id_acerto),1) = 0)"},
    {"carcass weighing begun",
     " select /*PRG#3282*/ 1 from zentro_pec.carcaca_pesagem\n"
     "  where id_lote_abate = :id_lote_abate"},
    {"order destination",
     "SELECT /*PRG#3282*/ D.SIGLA, D.DESCRICAO, O.ID_DESTINO_ABATE, O.RASTREADO, "
     "O.ID_LINHA_PRODUCAO, "
     "O.PESO_MORTO FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O, ZENTRO_PEC.DESTINO_ABATE D\n"
     " WHERE D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE\n"
     "   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"},
    {"destination check",
     "SELECT /*PRG#3282*/ SIGLA, DESCRICAO,ID_DESTINO_ABATE from "
     "ZENTRO_PEC.DESTINO_ABATE\nwhere sigla = :sigla\n and  TIPO_DESTINO = 'P'\n"
     " AND NVL(ATIVO,1) = 1"},
    {"destination search",
     " SELECT /*PRG#3282*/ D.SIGLA \"Sigla\",          D.DESCRICAO "
     "\"Descrição\"    FROM ZENTRO_PEC.DESTINO_ABATE D   WHERE TIPO_DESTINO = "
     "'P'    AND NVL(D.ATIVO,1) = 1 "},
    {"allocate pen",
     "update /*PRG#3282*/ zentro_pec.lote_abate_curral\n"
     "   set id_lote_abate = :lote_abate\n where id_lote_abate_curral = :lote_abate_curral"},
    {"release pen",
     "update /*PRG#3282*/ zentro_pec.lote_abate_curral\n   set id_lote_abate = null\n"
     " where id_lote_abate_curral = :lote_abate_curral"},
    {"pen observations", R"( SELECT DISTINCT l.observacao
   FROM zentro_pec.lote_abate_curral l
       ,zentro_pec.item_recebimento_gado ir
       ,zentro_pec.recebimento_gado r
  WHERE l.Id_Item_Recebimento_Gado = ir.Id_Item_Recebimento_Gado
    AND ir.Id_Recebimento_Gado = r.Id_Recebimento_Gado
    AND r.id_ordem_compra_gado = :id_ordem_compra_gado)"},
    {"released for invoicing", R"( SELECT COUNT(*) Liberado
   FROM ZENTRO_PEC.LOTE_ABATE L
  WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE
    AND L.DATA_LIBERACAO_FAT IS NOT NULL
    AND EXISTS (SELECT ID_LOTE_ABATE
                  FROM ZENTRO_PEC.LOTE_ABATE_PRECO LAP
                 WHERE LAP.ID_LOTE_ABATE = L.ID_LOTE_ABATE))"},
    {"order search subquery", R"(SELECT 1 
                 FROM zentro_pec.lote_abate_curral c,   
                      zentro_pec.item_recebimento_gado i,  
                      zentro_pec.recebimento_gado r        
                WHERE c.id_item_recebimento_gado = i.id_item_recebimento_gado 
                  AND i.id_recebimento_gado = r.id_recebimento_gado  
                  AND r.id_ordem_compra_gado = c.id_ordem_compra_gado 
                  AND c.id_lote_abate is null)"},
    {"lot prices",
     "DELETE FROM zentro_pec.lote_abate_preco  \n  WHERE id_lote_abate = :ID_LOTE_ABATE; "},
    {"VerificaEscalaIntegrada",
     "SELECT ID_LOTE_ABATE_INTEGRA  \n  FROM ZENTRO_PEC.LOTE_ABATE   \n"
     " WHERE DATA = :DATA "},
    {"order in company",
     "SELECT /*PRG#3281*/ 1 FROM ZENTRO_PEC.ORDEM_COMPRA_GADO C\n"
     " WHERE C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
     "   AND C.CODIGO_EMPRESA       = :CODIGO_EMPRESA\n"
     "   AND C.ID_LINHA_PRODUCAO    = DECODE(:ID_LINHA_PRODUCAO,0,"
     "C.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)"},
    {"hand-entered lot number",
     " update /*PRG# 3413*/ zentro_pec.lote_abate               \n"
     "    set numero_lote  = :numero_lote                      \n"
     "  where id_ordem_compra_gado = :id_ordem_compra_gado     "},
    {"producer lot numbers",
     "SELECT R.NR_LOTE_PECUARISTA FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I, "
     "ZENTRO_PEC.RECEBIMENTO_GADO R WHERE I.ID_RECEBIMENTO_GADO = "
     "R.ID_RECEBIMENTO_GADO AND R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "
     "AND R.NR_LOTE_PECUARISTA  = :LOTE"},
    {"signed reception documents",
     "SELECT r.id_ordem_compra_gado, max(nvl(ras.documentacao_aceita,0)) documentacao_aceita "
     "FROM ZENTRO_PEC.RECEBIMENTO_GADO r LEFT JOIN ZENTRO_PEC.RECEBIMENTO_GADO_ASSINATURA ras "
     "ON ras.ID_RECEBIMENTO_GADO_ASSINATURA = r.ID_RECEBIMENTO_GADO_ASSINATURA "
     "WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado GROUP BY r.id_ordem_compra_gado"},
    {"BuscaCampo",
     "SELECT exige_conferencia_assinatura FROM zentro_pec.destino_abate WHERE "
     "id_destino_abate = :1"},
    {"lot insert",
     "insert into /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, SEQUENCIA, DATA, "
     "ID_ORDEM_COMPRA_GADO, OBSERVACOES, RASTREADO, ID_DESTINO_ABATE, SITUACAO_LOTE, "
     "NUMERO_LOTE, EMERGENCIA) values (:ID_LOTE_ABATE, :SEQUENCIA, :DATA, "
     ":ID_ORDEM_COMPRA_GADO, :OBSERVACOES, :RASTREADO, :ID_DESTINO_ABATE, "
     ":SITUACAO_LOTE, :NUMERO_LOTE, :EMERGENCIA)"},
    {"lot modify",
     "update /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE set OBSERVACOES = :OBSERVACOES, "
     "DATA_INICIO = :DATA_INICIO, DATA_FIM = :DATA_FIM, RASTREADO = :RASTREADO, "
     "NUMERO_LOTE = :NUMERO_LOTE, ID_DESTINO_ABATE = :ID_DESTINO_ABATE, SITUACAO_LOTE "
     "= :SITUACAO_LOTE, DATA = :DATA, EMERGENCIA = :EMERGENCIA\nwhere\n"
     "  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"},
    {"lot delete",
     "delete /*PRG#3281*/ from ZENTRO_PEC.LOTE_ABATE\nwhere\n"
     "  ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE"},
    {"lot extra columns",
     "SELECT CAMARA_RESFRIAMENTO, DIF, DIA_PROVAVEL_DESOSSA, USUARIO_FECHAMENTO, "
     "DATA_FECHAMENTO, INTEGRAL, HABILITADO_UE, QTDE_GRAXA_BOI, QTDE_GRAXA_VACA, "
     "DATA_ENCERRAMENTO, USUARIO_ENCERRAMENTO FROM ZENTRO_PEC.LOTE_ABATE"},
    {"monitoring insert",
     "insert into ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
     "ID_ORDEM_COMPRA_GADO, ID_SOLICITACAO, DATA_SOLICITACAO, DATA_CONCLUSAO, "
     "SITUACAO_SOLICITACAO, "
     "ID_MONITORAMENTO, USUARIO_SOLICITACAO, SITUACAO_MONITORAMENTO, MENSAGEM, "
     "ID_PROPRIEDADE_RURAL) "
     "values (:ID_ORDEM_COMPRA_MONITORAMENTO, :ID_ORDEM_COMPRA_GADO, :ID_SOLICITACAO, "
     ":DATA_SOLICITACAO, :DATA_CONCLUSAO, :SITUACAO_SOLICITACAO, :ID_MONITORAMENTO, "
     ":USUARIO_SOLICITACAO, :SITUACAO_MONITORAMENTO, :MENSAGEM, :ID_PROPRIEDADE_RURAL)"},
    {"producer invoices",
     "SELECT CHAVE_ACESSO, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE FROM "
     "ZENTRO_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = "
     ":ID_ORDEM_COMPRA_GADO"},
    {"invoice items",
     "SELECT i.* FROM ZENTRO_PEC.ITEM_NOTA_FISCAL_PRODUTOR i, "
     "ZENTRO_PEC.NOTA_FISCAL_PRODUTOR n WHERE i.ID_NOTA_FISCAL_PRODUTOR = "
     "n.ID_NOTA_FISCAL_PRODUTOR AND n.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"},
    // Oracle takes no AS before a table alias of UPDATE and SQLite needs one, so the
    // statement names its table in full.
    {"forecast update",
     "UPDATE ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA SET SITUACAO = :SITUACAO "
     "WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND DATA = :DATA_ABATE "
     "AND ID_PREVISAO_ESCALA_ABATE IN (SELECT PFC.ID_PREVISAO_ESCALA_ABATE "
     "FROM ZENTRO_FIN.PREVISAO_ESCALA_ABATE PFC, ZENTRO_FIS.FILIAL F "
     "WHERE PFC.PERIODO = :PERIODO AND PFC.CODIGO_EMPRESA = F.CODIGO_EMPRESA "
     "AND F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)"},
    {"layout F state", R"(SELECT DISTINCT uf.nome
          FROM zentro_pec.propriedade_rural p,
               zentro_pec.recebimento_gado r,
               zentro_pec.item_recebimento_gado i,
               zentro_pec.lote_abate_curral lc,
               zentro_fin.cep cep,
               zentro_fin.cidade cid,
               zentro_mat.estado uf
         WHERE lc.Id_Lote_Abate = :id_lote_abate
           AND lc.Id_Item_Recebimento_Gado = i.id_item_recebimento_gado
           AND i.id_recebimento_gado = r.id_recebimento_gado
           AND p.id_propriedade_rural = r.id_propriedade_rural
           AND p.cep = cep.cep
           AND cid.id_cidade = cep.codigo_cidade
           AND cid.uf = uf.uf)"},
    {"transit permits", R"(SELECT DISTINCT G.NUMERO_GTA
         FROM ZENTRO_PEC.LOTE_ABATE LA
             ,ZENTRO_PEC.LOTE_ABATE_CURRAL C
             ,ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I
             ,ZENTRO_PEC.GTA G
        WHERE LA.ID_LOTE_ABATE = C.ID_LOTE_ABATE
          AND C.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
          AND I.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO
          AND LA.ID_LOTE_ABATE = :id_lote_abate)"},
    {"disqualified before slaughter", R"(SELECT MAX(DIA.DESCLASSIFICADO)
                              FROM ZENTRO_PEC.DIA
                                  ,ZENTRO_PEC.GTA
                                  ,ZENTRO_PEC.RECEBIMENTO_GADO RG,
                                  ZENTRO_PEC.ITEM_RECEBIMENTO_GADO IR,
                                  ZENTRO_PEC.LOTE_ABATE_CURRAL LC
                             WHERE DIA.ID_GTA                  = GTA.ID_GTA
                               AND GTA.ID_RECEBIMENTO_GADO     = RG.ID_RECEBIMENTO_GADO
                               AND IR.ID_RECEBIMENTO_GADO      = RG.ID_RECEBIMENTO_GADO
                               AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
                               AND LC.ID_LOTE_ABATE            = :id_lote_abate)"},
    {"species groups",
     "SELECT EG.DESCRICAO, GE.DESCRICAO FROM ZENTRO_PEC.ESPECIE_GADO EG, "
     "ZENTRO_PEC.GRUPO_ESPECIE GE WHERE EG.ID_GRUPO_ESPECIE = GE.ID_GRUPO_ESPECIE "
     "AND UPPER(GE.DESCRICAO) LIKE '%BUBALINO%'"},
    {"truck-scale net weight", R"(SELECT sum(p.peso_liquido)
                          FROM zentro_pec.pesagem_gado p
                              ,zentro_pec.recebimento_gado r
                         WHERE p.id_pesagem_gado = r.id_pesagem_gado
                           AND r.id_ordem_compra_gado = :id_ordem_compra_gado)"},
    {"company of a notice",
     "SELECT NVL(P.IDENTIFICACAO_EMPRESA_ESCALA,E.RAZAO_SOCIAL), "
     "E.ENDERECO||' '||E.NUMERO, ('SIF '||E.SIF), (TRIM(E.CIDADE) ||'-' "
     "||TRIM(E.UF)), P.IMPRIME_SOMENTE_LOTE_INTEGRAL, P.FECHAMENTO_ESCALA_ABATE "
     "FROM ZENTRO_PEC.PARAMETROS P, ZENTRO_FIS.EMPRESA E "
     "WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"},
    {"item prices",
     "SELECT IC.QUANTIDADE, IC.VALOR_ARROBA FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IC, "
     "ZENTRO_PEC.ESPECIE_GADO EG WHERE IC.ID_ORDEM_COMPRA_GADO = :id AND "
     "IC.ID_ESPECIE_GADO = EG.ID_ESPECIE_GADO AND EG.SEXO = 'M'"},
    {"emergency heads", "SELECT LC.QUANTIDADE_EMERGENCIA FROM ZENTRO_PEC.LOTE_ABATE_CURRAL LC"},
    {"Q_Linha",
     "select id_linha_producao, descricao from zentro_pcp.linha_producao where ativa = 1 "
     "and codigo_empresa = decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa)"},
    {"q_lote_abate",
     "SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data, l.sequencia, l.numero_lote, "
     "l.id_ordem_compra_gado, l.integral, l.situacao_lote, l.rastreado, l.habilitado_ue, "
     "l.qtde_graxa_boi, l.qtde_graxa_vaca, l.data_fechamento, l.usuario_fechamento "
     "FROM ZENTRO_PEC.LOTE_ABATE l JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO oc "
     "ON oc.ID_ORDEM_COMPRA_GADO = l.ID_ORDEM_COMPRA_GADO "
     "WHERE l.DATA = :data_abate AND oc.ID_ORDEM_COMPRA_INTEGRACAO IS NOT NULL"},
    {"q_lote_abate_curral",
     "SELECT lc.id_lote_abate_curral, lc.id_lote_abate, lc.id_item_recebimento_gado, "
     "lc.numero_curral, lc.quantidade, lc.quantidade_morto, lc.quantidade_rejeitado, "
     "lc.quantidade_emergencia, lc.situacao FROM ZENTRO_PEC.LOTE_ABATE_CURRAL lc"},
    {"Q_LinhaProducao",
     "SELECT MAX(lp.utiliza_integ_api_corvane) utiliza_integ_api_corvane, "
     "MAX(lp.modo_operacao_integracao) modo_operacao_integracao, MAX(lp.id_linha_producao) "
     "id_linha_producao FROM ZENTRO_PCP.LINHA_PRODUCAO lp, ZENTRO_PEC.ORDEM_COMPRA_GADO oc, "
     "ZENTRO_PEC.LOTE_ABATE l WHERE lp.ID_LINHA_PRODUCAO = oc.ID_LINHA_PRODUCAO AND "
     "oc.ID_ORDEM_COMPRA_GADO = l.ID_ORDEM_COMPRA_GADO AND l.DATA = :data_abate AND "
     "oc.ID_ORDEM_COMPRA_INTEGRACAO IS NOT NULL"},
    {"Q_CorvaneApi_Contingencia",
     "SELECT MAX(c.id_corvaneapi_contingencia) id_corvaneapi_contingencia FROM "
     "ZENTRO_PCP.CORVANEAPI_CONTINGENCIA c WHERE c.id_linha_producao = :id_linha_producao AND "
     "c.DATA_FIM IS NULL"},
    {"q_carcaca_pesagem_lote",
     "SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data_encerramento, "
     "l.usuario_encerramento FROM ZENTRO_PEC.LOTE_ABATE l, ZENTRO_PEC.ORDEM_COMPRA_GADO oc "
     "WHERE oc.ID_ORDEM_COMPRA_GADO = l.ID_ORDEM_COMPRA_GADO AND l.id_lote_abate = :id_lote_abate"},
    {"q_carcaca_pesagem",
     "SELECT c.ID_CARCACA_PESAGEM, c.ID_CLASSIFICACAO_PESAGEM, c.CARCACA1, c.CARCACA2, c.PESO1, "
     "c.PESO2, c.ID_QUALIDADE_CARCACA, c.ID_TIPIFICACAO_GADO, c.ID_LOTE_ABATE, c.ID_ESPECIE_GADO, "
     "c.ID_TIPIFICACAO_CARCACA, c.ID_ENDERECO_ALMOXARIFADO, c.ORIGEM, c.MODIFICADO, c.TARA, "
     "c.ID_OCORRENCIA_ABATE, c.NOME_TERMINAL FROM ZENTRO_PEC.CARCACA_PESAGEM c"},
    {"q_recebimento_gado",
     "SELECT R.ID_RECEBIMENTO_GADO, R.DATA_EMISSAO, R.CONFERENTE, R.ID_PROPRIEDADE_RURAL, "
     "R.ID_ORDEM_COMPRA_GADO, R.ID_ENTIDADE_PROPRIETARIO, R.OBSERVACAO, R.ID_PESAGEM_GADO, "
     "R.MEIO_TRANSPORTE, R.PECUARISTA_PRINCIPAL, R.KM_RECEBIMENTO, R.KM_NEGOCIADO, "
     "R.DATA_EMBARQUE, R.DATA_CHEGADA, R.PLACA_CAMINHAO, R.VALOR_FRETE, R.KM_NEGOCIADO_TERRA, "
     "R.TEMPO_VIAGEM, R.CABECAS_NEGOCIADA, R.UF_PLACA, R.USUARIO_FECHAMENTO, R.DATA_FECHAMENTO, "
     "OC.ID_ORDEM_COMPRA_INTEGRACAO, OC.DATA_ABATE FROM ZENTRO_PEC.RECEBIMENTO_GADO R, "
     "ZENTRO_PEC.ORDEM_COMPRA_GADO OC WHERE OC.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO"},
    {"q_recebimento_gado_item",
     "SELECT I.ID_ITEM_RECEBIMENTO_GADO, I.ID_ESPECIE_GADO, "
     "I.ID_RECEBIMENTO_GADO, I.QUANTIDADE, I.ID_RACA FROM "
     "ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"},
    {"q_recebimento_curral",
     "SELECT LC.ID_LOTE_ABATE_CURRAL, LC.ID_LOTE_ABATE, LC.QUANTIDADE, LC.NUMERO_CURRAL, "
     "LC.OBSERVACAO, LC.ID_ITEM_RECEBIMENTO_GADO, LC.SITUACAO, LC.QUANTIDADE_MORTO, "
     "LC.QUANTIDADE_REJEITADO, LC.RASTREADO, LC.QUANTIDADE_EMERGENCIA FROM "
     "ZENTRO_PEC.LOTE_ABATE_CURRAL LC"},
    {"q_log_integracao",
     "SELECT l.identificador, a.nome nomeAPI, nvl(l.chave_caracter,l.chave) chave, "
     "l.id_corvaneapi_contingencia FROM ZENTRO_MAT.INTEGRACAO_LOG l, "
     "ZENTRO_MAT.INTEGRACAO_RECURSO r, ZENTRO_MAT.INTEGRACAO_API a WHERE "
     "l.ID_INTEGRACAO_RECURSO = r.ID_INTEGRACAO_RECURSO AND r.ID_INTEGRACAO_API = "
     "a.ID_INTEGRACAO_API AND l.ID_INTEGRACAO_LOG = :id_integracao_log"},
    {"resource lookup",
     "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE "
     "FROM ZENTRO_MAT.INTEGRACAO_RECURSO R INNER JOIN ZENTRO_MAT.INTEGRACAO_API A ON "
     "A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API WHERE Upper(A.NOME) = 'CORVANEAPI' AND "
     "R.NOME_RECURSO = :NOME_RECURSO"},
    {"monitoring registry",
     "SELECT URL, USUARIO, SENHA, DOMINIO, ID_INTEGRACAO_API_PRINCIPAL FROM "
     "ZENTRO_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = (SELECT MIN(NICEPLANET_ID_API) FROM "
     "ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO)"},
    {"farm at the monitoring service",
     "SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO, PR.ID_INTEGRACAO_VINCULO FROM "
     "ZENTRO_PEC.PROPRIEDADE_RURAL PR, ZENTRO_PEC.ORDEM_COMPRA_GADO OC WHERE "
     "PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL AND OC.ID_ORDEM_COMPRA_GADO = :ID "
     "AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL"},
    {"producer at the monitoring service",
     "SELECT NVL(P.CPF_CNPJ, E.CPF_CNPJ), P.ID_INTEGRACAO FROM ZENTRO_PEC.PECUARISTA P, "
     "ZENTRO_VEN.ENTIDADE E, ZENTRO_PEC.PROPRIEDADE_RURAL PR WHERE P.ID_ENTIDADE = E.ID_ENTIDADE "
     "AND PR.ID_ENTIDADE = E.ID_ENTIDADE AND PR.NUMERO_CAR = :CAR"},
    {"barcode insert",
     "INSERT INTO ZENTRO_PEC.CARCACA_PESAGEM_ECOTRACE (ID_CARCACA_PESAGEM, DATA_ABATE, "
     "CODIGO_BARRA, SEQUENCIAL, NUMERO_LOTE_ABATE, TIPO_SELO, PESO_VIVO, PESO_CARCACA, "
     "PESO_PAGADORIA, NUMERO_LADO) VALUES (:ID, :DT, :COD, :SEQ, :LOTE, :SELO, :VIVO, :CARCACA, "
     ":PAGADORIA, :LADO)"},
    {"traceability farm and producer",
     "SELECT PR.DESCRICAO, PR.CEP, PR.ENDERECO, PR.NUMERO, PR.BAIRRO, CI.DESCRICAO, CI.UF, "
     "PR.NIRF, "
     "PR.INCRA, PR.NUMERO_CAR, NVL(PR.CNPJ_PROPRIEDADE, EP.CPF_CNPJ), NVL(PR.INSCRICAO_PRODUTOR, "
     "EP.RG_INSCRICAO), EP.NOME, EP.CEP, EP.CIDADE, EP.E_MAIL, EP.ENDERECO, EP.NUMERO, EP.BAIRRO, "
     "EP.UF, EP.DATA_NASCIMENTO, DECODE(EP.TIPO_ENTIDADE, 'F', EP.NUMERO_RG, NULL), E.CGC, E.SIF, "
     "O.NUMERO_MONITORAMENTO_TAC, O.PRIORIDADE_SOLICITACAO, O.ID_PROPRIEDADE_RURAL_RECEB "
     "FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O JOIN ZENTRO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = "
     "O.CODIGO_EMPRESA LEFT JOIN ZENTRO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = "
     "O.ID_PROPRIEDADE_RURAL LEFT JOIN ZENTRO_FIN.CEP CP ON CP.CEP = PR.CEP LEFT JOIN "
     "ZENTRO_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE LEFT JOIN ZENTRO_VEN.ENTIDADE EP ON "
     "EP.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"},
    {"inconsistency reset", "DELETE FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"},
};

// Preparing checks names without running anything, so an empty connection is enough and every
// entry is tried even after one fails.
TEST(SuiteSchema, EveryStatementOfTheModulePrepares) {
    SuiteConnection connection;
    for (const auto& statement : kStatements) {
        sqlite3_stmt* stmt = nullptr;
        // -1 reads the text up to its terminating zero.
        const int rc = sqlite3_prepare_v2(connection.handle(), statement.sql, -1, &stmt, nullptr);
        // A failure names the entry and gives SQLite's reason, such as a missing column or table.
        EXPECT_EQ(rc, SQLITE_OK) << statement.name << ": " << sqlite3_errmsg(connection.handle());
        // After a failed prepare stmt is null, and finalizing null does nothing.
        sqlite3_finalize(stmt);
    }
}

// Names that resolve without a schema, as the suite's public synonyms make them.
TEST(SuiteSchema, TableNamesAreUniqueAcrossSchemas) {
    SuiteConnection connection;
    // The text unions every schema's table list. For schemas A and B it becomes "SELECT name FROM
    // A.sqlite_master WHERE ... UNION ALL SELECT name FROM B.sqlite_master WHERE ...".
    std::string unionSql;
    for (const auto schema : suiteSchemas()) {
        // The separator goes in only before the second and later parts, so the text never starts
        // with UNION ALL.
        if (!unionSql.empty()) {
            unionSql += " UNION ALL ";
        }
        // ORACLE_SEQUENCES is left out of the check, so it may appear in more than one schema.
        unionSql += "SELECT name FROM " + std::string(schema) +
                    ".sqlite_master WHERE type = 'table' AND name <> 'ORACLE_SEQUENCES'";
    }
    // A name found in two or more schemas comes back once here.
    const auto duplicates = query(connection.handle(), "SELECT name FROM (" + unionSql +
                                                           ") GROUP BY name HAVING count(*) > 1");
    // The streamed text is built only when the expectation fails, so front() is read only when at
    // least one duplicate exists.
    EXPECT_TRUE(duplicates.empty()) << std::get<std::string>(duplicates.front().front());
    // SQLite looks for an unqualified table name in temp and main and then in the attached
    // databases, so LOTE_ABATE resolves without its schema. The new table is empty.
    EXPECT_EQ(scalar(connection.handle(), "SELECT count(*) FROM LOTE_ABATE"),
              Cell{std::int64_t{0}});
}

// Each test gets a fresh in-memory connection, which SetUp seeds again.
class SuiteSchemaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Rows go in parent-first order so each foreign key already has its target.
        sqlite3* db = connection_.handle();
        // Company 1 is the only company, so lookups below that ask for company 2 find nothing.
        exec(db,
             "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, SIF) "
             "VALUES (1, 'FRIGORIFICO UM', '12.345.678/0001-90', '1234')");
        exec(db,
             "INSERT INTO ZENTRO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, "
             "CODIGO_EMPRESA) VALUES (10, 'BOVINOS', 1)");
        // Entity 100 owns order 30, and entity 101 is on its reception. That lets the pen query
        // tell its two producer name columns apart.
        exec(db,
             "INSERT INTO ZENTRO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES "
             "(100, 'JOÃO DA SILVA'), (101, 'MARIA SOUZA')");
        // City 5 carries UF 'MS', which links it to the state row inserted below.
        exec(db,
             "INSERT INTO ZENTRO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES "
             "(5, 'CAMPO GRANDE', 'MS')");
        // Postal code 79000000 points to city 5 and is the code farm 20 carries.
        exec(db, "INSERT INTO ZENTRO_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79000000', 5)");
        exec(db, "INSERT INTO ZENTRO_MAT.ESTADO (UF, NOME) VALUES ('MS', 'MATO GROSSO DO SUL')");
        // The farm's INSCRICAO_PRODUTOR and DESCRICAO are what the pen query joins into its
        // PROPRIEDADE_RURAL column.
        exec(db,
             "INSERT INTO ZENTRO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, "
             "INSCRICAO_PRODUTOR, CEP) VALUES (20, 'FAZENDA BOA VISTA', '28.123', '79000000')");
        // Sex 'M' or 'F' decides which DECODE sum in Q_Total counts a head.
        exec(db,
             "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES "
             "(1, 'BOI', 'M'), (2, 'VACA', 'F')");
        exec(db,
             "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, "
             "ID_LINHA_PRODUCAO, ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL, DATA_ABATE) "
             "VALUES (30, 1, 10, 100, 20, 46371)");
        // Reception 40 ties order 30 to entity 101 and farm 20.
        exec(db,
             "INSERT INTO ZENTRO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, "
             "ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO) "
             "VALUES (40, 30, 20, 101)");
        // Item 50 holds 18 heads of species 1 and item 51 holds 12 heads of species 2, both on
        // reception 40.
        exec(db,
             "INSERT INTO ZENTRO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
             "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (50, 40, 1, 18), "
             "(51, 40, 2, 12)");
        // Lot 60 has SEQUENCIA 1, the only sequence on day serial 46371, and belongs to order 30.
        exec(db,
             "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO, "
             "SEQUENCIA, NUMERO_LOTE, SITUACAO_LOTE) VALUES (60, 46371, 30, 1, 7, 'C')");
        // Pen 70 (item 50) has a null lot and so is free. Pen 71 (item 51) is in lot 60 and is
        // traced.
        exec(db,
             "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
             "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE, RASTREADO) VALUES "
             "(70, NULL, 50, '12', 18, 0), (71, 60, 51, '13', 12, 1)");
    }

    // Finds the statement by name and runs it with the values bound in order. An unknown name
    // throws std::logic_error carrying that name, which fails the test.
    std::vector<Row> run(const char* name, const std::vector<testing::Cell>& values) {
        for (const auto& statement : kStatements) {
            if (std::string(statement.name) == name) {
                return query(connection_.handle(), statement.sql, values);
            }
        }
        throw std::logic_error(name);
    }

    // The connection is opened in memory when the fixture is built, before SetUp runs.
    SuiteConnection connection_;
};

TEST_F(SuiteSchemaFixture, AvailablePensJoinPurchasingAndPersonsSchemas) {
    // The values bind :codigo_empresa and then :id_ordem_compra_gado. Only pen 70 has a null lot,
    // so one row comes back.
    const auto rows = run("Q_CurralDisponivel", {std::int64_t{1}, std::int64_t{30}});
    ASSERT_EQ(rows.size(), 1u);
    const Row& pen = rows.front();
    // Column indices follow the select list: 1 is the pen number, 7 and 8 are the names of
    // entities 101 and 100, and 9 is the species of item 50.
    EXPECT_EQ(pen[1], Cell{std::string("12")});             // Número Curral
    EXPECT_EQ(pen[7], Cell{std::string("MARIA SOUZA")});    // Pecuarista Recebimento
    EXPECT_EQ(pen[8], Cell{std::string("JOÃO DA SILVA")});  // Pecuarista Ordem Compra
    EXPECT_EQ(pen[9], Cell{std::string("BOI")});            // Espécie
    // RASTREADO is 0 for pen 70, so the DECODE answers 'Não'.
    EXPECT_EQ(pen[14], Cell{std::string("Não")});           // CURRAL_RASTREADO
    // Index 18 joins INSCRICAO_PRODUTOR, " (", DESCRICAO and ")".
    EXPECT_EQ(pen[18], Cell{std::string("28.123 (FAZENDA BOA VISTA)")});
    // Company 2 has no orders, so the same order id finds nothing.
    EXPECT_TRUE(run("Q_CurralDisponivel", {std::int64_t{2}, std::int64_t{30}}).empty());
}

TEST_F(SuiteSchemaFixture, StateOfALotJoinsFarmPostalCodeCityAndState) {
    // Lot 60 leads to pen 71, item 51, reception 40, farm 20, postal code 79000000, city 5 and
    // finally state MS. DISTINCT leaves one row.
    const auto rows = run("layout F state", {std::int64_t{60}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().front(), Cell{std::string("MATO GROSSO DO SUL")});
}

TEST_F(SuiteSchemaFixture, HeadCountsOfALotBySex) {
    // Only pen 71, with 12 heads of species 2 (sex 'F'), belongs to lot 60, and pen 70 has no lot.
    // The male sum is therefore 0, and the female and total sums are 12.
    const auto rows = run("Q_Total", {std::int64_t{60}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front(), (Row{std::int64_t{0}, std::int64_t{12}, std::int64_t{12}}));
}

TEST_F(SuiteSchemaFixture, DaysHighestSequenceFiltersByCompanyAndLine) {
    struct Case {
        std::int64_t company;
        std::int64_t line;
        Cell expected;
    };
    const Case cases[] = {{1, 10, std::int64_t{1}},
                          {1, 0, std::int64_t{1}},
                          {1, 11, std::monostate{}},
                          {2, 0, std::monostate{}}};
    for (const auto& c : cases) {
        // :data, :codigo_empresa, :ID_LINHA_PRODUCAO (named parameters number in order).
        const auto rows = run("Q_Sequencia", {std::int64_t{46371}, c.company, c.line});
        ASSERT_EQ(rows.size(), 1u);
        // Company and line go into the message so a failing case names itself.
        EXPECT_EQ(rows.front().front(), c.expected) << c.company << "/" << c.line;
    }
}

}  // namespace
}  // namespace zentro::suite
