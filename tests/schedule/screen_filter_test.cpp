// Filters on every kind of column of the schedule's own query, and the filter's round
// trip on the screen: the button and the totals panel say when a filter applies.
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "framework/C_FiltroGlobal2.h"
#include "framework/FilterCondition.h"
#include "platform/db/Query.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/EscalaTotalsPanel.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

using framework::CriteriaRow;
using framework::TF_FiltroGlobal2;

// Three lots of company 1: two with owners of 100 and 50 heads, and a third with no heads whose
// OBSERVACOES holds comment-shaped marker text. A value equal to such text must match as data.
class ScreenFilter : public ScreenTest {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1, .forma = "E"});
        fagundes = lotOf("João Fagundes", 1, 100);
        // The apostrophe in the owner's name checks that the value is quoted inside the built
        // filter.
        davila = lotOf("Ana D'Ávila", 2, 50);
        marked = addLot(1, 10, 3);
        world.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = '/* Clausula ORDER BY */'"
            " WHERE ID_LOTE_ABATE = " +
            std::to_string(marked));
        showScreen();
    }

    // Creates an owner entity and an order of it. Adds one lot with `sequencia` in both places
    // that the fixture's addLot fills, then allocates `heads` of kBoi.
    long long lotOf(const std::string& owner, long long sequencia, long long heads) {
        OrderSpec order;
        order.owner = world.addEntity(owner);
        const long long lot = world.addLot({world.addOrder(order), sequencia, sequencia});
        world.allocate(lot, kBoi, heads);
        return lot;
    }

    // Runs Filter; `script` works the dialog while it is shown.
    void runFilter(const std::function<void(TF_FiltroGlobal2&)>& script) {
        // The dialog is modal, so click() blocks. The zero timer runs the script inside the
        // dialog's loop once it is open, and reject closes a dialog the script left open so
        // click() returns.
        QTimer::singleShot(0, screen.get(), [&] {
            // If no dialog is open, the script is skipped, and the test sees an unchanged grid.
            if (TF_FiltroGlobal2* dialog = screen->F_FiltroGlobal2()) {
                script(*dialog);
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            }
        });
        screen->B_Filtro()->click();
    }

    void filterWith(const std::vector<CriteriaRow>& rows) {
        runFilter([&](TF_FiltroGlobal2& dialog) {
            db::Query& table = dialog.Q_Criterio();
            // The dialog comes back with the previous filter's rows, so they are deleted first and
            // each case applies only its own row.
            while (!table.isEmpty()) {
                table.deleteRecord();
            }
            for (const auto& row : rows) {
                table.append();
                table.field("CONECTOR").setValue(row.conector);
                table.field("CAMPO").setValue(row.campo);
                table.field("OPERADOR").setValue(row.operador);
                table.field("VALOR1").setValue(row.valor1);
                table.field("VALOR2").setValue(row.valor2);
                table.post();
            }
            dialog.B_OK()->click();
        });
    }

    // Leaves the cursor past the last row. Sorting makes the comparison ignore the grid's order.
    std::vector<long long> shownLots() {
        std::vector<long long> lots;
        db::Query& table = screen->MainTable();
        for (table.first(); !table.eof(); table.next()) {
            lots.push_back(table.field("ID_LOTE_ABATE").asInteger());
        }
        std::sort(lots.begin(), lots.end());
        return lots;
    }

  public:  // the case table names the lots by member
    long long fagundes = 0;
    long long davila = 0;
    long long marked = 0;
};

// Each case replaces the criteria with one row and compares the lots shown. The member pointers
// are resolved on this fixture, so ids created in SetUp can sit in a fixed table.
TEST_F(ScreenFilter, EveryKindOfColumnFilters) {
    struct Case {
        const char* what;
        CriteriaRow row;
        std::vector<long long ScreenFilter::*> lots;
    };
    const Case cases[] = {
        {"computed text",
         {"E", "PECUARISTA", "CONTENDO", "Fagundes", ""},
         {&ScreenFilter::fagundes}},
        {"quote inside the value",
         {"E", "PECUARISTA", "IGUAL", "Ana D'Ávila", ""},
         {&ScreenFilter::davila}},
        {"number", {"E", "QUANTIDADE", "MAIOR", "60", ""}, {&ScreenFilter::fagundes}},
        {"computed number",
         {"E", "QUANTIDADE_PREVISTA", "IGUAL", "50", ""},
         {&ScreenFilter::davila}},
        {"list of numbers",
         {"E", "NUMERO_LOTE", "DENTRO", "1, 3", ""},
         {&ScreenFilter::fagundes, &ScreenFilter::marked}},
        {"date",
         {"E", "DATA", "IGUAL", "15/12/2026", ""},
         {&ScreenFilter::fagundes, &ScreenFilter::davila, &ScreenFilter::marked}},
        {"marker text as the value",
         {"E", "OBSERVACOES", "IGUAL", "/* Clausula ORDER BY */", ""},
         {&ScreenFilter::marked}},
        {"the other marker's text",
         {"E", "OBSERVACOES", "CONTENDO", "/* Clausula WHERE */", ""},
         {}},
    };
    // The cases run in order on the same screen, each applying its own filter over the previous
    // one.
    for (const auto& c : cases) {
        filterWith({c.row});
        std::vector<long long> wanted;
        for (auto lot : c.lots) {
            wanted.push_back(this->*lot);
        }
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(shownLots(), wanted) << c.what;
        EXPECT_TRUE(dialogs->shown().empty()) << c.what << ": a message was shown";
        EXPECT_TRUE(errors.texts.empty()) << c.what << ": " << errors.texts.front();
    }
}

TEST_F(ScreenFilter, TheScreenShowsAnActiveFilterAndTheTotalsCountTheWholeDay) {
    EXPECT_FALSE(screen->B_Filtro()->isChecked());
    EXPECT_TRUE(screen->Panel5()->filtroAtivo()->isHidden());

    filterWith({{"E", "PECUARISTA", "CONTENDO", "Fagundes", ""}});
    EXPECT_EQ(shownLots(), std::vector<long long>{fagundes});
    EXPECT_TRUE(screen->B_Filtro()->isChecked());
    EXPECT_FALSE(screen->Panel5()->filtroAtivo()->isHidden());
    EXPECT_EQ(screen->Panel5()->filtroAtivo()->text(), "Filtro ativo: os totais contam o dia todo");
    // 150 is 100 + 50, the heads of the whole day, while only one row is shown.
    EXPECT_EQ(screen->Panel5()->total()->text(), "150") << "the whole day, not the rows shown";

    screen->B_LocalizaClick();  // searching again keeps the filter
    EXPECT_EQ(shownLots(), std::vector<long long>{fagundes});

    std::vector<std::string> offered;
    // The dialog opens with the active criteria. Reading VALOR1 of each row and cancelling leaves
    // the filter in place.
    runFilter([&](TF_FiltroGlobal2& dialog) {
        db::Query& table = dialog.Q_Criterio();
        for (table.first(); !table.eof(); table.next()) {
            offered.push_back(table.field("VALOR1").asText());
        }
        dialog.B_Cancela()->click();
    });
    EXPECT_EQ(offered, std::vector<std::string>{"Fagundes"}) << "the rows come back";
    EXPECT_TRUE(screen->B_Filtro()->isChecked()) << "Cancel changes nothing";
    EXPECT_EQ(shownLots(), std::vector<long long>{fagundes});

    // An empty list deletes every row and presses OK.
    filterWith({});
    EXPECT_EQ(shownLots().size(), 3u) << "OK on an empty list removes the filter";
    EXPECT_FALSE(screen->B_Filtro()->isChecked());
    EXPECT_TRUE(screen->Panel5()->filtroAtivo()->isHidden());
}

}  // namespace
}  // namespace zentro::schedule::testing
