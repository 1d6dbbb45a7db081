/*
 * Builds a SQLite database for schedule tests and fills it through small row builders. The
 * constructor opens a suite connection, hands its raw handle to a db::Database so the code under
 * test and the test's own reads share one connection, then seeds four cattle categories. Every
 * builder goes through insert, which writes a parameterised INSERT from column/value pairs and
 * binds each db::Value by the kind it holds; scalar reads one value back. Ids come from a single
 * counter, so they are unique across all tables of one world and increase in call order.
 */
#include "ScheduleWorld.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "suite/SuiteDriver.h"

namespace zentro::schedule::testing {
namespace {

// Deleter for unique_ptr, so each prepared statement is finalized when it leaves scope, including
// when a later bind or step throws.
struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Compiles sql on db; on failure it throws with SQLite's message and the statement text, so a
// wrong column name shows which INSERT failed.
StatementPtr prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + sql);
    }
    return StatementPtr(statement);
}

// Binds one value at a 1-based index by testing which kind the Value holds, in this order; a Value
// holding none of the four kinds is bound as SQL NULL, which is how optional() writes an absent
// field.
void bind(sqlite3_stmt* statement, int index, const db::Value& value) {
    if (const auto* i = value.integerIf()) {
        sqlite3_bind_int64(statement, index, *i);
    } else if (const auto* f = value.floatIf()) {
        sqlite3_bind_double(statement, index, *f);
    } else if (const auto* t = value.textIf()) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on how
        // long the Value's string lives.
        sqlite3_bind_text(statement, index, t->c_str(), -1, SQLITE_TRANSIENT);
    } else if (const auto* d = value.dateTimeIf()) {
        // Date-times are stored as their floating serial number, which is why tests compare
        // DATA_FECHAMENTO with kClosingTime.toSerial().
        sqlite3_bind_double(statement, index, d->toSerial());
    } else {
        sqlite3_bind_null(statement, index);
    }
}

// An unset optional becomes a default db::Value, which bind writes as NULL; a set one becomes a
// Value of its contents.
template <typename T>
db::Value optional(const std::optional<T>& value) {
    return value ? db::Value(*value) : db::Value();
}

}  // namespace

// connection_ is declared before database_, so it is built first and its handle already exists
// when adoptHandle runs.
ScheduleWorld::ScheduleWorld(const std::string& folder)
    : connection_({folder}), database_("Data_Base", std::make_shared<suite::SuiteDriver>()) {
    // The Database works on the suite connection's handle rather than opening its own, so rows
    // written through exec or insert and through database() are on the same connection.
    database_.adoptHandle(connection_.handle());
    // Category ids match the Especie enumerators, so kBoi can be used directly as a foreign key.
    exec(
        "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES"
        " (1, 'BOI', 'M'), (2, 'VACA', 'F'), (3, 'TOURO', 'M'), (4, 'OVINOS', 'M')");
}

// The explicit close runs in the destructor body, before either member is destroyed, while the
// adopted handle is still open.
ScheduleWorld::~ScheduleWorld() {
    database_.close();
}

// Pre-increment from 1000: the first id handed out is 1001, then 1002, and so on.
long long ScheduleWorld::nextId() {
    return ++lastId_;
}

// Runs one or more semicolon-separated statements; SQLite allocates the error text, which is
// copied into message before sqlite3_free and then thrown together with the SQL.
void ScheduleWorld::exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message + " in: " + sql);
    }
}

// Builds the column list and one placeholder per column in the same order, so the i-th pair binds
// at index i + 1. Example: {{A,1},{B,"x"}} gives INSERT INTO T (A, B) VALUES (?, ?).
void ScheduleWorld::insert(const std::string& table,
                           const std::vector<std::pair<std::string, db::Value>>& columns) {
    std::string names;
    std::string marks;
    for (const auto& column : columns) {
        names += (names.empty() ? "" : ", ") + column.first;
        marks += marks.empty() ? "?" : ", ?";
    }
    auto statement =
        prepare(handle(), "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        bind(statement.get(), static_cast<int>(i + 1), columns[i].second);
    }
    // A single step must end with SQLITE_DONE; any failure, such as a constraint violation, throws
    // with SQLite's message and the table name.
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        throw std::runtime_error(std::string(sqlite3_errmsg(handle())) + " inserting " + table);
    }
}

// Returns the first column of the first row as an integer, float or text Value; no row, a NULL or
// any other type gives an empty Value. Example: MAX over no matching rows yields one NULL row, so
// an empty Value.
db::Value ScheduleWorld::scalar(const std::string& sql) {
    auto statement = prepare(handle(), sql);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return {};
    }
    switch (sqlite3_column_type(statement.get(), 0)) {
        case SQLITE_INTEGER:
            return db::Value(sqlite3_column_int64(statement.get(), 0));
        case SQLITE_FLOAT:
            return db::Value(sqlite3_column_double(statement.get(), 0));
        case SQLITE_TEXT:
            // The column pointer is only valid while the statement lives; the Value is built from
            // it before the statement is finalized on return.
            return db::Value(
                reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
        default:
            return {};
    }
}

// The company's name is derived from its code. With the default CompanySpec it also gets a
// parameters row: start 06:00, 100 heads per hour, no hour limit and form L.
void ScheduleWorld::addCompany(const CompanySpec& wanted) {
    insert("ZENTRO_FIS.EMPRESA", {{"CODIGO_EMPRESA", wanted.code},
                                  {"RAZAO_SOCIAL", "Frigorífico " + std::to_string(wanted.code)},
                                  {"SIF", "1234"}});
    if (wanted.withParameters) {
        insert("ZENTRO_PEC.PARAMETROS",
               {{"CODIGO_EMPRESA", wanted.code},
                {"HORA_INICIO_ABATE", optional(wanted.horaInicio)},
                {"QUANTIDADE_CABECA_ABATE_HORA", optional(wanted.rate)},
                {"LIMITE_HORAS_INICIO_ABATE", optional(wanted.limiteHoras)},
                {"FORMA_ESCALA_ABATE", wanted.forma}});
    }
    addLine(wanted.code, wanted.code * 10);
}

// Line ids are chosen by the caller rather than taken from nextId; ATIVA is stored as 1 or 0.
void ScheduleWorld::addLine(long long company, long long line, bool active) {
    insert("ZENTRO_PCP.LINHA_PRODUCAO", {{"ID_LINHA_PRODUCAO", line},
                                         {"DESCRICAO", "Linha " + std::to_string(line)},
                                         {"CODIGO_EMPRESA", company},
                                         {"ATIVA", active ? 1 : 0}});
}

long long ScheduleWorld::addEntity(const std::string& name) {
    const long long id = nextId();
    insert("ZENTRO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"NOME", name}, {"TIPO_ENTIDADE", "F"}});
    return id;
}

long long ScheduleWorld::addFarm(const std::string& name, const std::string& car) {
    const long long id = nextId();
    insert("ZENTRO_PEC.PROPRIEDADE_RURAL",
           {{"ID_PROPRIEDADE_RURAL", id}, {"DESCRICAO", name}, {"NUMERO_CAR", car}});
    return id;
}

// Every order is dated kSlaughterDay, and unset parties are written as NULL. A kBoi purchase item
// is added only when headsBought is positive, and a reception only when an arrival is given. Each
// extra row takes its own id from nextId.
long long ScheduleWorld::addOrder(const OrderSpec& wanted) {
    const long long id = nextId();
    insert("ZENTRO_PEC.ORDEM_COMPRA_GADO",
           {{"ID_ORDEM_COMPRA_GADO", id},
            {"CODIGO_EMPRESA", wanted.company},
            {"ID_LINHA_PRODUCAO", wanted.line},
            {"ID_ENTIDADE_ACESSOR", optional(wanted.agent)},
            {"ID_ENTIDADE_PROPRIETARIO", optional(wanted.owner)},
            {"ID_PROPRIEDADE_RURAL", optional(wanted.farm)},
            {"ID_PROPRIEDADE_RURAL_RECEB", optional(wanted.receptionFarm)},
            {"DATA_ABATE", kSlaughterDay}});
    if (wanted.headsBought > 0) {
        insert("ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO", {{"ID_ITEM_ORDEM_COMPRA_GADO", nextId()},
                                                     {"ID_ORDEM_COMPRA_GADO", id},
                                                     {"ID_ESPECIE_GADO", kBoi},
                                                     {"QUANTIDADE", wanted.headsBought}});
    }
    if (wanted.arrival) {
        insert("ZENTRO_PEC.RECEBIMENTO_GADO", {{"ID_RECEBIMENTO_GADO", nextId()},
                                               {"ID_ORDEM_COMPRA_GADO", id},
                                               {"DATA_CHEGADA", *wanted.arrival}});
    }
    return id;
}

// Lots start in situation C, neither traced nor an emergency. sequencia and numeroLote are stored
// exactly as given, so tests can set numbers that the closing then has to renumber.
long long ScheduleWorld::addLot(const LotSpec& wanted) {
    const long long id = nextId();
    insert("ZENTRO_PEC.LOTE_ABATE", {{"ID_LOTE_ABATE", id},
                                     {"DATA", wanted.date},
                                     {"ID_ORDEM_COMPRA_GADO", wanted.order},
                                     {"SEQUENCIA", wanted.sequencia},
                                     {"NUMERO_LOTE", wanted.numeroLote},
                                     {"SITUACAO_LOTE", "C"},
                                     {"RASTREADO", 0},
                                     {"EMERGENCIA", 0}});
    return id;
}

// Reads the lot's order, then chains three rows: a reception of that order, a reception item for
// the heads of especie, and the pen row tying lot, item and order together. Each row takes a fresh
// id, so every call makes a new reception even for the same lot.
void ScheduleWorld::allocate(long long lot, long long especie, long long heads) {
    const long long order =
        scalar("SELECT ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
               std::to_string(lot))
            .asInteger();
    const long long reception = nextId();
    insert("ZENTRO_PEC.RECEBIMENTO_GADO",
           {{"ID_RECEBIMENTO_GADO", reception}, {"ID_ORDEM_COMPRA_GADO", order}});
    const long long item = nextId();
    insert("ZENTRO_PEC.ITEM_RECEBIMENTO_GADO", {{"ID_ITEM_RECEBIMENTO_GADO", item},
                                                {"ID_RECEBIMENTO_GADO", reception},
                                                {"ID_ESPECIE_GADO", especie},
                                                {"QUANTIDADE", heads}});
    insert("ZENTRO_PEC.LOTE_ABATE_CURRAL", {{"ID_LOTE_ABATE_CURRAL", nextId()},
                                            {"ID_LOTE_ABATE", lot},
                                            {"ID_ITEM_RECEBIMENTO_GADO", item},
                                            {"ID_ORDEM_COMPRA_GADO", order},
                                            {"NUMERO_CURRAL", std::to_string(item % 100)},
                                            {"QUANTIDADE", heads}});
}

// The caller supplies the monitoring id, which also forms the request and monitoring codes: id 5
// gives SOL-5 and TAC-5. The request time is fixed.
void ScheduleWorld::addMonitoring(long long id, long long order, long long farm,
                                  long long situacaoSolicitacao, long long situacaoMonitoramento) {
    insert("ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO",
           {{"ID_ORDEM_COMPRA_MONITORAMENTO", id},
            {"ID_ORDEM_COMPRA_GADO", order},
            {"ID_PROPRIEDADE_RURAL", farm},
            {"ID_SOLICITACAO", "SOL-" + std::to_string(id)},
            {"DATA_SOLICITACAO", db::DateTime{2026, 12, 14, 9, 30, 0}},
            {"SITUACAO_SOLICITACAO", situacaoSolicitacao},
            {"ID_MONITORAMENTO", "TAC-" + std::to_string(id)},
            {"SITUACAO_MONITORAMENTO", situacaoMonitoramento},
            {"MENSAGEM", "ok " + std::to_string(id)}});
}

}  // namespace zentro::schedule::testing
