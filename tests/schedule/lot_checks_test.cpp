/*
 * Checks each way MainTableBeforePost refuses a new lot: exactly one dialog of the expected kind
 * and opening text, focus sent to the expected edit, nothing stored, lot A keeping number 5, the
 * row left in insert and no open transaction. Each RefusalCase may first change parameters or sign
 * order A, then builds a lot for order A, order B or no order with newLot, and save must throw
 * ui::EAbort.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "lot_checks_fixture.h"
#include "platform/ui/EAbort.h"

namespace zentro::schedule::testing {
namespace {

using ui::DialogKind;
using State = db::DataSet::State;

struct RefusalCase {
    const char* name;
    // Runs before the lot is built; an empty function means no setup.
    std::function<void(LotChecksFixture&)> arrange;
    bool orderOfOtherCompany;
    const char* sigla;  // null: none
    long long numeroLote;
    DialogKind kind;
    // Compared as a prefix, so messages ending in ids or lists can still be matched.
    const char* text;     // the start of the message
    const char* focused;  // the edit the planner is sent to; null: none
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class LotRefusalTest : public LotChecksFixture,
                       public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LotRefusalTest, ShowsItsMessageAndStoresNothing) {
    const RefusalCase& c = GetParam();
    if (c.arrange) {
        c.arrange(*this);
    }
    // Only the case named exactly "NoOrder" gets a null order; every other case uses order A or,
    // when orderOfOtherCompany is set, order B.
    const db::Value order = std::string(c.name) == "NoOrder"
                                ? db::Value()
                                : db::Value(c.orderOfOtherCompany ? orderB_ : orderA_);
    newLot(order, c.sigla ? db::Value(c.sigla) : db::Value(), c.numeroLote);

    EXPECT_THROW(save(), ui::EAbort);

    ASSERT_EQ(dialogs_.shown().size(), 1u) << "one message, then the silent abort";
    EXPECT_EQ(dialogs_.last().kind, c.kind);
    EXPECT_TRUE(dialogs_.last().text.startsWith(QString::fromUtf8(c.text)))
        << dialogs_.last().text.toStdString();
    EXPECT_EQ(focus_.focused,
              c.focused ? std::vector<std::string>{c.focused} : std::vector<std::string>{});
    // Lot A is still the only stored lot, so the single NUMERO_LOTE read is lot A's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 1);
    EXPECT_EQ(count("SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE"), 5)
        << "the order's lots keep their number";
    EXPECT_EQ(queries_.MainTable().state(), State::Insert) << "the row stays for correction";
    // A refusal must leave no transaction open, even when a number stamp was already written.
    EXPECT_FALSE(world_.database().inTransaction());
}

// Order B is company 2's while the screen shows company 1; IN is refused with the same message as
// the unknown XX.
INSTANTIATE_TEST_SUITE_P(
    MainTableBeforePost, LotRefusalTest,
    ::testing::Values(
        RefusalCase{"NoOrder",
                    {},
                    false,
                    nullptr,
                    5,
                    DialogKind::Error,
                    "É necessário selecionar a Ordem de Compra!",
                    nullptr},
        RefusalCase{"OrderOfAnotherCompany",
                    {},
                    true,
                    nullptr,
                    5,
                    DialogKind::Information,
                    "Ordem de Compra ",
                    nullptr},
        RefusalCase{"UnknownDestination",
                    {},
                    false,
                    "XX",
                    5,
                    DialogKind::Warning,
                    "Sigla Inválida!!",
                    "DBEdit2"},
        RefusalCase{"InactiveDestination",
                    {},
                    false,
                    "IN",
                    5,
                    DialogKind::Warning,
                    "Sigla Inválida!!",
                    "DBEdit2"},
        RefusalCase{"EuropeanUnionWithoutDestination",
                    [](LotChecksFixture& f) { f.setParametro("HABILITADO_UE", db::Value(1)); },
                    false, nullptr, 5, DialogKind::MessageBox,
                    "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação "
                    "para União Européia\" marcado.\nÉ obrigatório informar a PROCEDÊNCIA neste "
                    "caso.",
                    nullptr},
        RefusalCase{"LotNumberNotTheProducers",
                    [](LotChecksFixture& f) {
                        // Manual numbering with the producer reservation on makes 12 fail against
                        // reception 900's producer lot "77".
                        f.setParametro("TIPO_LOTE_ABATE", db::Value("M"));
                        f.setParametro("LOTE_ABATE_RESERVA_PECUARISTA", db::Value(1));
                    },
                    false, nullptr, 12, DialogKind::Warning,
                    "Atenção! O Número de Lote informado não corresponde ao número de lote "
                    "informado no Recebimento de Gado! Os lotes informados no recebimento são: "
                    "77!",
                    "edtNumeroLote"},
        RefusalCase{"DestinationNeedsSignedDocuments",
                    [](LotChecksFixture& f) { f.signOrderA(db::Value(0)); }, false, "AS", 5,
                    DialogKind::Warning,
                    "Atenção! Não é permitido informar a Procedência AS pois a Ordem de Compra ",
                    nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zentro::schedule::testing
