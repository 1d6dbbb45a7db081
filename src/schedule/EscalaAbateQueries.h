#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/db/DateTime.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

namespace zentro::db {
class Database;
}

namespace zentro::schedule {

// The schedule the planner chose: a slaughter date, a company and a production
// line; company 0 and line 0 mean all.
struct ScheduleSelection {
    db::DateTime date;
    long long company = 0;
    long long line = 0;
};

// Makes a query the schedule row: its statement, the update statements of its lots
// and the types of its date columns. The schedule's own queries and the browse
// window's main query both take their shape from here.
void prepareScheduleMainTable(db::Query& mainTable, db::UpdateSql& update);

// The component queries of the slaughter schedule on one Database, with their
// statements, update objects, field types and display formats. The screen, the
// lot detail and closing work on them; each reopen* sets the query's parameters
// from the selection and runs it again.
class EscalaAbateQueries {
  public:
    explicit EscalaAbateQueries(db::Database& database);
    EscalaAbateQueries(const EscalaAbateQueries&) = delete;
    EscalaAbateQueries& operator=(const EscalaAbateQueries&) = delete;

    db::Query& MainTable() noexcept { return mainTable_; }
    db::UpdateSql& UPD_MainTable() noexcept { return *updMainTable_; }
    db::Query& Q_Sequencia() noexcept { return sequencia_; }
    db::Query& Q_Parametros() noexcept { return parametros_; }
    db::Query& Q_ParametroOrdemCompra() noexcept { return parametroOrdemCompra_; }
    db::Query& q_empresa() noexcept { return empresa_; }
    db::Query& Q_Linha() noexcept { return linha_; }
    db::Query& Q_ValidaQuantidade() noexcept { return validaQuantidade_; }
    db::Query& Q_CarcacaPesagem() noexcept { return carcacaPesagem_; }
    db::Query& Q_Lotes() noexcept { return lotes_; }
    db::Query& Q_RefazerSequencia() noexcept { return refazerSequencia_; }
    db::Query& Q_TestaMetodo() noexcept { return testaMetodo_; }
    db::Query& Q_EscalaAbateEcotrace() noexcept { return escalaAbateEcotrace_; }
    db::Query& Q_DetalheNF() noexcept { return detalheNF_; }
    db::Query& Q_Usuario() noexcept { return usuario_; }
    db::Query& Q_INAC() noexcept { return inac_; }
    db::Query& Q_OrdemCompraMonitoramento() noexcept { return ordemCompraMonitoramento_; }
    db::UpdateSql& UpdateSQLOrdemCompraMonitoramento() noexcept {
        return *updOrdemCompraMonitoramento_;
    }

    void reopenMainTable(const ScheduleSelection& selection);
    void reopenValidaQuantidade(const ScheduleSelection& selection);
    void reopenSequencia(const ScheduleSelection& selection);
    // The day's highest SEQUENCIA of the last reopenSequencia; 0 on an empty day.
    long long ultimaSequencia();
    void reopenParametros(long long company);
    void reopenParametroOrdemCompra(long long company);
    void reopenEmpresa();
    void reopenLinha(long long company);
    void reopenCarcacaPesagem(const ScheduleSelection& selection);
    void reopenLotes(const ScheduleSelection& selection);
    // Renumbers the day's lot numbers; the block commits by itself.
    void runRefazerSequencia(const ScheduleSelection& selection);
    void reopenTestaMetodo();
    // Opens the traceability rows; the invoice detail follows their current row.
    void reopenEscalaAbateEcotrace(const ScheduleSelection& selection);
    void reopenUsuario();
    void reopenINAC(const db::DateTime& date, long long company);
    void reopenOrdemCompraMonitoramento(long long order, long long farm);

    // The display format a field takes when its query opens ("" when none), in the
    // masks of the suite's number formatting ("##,###,##0").
    std::string displayFormat(const db::Query& query, const std::string& field) const;

  private:
    void declareFieldTypes();
    void followEcotraceRow();

    db::Query mainTable_;
    std::shared_ptr<db::UpdateSql> updMainTable_;
    db::Query sequencia_;
    db::Query parametros_;
    db::Query parametroOrdemCompra_;
    db::Query empresa_;
    db::Query linha_;
    db::Query validaQuantidade_;
    db::Query carcacaPesagem_;
    db::Query lotes_;
    db::Query refazerSequencia_;
    db::Query testaMetodo_;
    db::Query escalaAbateEcotrace_;
    db::Query detalheNF_;
    db::Query usuario_;
    db::Query inac_;
    db::Query ordemCompraMonitoramento_;
    std::shared_ptr<db::UpdateSql> updOrdemCompraMonitoramento_;
    // Display formats by query and upper-case field name; they hold whenever the
    // query is open.
    std::map<const db::Query*, std::map<std::string, std::string>> displayFormats_;
};

}  // namespace zentro::schedule
