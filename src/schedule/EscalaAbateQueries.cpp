/*
 * Prepares and reruns the slaughter schedule's component queries on one database. The constructor
 * gives each query its statement and attaches update objects to the main table and the monitoring
 * query. It also declares date and text field types and registers one display format. Each reopen
 * method closes its query, binds parameters from the selection or the given keys and opens it
 * again. The traceability query drives the invoice detail through an after-scroll hook, so moving
 * its cursor reopens the detail.
 */
#include "schedule/EscalaAbateQueries.h"

#include <algorithm>
#include <cctype>

#include "platform/db/Database.h"
#include "schedule/EscalaAbateSql.h"

namespace zentro::schedule {
namespace {

// Converts through unsigned char, since std::toupper on a negative char is undefined. Works byte
// by byte.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A fresh update object holding the three statements, shared so that the query it is attached to
// keeps it alive.
std::shared_ptr<db::UpdateSql> updateObject(const SqlLines& insert, const SqlLines& modify,
                                            const SqlLines& remove) {
    auto update = std::make_shared<db::UpdateSql>();
    update->insertSql() = insert;
    update->modifySql() = modify;
    update->deleteSql() = remove;
    return update;
}

// Closes the query, sets the named parameters and opens it again.
void reopen(db::Query& query, std::initializer_list<std::pair<const char*, db::Value>> params) {
    // Closing first makes open run the statement again with the new values. An empty list simply
    // reruns with the parameters as they stand.
    query.close();
    for (const auto& [name, value] : params) {
        query.param(name) = value;
    }
    query.open();
}

// The characters of a lot's observations the schedule row reads.
constexpr int kObservacoesVisiveis = 200;

// Binds the date alone, dropping the time of day: a selection at 14:30 on a day binds as that day.
db::Value dateParam(const db::DateTime& date) {
    return db::Value(date.dateOnly());
}

}  // namespace

void prepareScheduleMainTable(db::Query& mainTable, db::UpdateSql& update) {
    // Closed before the statement is replaced, so the next open runs the new SQL.
    mainTable.close();
    mainTable.setSql(sql::mainTable());
    update.insertSql() = sql::mainTableInsert();
    update.modifySql() = sql::mainTableModify();
    update.deleteSql() = sql::mainTableDelete();
    update.checkSql() = sql::mainTableCheck();
    // Computed date columns come back as plain numbers unless declared; the stored
    // ones are declared too, so the row reads the same whatever the engine reports.
    for (const char* name :
         {"DATA", "DATA_INICIO", "DATA_FIM", "DATA_CHEGADA", "DATA_ABATE", "DIA_PROVAVEL_DESOSSA",
          "PREVISAO_INICIO", "INICIO_ABATE_LIBERADO", "data_solicitacao"}) {
        mainTable.declareField(name, db::FieldType::DateTime);
    }
    // The schedule reads the first 200 characters of a lot's observations: the row keeps
    // no more, so a saved lot reads back what it wrote.
    mainTable.declareField("OBSERVACOES", db::FieldType::Text, kObservacoesVisiveis);
}

EscalaAbateQueries::EscalaAbateQueries(db::Database& database)
    : mainTable_(database),
      updMainTable_(std::make_shared<db::UpdateSql>()),
      sequencia_(database),
      parametros_(database),
      parametroOrdemCompra_(database),
      empresa_(database),
      linha_(database),
      validaQuantidade_(database),
      carcacaPesagem_(database),
      lotes_(database),
      refazerSequencia_(database),
      testaMetodo_(database),
      escalaAbateEcotrace_(database),
      detalheNF_(database),
      usuario_(database),
      inac_(database),
      ordemCompraMonitoramento_(database),
      updOrdemCompraMonitoramento_(updateObject(sql::ordemCompraMonitoramentoInsert(),
                                                sql::ordemCompraMonitoramentoModify(),
                                                sql::ordemCompraMonitoramentoDelete())) {
    prepareScheduleMainTable(mainTable_, *updMainTable_);
    // The query shares the update object that prepareScheduleMainTable has just filled.
    mainTable_.setUpdateSql(updMainTable_);
    sequencia_.setSql(sql::sequencia());
    parametros_.setSql(sql::parametros());
    parametroOrdemCompra_.setSql(sql::parametroOrdemCompra());
    empresa_.setSql(sql::empresa());
    linha_.setSql(sql::linha());
    validaQuantidade_.setSql(sql::validaQuantidade());
    carcacaPesagem_.setSql(sql::carcacaPesagem());
    lotes_.setSql(sql::lotes());
    refazerSequencia_.setSql(sql::refazerSequencia());
    testaMetodo_.setSql(sql::testaMetodo());
    escalaAbateEcotrace_.setSql(sql::escalaAbateEcotrace());
    detalheNF_.setSql(sql::detalheNF());
    usuario_.setSql(sql::usuario());
    inac_.setSql(sql::inac());
    ordemCompraMonitoramento_.setSql(sql::ordemCompraMonitoramento());
    ordemCompraMonitoramento_.setUpdateSql(updOrdemCompraMonitoramento_);

    // Field types are declared here, before any of these queries is opened.
    declareFieldTypes();
    // Only QUANTIDADE of the main table has a registered format; displayFormat yields "" for every
    // other field.
    displayFormats_[&mainTable_]["QUANTIDADE"] = "##,###,##0";
    // Each cursor move on the traceability rows reopens the invoice detail. The hook captures
    // this, which holds because this object owns the query.
    escalaAbateEcotrace_.events().afterScroll = [this](db::DataSet&) { followEcotraceRow(); };
}

// Computed date columns come back as plain numbers unless declared; the schedule
// row declares its own.
void EscalaAbateQueries::declareFieldTypes() {
    for (const char* name : {"DATA_ABATE", "DATA_NASCIMENTO_FORNECEDOR"}) {
        escalaAbateEcotrace_.declareField(name, db::FieldType::DateTime);
    }
    for (const char* name : {"data_solicitacao", "data_conclusao"}) {
        ordemCompraMonitoramento_.declareField(name, db::FieldType::DateTime);
    }
    validaQuantidade_.declareField("DATA", db::FieldType::DateTime);
}

void EscalaAbateQueries::reopenMainTable(const ScheduleSelection& selection) {
    reopen(mainTable_, {{"DATA_ABATE", dateParam(selection.date)},
                        {"CODIGO_EMPRESA", selection.company},
                        {"ID_LINHA_PRODUCAO", selection.line}});
}

void EscalaAbateQueries::reopenValidaQuantidade(const ScheduleSelection& selection) {
    reopen(validaQuantidade_, {{"DATA_ABATE", dateParam(selection.date)},
                               {"CODIGO_EMPRESA", selection.company},
                               {"ID_LINHA_PRODUCAO", selection.line}});
}

void EscalaAbateQueries::reopenSequencia(const ScheduleSelection& selection) {
    // Parameter names differ in case between statements; each reopen uses the spelling its own SQL
    // declares, for example data here against DATA_ABATE on the main table.
    reopen(sequencia_, {{"data", dateParam(selection.date)},
                        {"codigo_empresa", selection.company},
                        {"ID_LINHA_PRODUCAO", selection.line}});
}

long long EscalaAbateQueries::ultimaSequencia() {
    // Reads the current row of the last open. It returns 0 both when the query was never opened
    // and when the day has no rows, and callers cannot tell these apart.
    if (!sequencia_.active() || sequencia_.isEmpty()) {
        return 0;
    }
    return sequencia_.field("sequencia").asInteger();
}

void EscalaAbateQueries::reopenParametros(long long company) {
    reopen(parametros_, {{"CODIGO_EMPRESA", company}});
}

void EscalaAbateQueries::reopenParametroOrdemCompra(long long company) {
    reopen(parametroOrdemCompra_, {{"CODIGO_EMPRESA", company}});
}

void EscalaAbateQueries::reopenEmpresa() {
    reopen(empresa_, {});
}

void EscalaAbateQueries::reopenLinha(long long company) {
    reopen(linha_, {{"codigo_empresa", company}});
}

void EscalaAbateQueries::reopenCarcacaPesagem(const ScheduleSelection& selection) {
    reopen(carcacaPesagem_, {{"data_abate", dateParam(selection.date)},
                             {"codigo_empresa", selection.company},
                             {"id_linha_producao", selection.line}});
}

void EscalaAbateQueries::reopenLotes(const ScheduleSelection& selection) {
    reopen(lotes_, {{"data_abate", dateParam(selection.date)},
                    {"codigo_empresa", selection.company},
                    {"id_linha_producao", selection.line}});
}

// Runs the statement with exec instead of reopen, so there is no open result to close afterwards.
void EscalaAbateQueries::runRefazerSequencia(const ScheduleSelection& selection) {
    refazerSequencia_.param("data_abate") = dateParam(selection.date);
    refazerSequencia_.param("codigo_empresa") = selection.company;
    refazerSequencia_.param("id_linha_producao") = selection.line;
    refazerSequencia_.exec();
}

void EscalaAbateQueries::reopenTestaMetodo() {
    reopen(testaMetodo_, {});
}

void EscalaAbateQueries::reopenEscalaAbateEcotrace(const ScheduleSelection& selection) {
    // The detail is closed first, so no invoices of the previous selection stay open while the
    // traceability rows are rerun.
    detalheNF_.close();
    reopen(escalaAbateEcotrace_, {{"DATA_ABATE", dateParam(selection.date)},
                                  {"CODIGO_EMPRESA", selection.company},
                                  {"ID_LINHA_PRODUCAO", selection.line}});
}

// The invoices are those of the current traceability row's order; none while
// that query is empty.
void EscalaAbateQueries::followEcotraceRow() {
    // Stays default when the traceability query is empty. The detail is still reopened with it, so
    // it does not keep showing the last order's invoices.
    db::Value order;
    if (!escalaAbateEcotrace_.isEmpty()) {
        order = escalaAbateEcotrace_.field("ID_ORDEM_COMPRA_GADO").value();
    }
    reopen(detalheNF_, {{"ID_ORDEM_COMPRA_GADO", order}});
}

void EscalaAbateQueries::reopenUsuario() {
    reopen(usuario_, {});
}

void EscalaAbateQueries::reopenINAC(const db::DateTime& date, long long company) {
    // This query takes only date and company, with no production line.
    reopen(inac_, {{"DATA_ABATE", dateParam(date)}, {"CODIGO_EMPRESA", company}});
}

void EscalaAbateQueries::reopenOrdemCompraMonitoramento(long long order, long long farm) {
    reopen(ordemCompraMonitoramento_,
           {{"id_ordem_compra_gado", order}, {"id_propriedade_rural", farm}});
}

// An unregistered query or field gives an empty string. Names are matched in upper case, so
// "quantidade" finds the QUANTIDADE format.
std::string EscalaAbateQueries::displayFormat(const db::Query& query,
                                              const std::string& field) const {
    const auto formats = displayFormats_.find(&query);
    if (formats == displayFormats_.end()) {
        return {};
    }
    const auto format = formats->second.find(upper(field));
    return format == formats->second.end() ? std::string() : format->second;
}

}  // namespace zentro::schedule
