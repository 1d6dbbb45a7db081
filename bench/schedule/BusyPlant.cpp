/*
 * Fills an sqlite database, whose tables must already exist in the schemas named in the
 * statements, with a busy plant. It writes fixed reference rows, then kLots lots for each of kDay
 * - 1, kDay and kDay + 1. Each lot gets its own producer, farm, order, order item, reception and
 * lot row, plus kPensPerLot reception items and pen rows. Every statement goes through exec, which
 * throws std::runtime_error with sqlite's message on failure. All inserts share one transaction,
 * and ANALYZE follows.
 */
#include "BusyPlant.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace zentro::bench {

// The error text is allocated by sqlite and freed before throwing; "?" stands in when sqlite gave
// none.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

namespace {

// Dates are written as their serial number with eight decimals, so 12.5 becomes 12.50000000.
std::string serial(const db::DateTime& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8f", date.toSerial());
    return buffer;
}

}  // namespace

void fillBusyPlant(sqlite3* db) {
    exec(db, "BEGIN");
    exec(db,
         "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'F', '77');"
         "INSERT INTO ZENTRO_PEC.PARAMETROS (CODIGO_EMPRESA, HORA_INICIO_ABATE,"
         " QUANTIDADE_CABECA_ABATE_HORA, LIMITE_HORAS_INICIO_ABATE, FORMA_ESCALA_ABATE)"
         " VALUES (1, '05:00', 120, '12:00', 'L');"
         "INSERT INTO ZENTRO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA,"
         " ATIVA) VALUES (10, 'Linha 1', 1, 1);"
         "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES"
         " (1, 'BOI', 'M'), (2, 'VACA', 'F'), (3, 'TOURO', 'M'), (4, 'OVINOS', 'M');"
         "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO) VALUES"
         " (1, 'MI', 'Mercado interno');");
    // One counter runs across all three days, so IDs never repeat. Each lot takes five IDs plus
    // one per pen: the first lot uses 1 to 5 and pens 6 to 9, and the next lot starts at 10.
    int id = 1;
    for (int day = -1; day <= 1; ++day) {
        // The day offset is added to the serial, one whole unit per day.
        const std::string date = serial(db::DateTime::fromSerial(kDay.toSerial() + day));
        for (int lot = 1; lot <= kLots; ++lot) {
            const std::string entity = std::to_string(id);
            const std::string farm = std::to_string(id + 1);
            const std::string order = std::to_string(id + 2);
            const std::string reception = std::to_string(id + 3);
            const std::string lotId = std::to_string(id + 4);
            id += 5;
            // DATA_CHEGADA is computed by sqlite as the date's serial minus 0.5.
            std::string sql =
                "INSERT INTO ZENTRO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (" + entity +
                ", 'Pecuarista " + entity +
                "');"
                "INSERT INTO ZENTRO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO,"
                " NUMERO_CAR) VALUES (" +
                farm + ", 'Fazenda " + farm + "', 'CAR" + farm +
                "');"
                "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
                " ID_LINHA_PRODUCAO, ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL, DATA_ABATE)"
                " VALUES (" +
                order + ", 1, 10, " + entity + ", " + farm + ", " + date +
                ");"
                "INSERT INTO ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO,"
                " ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (" +
                order + ", " + order +
                ", 1, 40);"
                "INSERT INTO ZENTRO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO,"
                " ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO,"
                " DATA_CHEGADA) VALUES (" +
                reception + ", " + order + ", " + farm + ", " + entity + ", " + date +
                " - 0.5);"
                "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO,"
                " SEQUENCIA, NUMERO_LOTE, SITUACAO_LOTE, RASTREADO, ID_DESTINO_ABATE, EMERGENCIA)"
                " VALUES (" +
                lotId + ", " + date + ", " + order + ", " + std::to_string(lot) + ", " +
                std::to_string(lot) + ", 'C', 0, 1, 0);";
            // The pen number doubles as the species ID 1 to 4, one pen per species inserted above.
            // Four pens of 10 head match the order item's 40, and each pen's item ID also serves
            // as its LOTE_ABATE_CURRAL ID.
            for (int pen = 1; pen <= kPensPerLot; ++pen) {
                const std::string item = std::to_string(id++);
                sql +=
                    "INSERT INTO ZENTRO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO,"
                    " ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (" +
                    item + ", " + reception + ", " + std::to_string(pen) +
                    ", 10);"
                    "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL,"
                    " ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO,"
                    " NUMERO_CURRAL, QUANTIDADE) VALUES (" +
                    item + ", " + lotId + ", " + item + ", " + order + ", '" + std::to_string(pen) +
                    "', 10);";
            }
            // All of a lot's statements go to sqlite in a single exec call.
            exec(db, sql);
        }
    }
    exec(db, "COMMIT");
    // ANALYZE gathers table statistics for the query planner after the data is committed.
    exec(db, "ANALYZE");
}

}  // namespace zentro::bench
