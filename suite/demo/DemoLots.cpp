// A slaughter lot: its row, the pens allocated to it and, once slaughtered, its carcass
// weighings and price rows.
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "suite/demo/DemoSchedule.h"

namespace zentro::suite::demo {
namespace {

// A plant's slaughter day: when the first lot may start and how fast heads are processed.
struct Schedule {
    double startHour;  // fraction of a day
    double headsPerHour;
};

Schedule scheduleOf(int company) {
    // Company 1 starts at hour 6 and processes 110 heads per hour; every other company starts at
    // 5:30 and processes 80.
    return company == 1 ? Schedule{at(6), 110} : Schedule{at(5, 30), 80};
}

// Joins the distinct pen remarks, in first-seen order, separated by ", ". When there are no
// remarks it returns nullopt, so the column stays empty.
std::optional<std::string> joinedRemarks(const std::vector<DemoPen>& pens) {
    std::set<std::string> seen;
    std::string text;
    for (const auto& pen : pens) {
        if (pen.remark && seen.insert(*pen.remark).second) {
            text += (text.empty() ? "" : ", ") + *pen.remark;
        }
    }
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

class LotWriter {
  public:
    LotWriter(DemoContext& c, const DemoOrder& order, DemoLot& lot, const LotState& state)
        : c_(c), order_(order), lot_(lot), state_(state) {}

    // clock is shared by all the lots the caller writes in turn for one schedule. Each lot starts
    // where the previous one ended, but never before the day's start hour, and moves clock on by
    // its own duration. Example: 55 heads at 110 per hour take 0.5 h, so end = start + 0.5 / 24
    // day.
    void write(double& clock) {
        int heads = 0;
        for (const auto& pen : lot_.pens) {
            heads += pen.heads;
        }
        const Schedule schedule = scheduleOf(order_.company);
        if (clock < order_.day + schedule.startHour) {
            clock = order_.day + schedule.startHour;
        }
        lot_.start = clock;
        lot_.end = clock + heads / schedule.headsPerHour / 24;
        clock = lot_.end;
        writeRow();
        // Links each pen row, which was written with no lot, to this lot.
        for (const auto& pen : lot_.pens) {
            c_.out.execute(
                "UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = ?1"
                " WHERE ID_LOTE_ABATE_CURRAL = ?2",
                {lot_.id, pen.id});
        }
        // Lots with no heads get no weighings, which also keeps the per-head time step from
        // dividing by zero.
        if (state_.slaughtered && heads > 0) {
            writeWeighings();
        }
    }

  private:
    void writeRow() {
        // The start, end, closing-out, chamber and boning columns are filled only for slaughtered
        // lots that have pens.
        const bool done = state_.slaughtered && !lot_.pens.empty();
        // The closing time falls on the day before slaughter, at hour 17 plus a drawn minute.
        const double closedAt = order_.day - 1 + at(17, c_.random.between(0, 59));
        const int chamber = c_.random.between(1, 8);
        c_.out.insert(
            "ZENTRO_PEC.LOTE_ABATE",
            {{"ID_LOTE_ABATE", lot_.id},
             {"DATA", order_.day},
             {"ID_ORDEM_COMPRA_GADO", order_.id},
             {"SEQUENCIA", lot_.sequence},
             {"NUMERO_LOTE", lot_.number},
             {"SITUACAO_LOTE", lot_.pens.empty() ? std::string("C") : lot_.pens.front().situation},
             {"DATA_INICIO", done ? Cell(lot_.start) : Cell()},
             {"DATA_FIM", done ? Cell(lot_.end) : Cell()},
             {"OBSERVACOES", joinedRemarks(lot_.pens)},
             {"RASTREADO", order_.traced ? 1 : 0},
             {"ID_DESTINO_ABATE", order_.destination},
             {"EMERGENCIA", c_.random.chance(0.02) ? 1 : 0},
             {"INTEGRAL", lot_.whole ? 1 : 0},
             {"HABILITADO_UE", c_.plant.company(order_.company).exportsToEu ? 1 : 0},
             {"QTDE_GRAXA_BOI", std::nullopt},
             {"QTDE_GRAXA_VACA", std::nullopt},
             {"USUARIO_FECHAMENTO", state_.closed ? Cell(c_.plant.user) : Cell()},
             {"DATA_FECHAMENTO", state_.closed ? Cell(closedAt) : Cell()},
             {"DATA_ENCERRAMENTO", done ? Cell(lot_.end + at(1)) : Cell()},
             {"USUARIO_ENCERRAMENTO", done ? Cell(c_.plant.user) : Cell()},
             {"DATA_LIBERACAO_FAT", done && state_.released ? Cell(lot_.end + 1) : Cell()},
             {"CAMARA_RESFRIAMENTO", done ? Cell("Câmara 0" + std::to_string(chamber)) : Cell()},
             {"DIF", std::nullopt},
             {"DIA_PROVAVEL_DESOSSA", done ? Cell(order_.day + 1) : Cell()},
             {"ID_LOTE_ABATE_INTEGRA", std::nullopt}});
    }

    // One weighing per head, spread evenly over the lot's slaughter time.
    void writeWeighings() {
        struct Totals {
            int heads = 0;
            double kilos = 0;
        };
        std::map<Key, Totals> byCategory;
        int heads = 0;
        for (const auto& pen : lot_.pens) {
            heads += pen.heads;
        }
        // Example: a lot lasting 0.02 day with 40 heads gets one weighing every 0.0005 day.
        const double step = (lot_.end - lot_.start) / heads;
        int index = 0;
        for (const auto& pen : lot_.pens) {
            const auto& category = c_.plant.category(pen.category);
            for (int h = 0; h < pen.heads; ++h, ++index) {
                // Each half is the category's half-carcass weight varied by up to 10% either way,
                // rounded to 0.1 kg.
                const double left =
                    std::round(category.halfCarcassKg * c_.random.real(0.9, 1.1) * 10) / 10;
                const double right =
                    std::round(category.halfCarcassKg * c_.random.real(0.9, 1.1) * 10) / 10;
                // Carcass numbers are kept in the shared context per production line and slaughter
                // day. Lots and orders of the same line and day therefore continue one sequence.
                const int carcass = ++c_.carcassNumbers[{order_.line, long(order_.day)}];
                c_.out.insert("ZENTRO_PEC.CARCACA_PESAGEM",
                              {{"ID_CARCACA_PESAGEM", c_.keys.next("CARCACA_PESAGEM", 200001)},
                               {"ID_LOTE_ABATE", lot_.id},
                               {"ID_ESPECIE_GADO", pen.category},
                               {"ID_CLASSIFICACAO_PESAGEM", c_.random.between(1, 4)},
                               {"CARCACA1", carcass},
                               {"CARCACA2", carcass},
                               {"PESO1", left},
                               {"PESO2", right},
                               {"TARA", 1.5},
                               {"ORIGEM", "BALANCA"},
                               {"MODIFICADO", 0},
                               {"NOME_TERMINAL", "BALANCA-" + std::to_string(order_.line)},
                               {"DATA_PESAGEM", lot_.start + step * index}});
                // The totals for each category feed one price row.
                auto& totals = byCategory[pen.category];
                totals.heads += 1;
                totals.kilos += left + right;
            }
        }
        for (const auto& [category, totals] : byCategory) {
            const double price = c_.plant.category(category).arrobaPrice;
            const double kilos = std::round(totals.kilos * 10) / 10;
            // VALOR_TOTAL divides kilos by 15 to get arrobas: 3000 kg gives 200 arrobas, which at
            // a price of 300 is 60000.
            c_.out.insert("ZENTRO_PEC.LOTE_ABATE_PRECO",
                          {{"ID_LOTE_ABATE_PRECO", c_.keys.next("LOTE_ABATE_PRECO", 1)},
                           {"ID_LOTE_ABATE", lot_.id},
                           {"ID_ESPECIE_GADO", category},
                           {"QUANTIDADE", totals.heads},
                           {"PESO_MORTO", kilos},
                           {"VALOR_ARROBA", price},
                           {"VALOR_TOTAL", std::round(kilos / 15 * price * 100) / 100}});
        }
    }

    // The order, lot and state are held by reference, so they must outlive the writer; start and
    // end are written back into the lot.
    DemoContext& c_;
    const DemoOrder& order_;
    DemoLot& lot_;
    const LotState& state_;
};

}  // namespace

// The clock carries over from one call to the next, which lines the lots of one schedule up one
// after another.
void writeLot(DemoContext& c, const DemoOrder& order, DemoLot& lot, const LotState& state,
              double& clock) {
    LotWriter(c, order, lot, state).write(clock);
}

}  // namespace zentro::suite::demo
