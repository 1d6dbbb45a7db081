/*
 * Checks ZENTRO__PKG_ERRO__MENSAGEM_ERRO, which turns raw engine or routine error text into a
 * message for the user. Error-code prefixes and ORA-06512 trace lines are removed. Constraint
 * failures in either ORA-style or SQLite wording get a Portuguese explanation that keeps the
 * constraint or column, and disk-full and read-only errors get their own messages. Other text
 * passes through with empty lines and edge blanks removed.
 */
#include <gtest/gtest.h>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

class ErrorRoutinesTest : public RoutineTest {};

struct WordingCase {
    const char* raw;
    const char* shown;
};

TEST_F(ErrorRoutinesTest, RawMessagesAreWordedForTheUser) {
    // Nested codes such as 'ORA-20100: ORA-20001:' lose both prefixes, and the trace line after
    // the newline is dropped.
    const WordingCase cases[] = {
        {"ORA-20001: Lote já fechado.\nORA-06512: em \"ZENTRO_PEC.PKG_LOTE_ABATE\", line 10",
         "Lote já fechado."},
        {"ORA-20100: ORA-20001: Escala sem lotes.", "Escala sem lotes."},
        {"ORA-00001: unique constraint (ZENTRO_PEC.PK_LOTE_ABATE) violated",
         "Registro duplicado: já existe um registro com os mesmos dados "
         "(ZENTRO_PEC.PK_LOTE_ABATE)."},
        {"UNIQUE constraint failed: LOTE_ABATE.ID_LOTE_ABATE",
         "Registro duplicado: já existe um registro com os mesmos dados "
         "(LOTE_ABATE.ID_LOTE_ABATE)."},
        {"ORA-02292: integrity constraint (ZENTRO_PEC.FK_PRECO_LOTE) violated - child record "
         "found",
         "Este registro não pode ser excluído porque há registros que dependem dele "
         "(ZENTRO_PEC.FK_PRECO_LOTE)."},
        {"FOREIGN KEY constraint failed",
         "Operação não permitida: o registro está relacionado a outros registros."},
        {"NOT NULL constraint failed: LOTE_ABATE.DATA",
         "Campo obrigatório não informado: LOTE_ABATE.DATA."},
        {"ORA-01400: cannot insert NULL into (\"ZENTRO_PEC\".\"LOTE_ABATE\".\"DATA\")",
         "Campo obrigatório não informado: \"ZENTRO_PEC\".\"LOTE_ABATE\".\"DATA\"."},
        {"ORA-01722: invalid number", "Número inválido."},
        {"database or disk is full",
         "Não há espaço no disco do banco de dados: nada foi gravado. Libere espaço e grave "
         "novamente."},
        {"attempt to write a readonly database",
         "O banco de dados está somente para leitura nesta estação: nada foi gravado."},
        {"Sequence zentro_pec.sq_x não existe!", "Sequence zentro_pec.sq_x não existe!"},
        {"  linha um\n\nlinha dois  ", "linha um\nlinha dois"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(text("SELECT ZENTRO__PKG_ERRO__MENSAGEM_ERRO(?1)", {std::string(c.raw)}),
                  c.shown);
    }
    // NULL in gives NULL out.
    EXPECT_TRUE(isNull("SELECT ZENTRO__PKG_ERRO__MENSAGEM_ERRO(NULL)"));
}

TEST_F(ErrorRoutinesTest, ARoutinesOwnFailureReadsCleanly) {
    // A real failure is fed back in: NUMERO_LOTE with unknown purchase order 999 fails, and the
    // worded message keeps only the routine's own sentence.
    const std::string raw = failure(
        "SELECT ZENTRO_PEC__PKG_LOTE_ABATE__NUMERO_LOTE("
        "999, NULL, NULL, NULL, 0, NULL, NULL, 1)");
    EXPECT_EQ(text("SELECT ZENTRO__PKG_ERRO__MENSAGEM_ERRO(?1)", {raw}),
              "Ordem de compra 999 não cadastrada.");
}

}  // namespace
}  // namespace zentro::suite::testing
