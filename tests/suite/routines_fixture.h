/*
 * Provides a gtest fixture that gives each test its own suite connection with a fixed clock and
 * user, plus helpers that run one-row SQL against the routines registered on that connection.
 * Tests derive from RoutineTest, call seedPlant in SetUp when they need data, and then call
 * routines through value, text, integer, isNull or failure. value prepares a routines::Statement,
 * binds the arguments from ?1 upward and returns the first column of the first row. The other
 * helpers narrow that SqlValue to one type or turn a thrown error into its message. The clock and
 * user live in the connection's SessionState, so they apply to every routine run through db().
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/db/DateTime.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/routines/RoutineSupport.h"

namespace zentro::suite::testing {

using routines::SqlValue;

// A stand-in database in memory with a small plant: two companies, three lines, one
// slaughter day (10/05/2024) with lots, pens, receptions and permits. The clock reads
// 10/05/2024 08:30:00 and the user is PLANEJADOR.
class RoutineTest : public ::testing::Test {
  protected:
    // The day as a serial number from toSerial. Tests bind it as an argument, and day() splices it
    // into SQL text.
    static inline const double kDay = db::DateTime::date(2024, 5, 10).toSerial();
    static inline const db::DateTime kNow{2024, 5, 10, 8, 30, 0};

    RoutineTest() {
        // A fixed clock makes stamped times predictable: the schedule tests compare
        // DATA_FECHAMENTO with kNow.
        state().clock = [] { return kNow; };
        // Closing a schedule records this name in USUARIO_FECHAMENTO, and the permission test
        // matches it against USUARIO_EMPRESA rows.
        state().user = "PLANEJADOR";
    }

    sqlite3* db() const { return connection_.handle(); }
    // The state is looked up by connection handle, so a second SuiteConnection has its own.
    // connection_ is built before the constructor body runs, so the handle already exists there.
    SessionState& state() const { return sessionState(db()); }

    void exec(const std::string& sql) {
        char* message = nullptr;
        // sqlite3_exec runs each statement of the string in turn and stops at the first error,
        // which lets seedPlant send many INSERTs in one call.
        if (sqlite3_exec(db(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            // FAIL() records a fatal failure but returns only from exec. The calling test keeps
            // running on partly seeded data.
            FAIL() << text << "\n" << sql;
        }
    }

    // The single value of a one-row query; NULL when it gives no row.
    SqlValue value(const std::string& sql, const std::vector<SqlValue>& args = {}) {
        routines::Statement statement(db(), sql);
        for (std::size_t i = 0; i < args.size(); ++i) {
            // SQL parameters are 1-based, so args[0] binds to ?1.
            statement.bind(int(i) + 1, args[i]);
        }
        // Only the first row is read and any further rows are ignored. Errors from preparing or
        // stepping are expected to surface as exceptions, which failure relies on.
        return statement.step() ? statement.value(0) : SqlValue();
    }

    std::string text(const std::string& sql, const std::vector<SqlValue>& args = {}) {
        const SqlValue v = value(sql, args);
        if (const auto* s = std::get_if<std::string>(&v)) {
            return *s;
        }
        // This keeps NULL apart from a non-text value, so a case table can expect the literal
        // "<null>" for SQL NULL.
        return std::holds_alternative<std::monostate>(v) ? "<null>" : "<not text>";
    }

    std::int64_t integer(const std::string& sql, const std::vector<SqlValue>& args = {}) {
        const SqlValue v = value(sql, args);
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            return *i;
        }
        // The failure is non-fatal and -1 is returned, so a NULL or non-integer result fails the
        // check without stopping the test.
        ADD_FAILURE() << "not an integer: " << sql;
        return -1;
    }

    bool isNull(const std::string& sql, const std::vector<SqlValue>& args = {}) {
        return std::holds_alternative<std::monostate>(value(sql, args));
    }

    // The engine's message for a statement that must fail.
    std::string failure(const std::string& sql, const std::vector<SqlValue>& args = {}) {
        try {
            value(sql, args);
        } catch (const std::exception& error) {
            return error.what();
        }
        // Reached only when value returned normally. The empty message then matches no expected
        // text, so the caller's find check fails as well.
        ADD_FAILURE() << "the statement succeeded: " << sql;
        return {};
    }

    // std::to_string formats a double with six decimals. SQLite reads the spliced text back as the
    // same real value.
    std::string day() const { return std::to_string(kDay); }

    void seedPlant() {
        const std::string d = day();
        exec(R"(
            INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES
                (1, 'Frigorífico Boa Carne', '12.345.678/0001-90'),
                (2, 'Frigorífico Norte', '98.765.432/0001-10');
            INSERT INTO ZENTRO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA)
                VALUES (10, 'BOVINOS', 1), (11, 'BUBALINOS', 1), (20, 'BOVINOS', 2);
            INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES
                (1, 'BOI', 'M'), (2, 'VACA', 'F'), (3, 'TOURO', 'M'), (4, 'OVINOS', 'M');
            INSERT INTO ZENTRO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES
                (100, 'JOÃO DA SILVA'), (101, 'MARIA SOUZA'), (102, 'AGENTE COMPRADOR');
            INSERT INTO ZENTRO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO) VALUES
                (200, 'FAZENDA BOA VISTA'), (201, 'SÍTIO ALEGRE');
            INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO) VALUES
                (50, 'UE', 'União Europeia'), (51, 'MI', 'Mercado Interno');
            INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,
                ID_LINHA_PRODUCAO, ID_ENTIDADE_ACESSOR, ID_ENTIDADE_PROPRIETARIO,
                ID_PROPRIEDADE_RURAL, ID_DESTINO_ABATE) VALUES
                (300, 1, 10, 102, 100, 200, 51), (301, 1, 10, 102, 101, 201, NULL),
                (302, 1, 11, 102, 100, 200, NULL), (303, 2, 20, 102, 101, 201, NULL);
            INSERT INTO ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO,
                ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, QUANTIDADE, VALOR_ARROBA) VALUES
                (1, 300, 1, 20, 300.0), (2, 300, 2, 5, 280.0);
            INSERT INTO ZENTRO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO,
                ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO, NR_LOTE_PECUARISTA) VALUES
                (400, 300, 200, 100, 'L-77'), (401, 300, 201, 101, 'L-78'),
                (402, 301, 201, 101, NULL);
            INSERT INTO ZENTRO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO,
                ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES
                (500, 400, 1, 12), (501, 400, 2, 5), (502, 401, 1, 8), (503, 402, 1, 10);
            INSERT INTO ZENTRO_PEC.GTA (ID_GTA, ID_RECEBIMENTO_GADO, NUMERO_GTA, UF) VALUES
                (1, 400, '123456', 'MS'), (2, 401, '654321', 'SP');
        )");
        exec(
            "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO,"
            " SEQUENCIA, NUMERO_LOTE, SITUACAO_LOTE, ID_DESTINO_ABATE) VALUES"
            " (700, " +
            d + ", 300, 1, 1, 'C', 50), (701, " + d +
            ", 300, 2, 2, 'C', NULL),"
            " (702, " +
            d + ", 301, 3, 3, 'C', NULL), (703, " + d +
            ", 302, 1, 1, 'C', NULL),"
            " (704, " +
            d + ", 303, 1, 1, 'C', NULL);");
        // Lot 700 gets pens 600 (12 oxen) and 601 (5 cows), and lot 701 gets pen 602 (situation R,
        // traced). Pen 603 of order 301 has no lot, so lot 702 has no pens at all.
        exec(R"(
            INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE,
                ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE, OBSERVACAO, SITUACAO,
                RASTREADO) VALUES
                (600, 700, 500, '12', 12, 'MANCANDO', 'N', 0),
                (601, 700, 501, '3', 5, NULL, 'N', 0),
                (602, 701, 502, '7', 8, 'AGITADOS', 'R', 1),
                (603, NULL, 503, '9', 10, NULL, 'N', 0);
        )");
    }

    // SEQUENCIA of each lot, in key order.
    std::vector<std::int64_t> sequences(const std::vector<std::int64_t>& lots) {
        // Results follow the order of the argument list. A missing lot adds -1 and a failure
        // through integer.
        std::vector<std::int64_t> result;
        for (auto lot : lots) {
            result.push_back(integer(
                "SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = ?1", {lot}));
        }
        return result;
    }

  private:
    SuiteConnection connection_;
};

}  // namespace zentro::suite::testing
