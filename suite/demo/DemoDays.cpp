// The days around today: how many lots each holds, how they spread over the schedules
// of the two plants, and what the past days carry (closing, slaughter, settlements,
// export); then the monitoring requests and the monthly forecast.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "suite/demo/DemoSchedule.h"

namespace zentro::suite::demo {
namespace {

struct DayPlan {
    int offset;
    int minLots;
    int maxLots;
    double receivedShare;  // orders whose cattle already arrived
    bool past;             // closed (where the plant closes schedules) and slaughtered
    int waitingOrders;     // received orders with no lot yet
};

// Today is the busy day; today-2 and today+2 have no slaughter.
constexpr DayPlan kPlan[] = {
    {-3, 12, 25, 1.0, true, 0},   {-2, 0, 0, 1.0, false, 0}, {-1, 8, 25, 1.0, true, 0},
    {0, 95, 105, 0.97, false, 4}, {1, 5, 20, 0.9, false, 2}, {2, 0, 0, 1.0, false, 0},
    {3, 5, 15, 0.5, false, 0},
};

// One day's schedule as the screen lists it: a line of company 1 ("L"), or every line
// of company 2 ("E"), numbered in one sequence.
struct ScheduleUnit {
    int company;
    std::vector<Key> lines;
    std::vector<double> lineWeights;
};

const ScheduleUnit kUnits[] = {
    {1, {101}, {1.0}},
    {1, {102}, {1.0}},
    {2, {201, 202}, {0.85, 0.15}},
};
constexpr double kUnitWeights[] = {0.35, 0.25, 0.40};

struct DayTotals {
    std::map<int, int> headsByCompany;
    std::map<int, int> lotsByCompany;
};

class DayWriter {
  public:
    DayWriter(DemoContext& c, const DayPlan& plan)
        : c_(c), plan_(plan), day_(c.today + plan.offset) {}

    DayTotals write() {
        std::vector<int> lotsPerUnit(std::size(kUnits), 0);
        const int lots = c_.random.between(plan_.minLots, plan_.maxLots);
        for (int i = 0; i < lots; ++i) {
            ++lotsPerUnit[c_.random.weighted(kUnitWeights)];
        }
        for (std::size_t u = 0; u < std::size(kUnits); ++u) {
            writeUnit(kUnits[u], lotsPerUnit[u]);
        }
        for (int i = 0; i < plan_.waitingOrders; ++i) {
            writeWaitingOrder(kUnits[i % std::size(kUnits)], i == 0);
        }
        if (plan_.past && totals_.lotsByCompany.count(1)) {
            writeExport(1);
        }
        return totals_;
    }

    const std::vector<DemoOrder>& monitoredOrders() const { return monitored_; }

  private:
    OrderRequest requestFor(const ScheduleUnit& unit) {
        const Key line = unit.lines[c_.random.weighted(unit.lineWeights)];
        const bool receive = c_.random.chance(plan_.receivedShare);
        // Receptions of the coming days may still be open at the gate.
        const bool close = plan_.offset <= 0 || c_.random.chance(0.7 / plan_.offset);
        return {unit.company, line, day_, receive, close, plan_.past};
    }

    void writeUnit(const ScheduleUnit& unit, int lots) {
        const auto& company = c_.plant.company(unit.company);
        int sequence = 0;
        int number = 0;
        double clock = 0;
        while (sequence < lots) {
            DemoOrder order = writeOrder(c_, requestFor(unit));
            totals_.headsByCompany[unit.company] += order.headsBought;
            const bool split =
                order.pens.size() >= 2 && lots - sequence >= 2 && c_.random.chance(0.15);
            // Lots of one order share its number and stand side by side.
            ++number;
            std::vector<DemoLot> orderLots;
            if (split) {
                const std::size_t half = (order.pens.size() + 1) / 2;
                orderLots.push_back(lotOf(order, 0, half, ++sequence, number, false));
                orderLots.push_back(
                    lotOf(order, half, order.pens.size(), ++sequence, number, false));
            } else {
                std::size_t allocated = order.pens.size();
                // Now and then the planner has not taken every pen of today's order yet.
                if (plan_.offset == 0 && allocated >= 2 && c_.random.chance(0.06)) {
                    --allocated;
                }
                orderLots.push_back(
                    lotOf(order, 0, allocated, ++sequence, number, allocated == order.pens.size()));
            }
            const bool released = plan_.past && plan_.offset <= -3 && c_.random.chance(0.5);
            const LotState state{plan_.past && company.closesSchedules, plan_.past, released};
            for (auto& lot : orderLots) {
                writeLot(c_, order, lot, state, clock);
                totals_.lotsByCompany[unit.company] += 1;
            }
            if (released && c_.random.chance(0.8)) {
                writeSettlement(order, orderLots);
            }
            if (company.usesMonitoring && std::abs(plan_.offset) <= 1) {
                monitored_.push_back(order);
            }
        }
    }

    DemoLot lotOf(const DemoOrder& order, std::size_t from, std::size_t to, int sequence,
                  int number, bool whole) {
        DemoLot lot{c_.keys.next("LOTE_ABATE", 10001), sequence, number, whole, {}};
        lot.pens.assign(order.pens.begin() + from, order.pens.begin() + to);
        return lot;
    }

    // Cattle in the pens with no lot yet: what the planner allocates in the lot window.
    void writeWaitingOrder(const ScheduleUnit& unit, bool receptionStillOpen) {
        OrderRequest request = requestFor(unit);
        request.receive = true;
        request.closeReception = !receptionStillOpen;
        const DemoOrder order = writeOrder(c_, request);
        totals_.headsByCompany[unit.company] += order.headsBought;
    }

    void writeSettlement(const DemoOrder& order, const std::vector<DemoLot>& lots) {
        const Key settlement = c_.keys.next("ACERTO", 1);
        c_.out.insert("ZENTRO_PEC.ACERTO", {{"ID_ACERTO", settlement},
                                            {"ID_ORDEM_COMPRA_GADO", order.id},
                                            {"ENCERRADO", 1},
                                            {"CANCELADO", 0},
                                            {"DATA_ACERTO", day_ + 2}});
        for (const auto& lot : lots) {
            c_.out.insert("ZENTRO_PEC.ACERTO_LOTE",
                          {{"ID_ACERTO_LOTE", c_.keys.next("ACERTO_LOTE", 1)},
                           {"ID_ACERTO", settlement},
                           {"ID_LOTE_ABATE", lot.id}});
        }
    }

    void writeExport(int company) {
        if (plan_.offset > -3) {
            return;  // only the oldest day went to the meat institute already
        }
        c_.out.insert("INAC.HISTORICO_EXPORTACAO_ESCALA",
                      {{"ID_HISTORICO_EXPORTACAO_ESCALA", c_.keys.next("HISTORICO_EXPORTACAO", 1)},
                       {"DATA_ABATE", day_},
                       {"CODIGO_EMPRESA", company},
                       {"DATA_EXPORTACAO", day_ - 1 + at(18, 5)},
                       {"USUARIO", c_.plant.user},
                       {"QUANTIDADE_LOTES", totals_.lotsByCompany[company]}});
    }

    DemoContext& c_;
    const DayPlan& plan_;
    double day_;
    DayTotals totals_;
    std::vector<DemoOrder> monitored_;
};

struct Verdict {
    int situation;
    const char* message;
};

// Monitoring requests of the orders around today: most answered and released, some in
// alert or blocked, some still open or lacking data; a few farms asked about twice.
void writeMonitoring(DemoContext& c, const std::vector<DemoOrder>& orders) {
    const Verdict verdicts[] = {
        {1, "Propriedade sem sobreposição com áreas embargadas ou protegidas."},
        {2, "Alerta: desmatamento recente detectado no entorno da propriedade."},
        {3, "Bloqueado: sobreposição com Terra Indígena."},
    };
    const double verdictWeights[] = {85, 10, 5};
    for (const auto& order : orders) {
        const auto& farm = c.plant.farm(order.farm);
        if (!farm.car || !c.random.chance(0.65)) {
            continue;
        }
        const int requests = c.random.chance(0.1) ? 2 : 1;
        std::string tac;
        for (int r = 0; r < requests; ++r) {
            const bool latest = r + 1 == requests;
            const double roll = c.random.unit();
            // Older requests were all answered; the latest may still be under way.
            const int requestState = !latest || roll < 0.8 ? 2
                                     : roll < 0.9          ? c.random.between(0, 1)
                                                           : 3;
            const double asked = order.day - 2 + r * 0.5 + at(c.random.between(7, 17));
            const Verdict& verdict = verdicts[c.random.weighted(verdictWeights)];
            const bool answered = requestState == 2;
            const std::string monitoring = c.random.digits(7);
            c.out.insert(
                "ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO",
                {{"ID_ORDEM_COMPRA_MONITORAMENTO", c.keys.next("MONITORAMENTO", 1)},
                 {"ID_ORDEM_COMPRA_GADO", order.id},
                 {"ID_PROPRIEDADE_RURAL", order.farm},
                 {"ID_SOLICITACAO", c.random.digits(6)},
                 {"DATA_SOLICITACAO", asked},
                 {"DATA_CONCLUSAO", answered ? Cell(asked + at(3)) : Cell()},
                 {"SITUACAO_SOLICITACAO", requestState},
                 {"ID_MONITORAMENTO", answered ? Cell(monitoring) : Cell()},
                 {"USUARIO_SOLICITACAO", c.plant.user},
                 {"SITUACAO_MONITORAMENTO", answered ? verdict.situation : 0},
                 {"MENSAGEM", answered ? Cell(verdict.message)
                              : requestState == 3
                                  ? Cell("Dados insuficientes: CAR não localizado na base.")
                                  : Cell("Solicitação recebida.")}});
            if (answered) {
                tac = monitoring;
            }
        }
        if (!tac.empty()) {
            c.out.execute(
                "UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET NUMERO_MONITORAMENTO_TAC = ?1"
                " WHERE ID_ORDEM_COMPRA_GADO = ?2",
                {tac, order.id});
        }
    }
}

// The head company's monthly forecast, with each plant's expected heads per day; the
// days whose schedule is closed are marked "F".
void writeForecast(DemoContext& c, const std::map<int, DayTotals>& days) {
    std::map<long, Key> forecasts;  // first day of month -> forecast
    for (const auto& [offset, totals] : days) {
        const auto date = db::DateTime::fromSerial(c.today + offset);
        const long month = long(db::DateTime::date(date.year, date.month, 1).toSerial());
        if (!forecasts.count(month)) {
            forecasts[month] = c.keys.next("PREVISAO_ESCALA_ABATE", 1);
            c.out.insert("ZENTRO_FIN.PREVISAO_ESCALA_ABATE",
                         {{"ID_PREVISAO_ESCALA_ABATE", forecasts[month]},
                          {"CODIGO_EMPRESA", 1},
                          {"PERIODO", double(month)}});
        }
        const bool past = std::any_of(std::begin(kPlan), std::end(kPlan), [&](const DayPlan& p) {
            return p.offset == offset && p.past;
        });
        for (const auto& company : c.plant.companies) {
            const auto heads = totals.headsByCompany.find(company.code);
            const auto lots = totals.lotsByCompany.find(company.code);
            const bool closed =
                past && company.closesSchedules && lots != totals.lotsByCompany.end();
            c.out.insert(
                "ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA",
                {{"ID_PREVISAO_ESCALA_EMPRESA", c.keys.next("PREVISAO_ESCALA_EMPRESA", 1)},
                 {"ID_PREVISAO_ESCALA_ABATE", forecasts[month]},
                 {"CODIGO_EMPRESA_FILIAL", company.code},
                 {"DATA", c.today + offset},
                 {"QUANTIDADE_PREVISTA", heads == totals.headsByCompany.end() ? 0 : heads->second},
                 {"SITUACAO", closed ? "F" : "A"}});
        }
    }
}

}  // namespace

void writeScheduleDays(DemoContext& c) {
    std::map<int, DayTotals> days;
    std::vector<DemoOrder> monitored;
    for (const auto& plan : kPlan) {
        DayWriter writer(c, plan);
        days[plan.offset] = writer.write();
        const auto& orders = writer.monitoredOrders();
        monitored.insert(monitored.end(), orders.begin(), orders.end());
    }
    writeMonitoring(c, monitored);
    writeForecast(c, days);
}

}  // namespace zentro::suite::demo
