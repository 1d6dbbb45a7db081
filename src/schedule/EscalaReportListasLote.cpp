/*
 * Adds per-lot lists to a listing's rows. `carregaListasPorLote` runs two queries, only for the
 * layout F dataset, each gathering the day's GTA numbers or state names per ID_LOTE_ABATE.
 * `ListasPorLote` wraps the row source: fields named in the lists are answered from them by the
 * row's lot, and every other field passes through unchanged.
 */
#include "schedule/EscalaReportListasLote.h"

#include "platform/db/Query.h"

namespace zentro::schedule {

namespace {

// The lots of the day whose receptions the pens draw on, with what one of them holds.
const char* const kDoDia = R"SQL(
  FROM ZENTRO_PEC.LOTE_ABATE L
  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON (O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)
  JOIN ZENTRO_PEC.LOTE_ABATE_CURRAL LC ON (LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)
  JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I ON (I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO)
)SQL";

// An ID_LINHA_PRODUCAO of 0 matches every production line through DECODE.
const char* const kFiltro = R"SQL(
 WHERE L.DATA              = :DATA_ABATE
   AND O.CODIGO_EMPRESA    = :CODIGO_EMPRESA
   AND O.ID_LINHA_PRODUCAO = DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)
)SQL";

// DISTINCT with ORDER BY 1, 2 gives each lot's values sorted, without repeats and next to each
// other, so the joined list reads in order.
std::string gtasDosLotes() {
    return std::string("SELECT /*PRG#3281*/ DISTINCT L.ID_LOTE_ABATE, G.NUMERO_GTA VALOR") +
           kDoDia + "  JOIN ZENTRO_PEC.GTA G ON (G.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO)" +
           kFiltro + "   AND G.NUMERO_GTA IS NOT NULL\n ORDER BY 1, 2";
}

// Each lot reaches its state through reception, rural property, postal code and city. Rows missing
// any link drop out of the inner joins.
std::string estadosDosLotes() {
    return std::string("SELECT /*PRG#3281*/ DISTINCT L.ID_LOTE_ABATE, UF.NOME VALOR") + kDoDia +
           R"SQL(  JOIN ZENTRO_PEC.RECEBIMENTO_GADO R ON (R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO)
  JOIN ZENTRO_PEC.PROPRIEDADE_RURAL P ON (P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL)
  JOIN ZENTRO_FIN.CEP CEP ON (CEP.CEP = P.CEP)
  JOIN ZENTRO_FIN.CIDADE CID ON (CID.ID_CIDADE = CEP.CODIGO_CIDADE)
  JOIN ZENTRO_MAT.ESTADO UF ON (UF.UF = CID.UF))SQL" +
           kFiltro + "   AND UF.NOME IS NOT NULL\n ORDER BY 1, 2";
}

// Each row appends its trimmed value to its lot's text, separated by ", ". For example, lot 7 with
// values "A" and "B" becomes "A, B".
QHash<long long, QString> listas(db::Database& database, const std::string& sql,
                                 const db::DateTime& data, long long empresa, long long linha) {
    db::Query query(database);
    query.setText(sql);
    query.param("DATA_ABATE") = data.dateOnly();
    query.param("CODIGO_EMPRESA") = empresa;
    query.param("ID_LINHA_PRODUCAO") = linha;
    query.open();
    QHash<long long, QString> result;
    for (query.first(); !query.eof(); query.next()) {
        QString& lista = result[query.field("ID_LOTE_ABATE").asInteger()];
        if (!lista.isEmpty()) {
            lista += QStringLiteral(", ");
        }
        lista += QString::fromStdString(query.field("VALOR").asText()).trimmed();
    }
    return result;
}

}  // namespace

ListasPorLote::ListasPorLote(std::unique_ptr<report::RowSource> linhas, Listas listas)
    : linhas_(std::move(linhas)), listas_(std::move(listas)) {}

// List names are matched in upper case. A row with a null lot, or a lot with no values, reads as a
// null value.
db::Value ListasPorLote::value(int row, const QString& field) const {
    const auto lista = listas_.constFind(field.toUpper());
    if (lista == listas_.constEnd()) {
        return linhas_->value(row, field);
    }
    const db::Value lote = linhas_->value(row, QStringLiteral("ID_LOTE_ABATE"));
    const auto texto = lote.isNull() ? lista->constEnd() : lista->constFind(lote.asInteger());
    return texto == lista->constEnd() ? db::Value() : db::Value(texto->toStdString());
}

ListasPorLote::Listas carregaListasPorLote(db::Database& database, DatasetEscala dataset,
                                           const db::DateTime& data, long long empresa,
                                           long long linha) {
    // Other datasets get no lists, so the wrapper passes every field through.
    if (dataset != DatasetEscala::Q_EscalaAbateLayout_F) {
        return {};
    }
    return {{QStringLiteral("NUMERO_GTA"), listas(database, gtasDosLotes(), data, empresa, linha)},
            {QStringLiteral("ESTADO"), listas(database, estadosDosLotes(), data, empresa, linha)}};
}

}  // namespace zentro::schedule
