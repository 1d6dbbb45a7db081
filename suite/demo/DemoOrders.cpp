// Purchase orders and what arrives for them: trucks (receptions) with their permits,
// producer invoices, scale weighings and the pens the cattle wait in.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "suite/demo/DemoCatalog.h"
#include "suite/demo/DemoDocuments.h"
#include "suite/demo/DemoSchedule.h"

namespace zentro::suite::demo {
namespace {

// One category of an order with its head count. It becomes an order item, an invoice item and one
// or two pens.
struct Item {
    Key category;
    int heads;
};

// The id must name a line in c.plant.lines.
const DemoLine& lineOf(const DemoContext& c, Key id) {
    return *std::find_if(c.plant.lines.begin(), c.plant.lines.end(),
                         [id](const DemoLine& l) { return l.id == id; });
}

// Picks distinct categories that match the line's animal size, weighted by category.weight. It
// picks one with 50% chance, two with 35% and three with 15%. The count is capped at the number of
// candidates, so no candidates gives no items.
std::vector<Item> chooseItems(DemoContext& c, bool smallAnimals) {
    std::vector<const DemoCategory*> candidates;
    std::vector<double> weights;
    for (const auto& category : c.plant.categories) {
        if (category.smallAnimal == smallAnimals) {
            candidates.push_back(&category);
            weights.push_back(category.weight);
        }
    }
    const double roll = c.random.unit();
    int count = roll < 0.5 ? 1 : roll < 0.85 ? 2 : 3;
    count = std::min<int>(count, int(candidates.size()));
    std::vector<Item> items;
    while (int(items.size()) < count) {
        const std::size_t index = c.random.weighted(weights);
        weights[index] = 0;  // each category once
        const auto& category = *candidates[index];
        // OVINOS items get from 25 to 90 heads; all other categories get from 6 to 40.
        const bool sheep = category.description == "OVINOS";
        const int heads = sheep ? c.random.between(25, 90) : c.random.between(6, 40);
        items.push_back({category.id, heads});
    }
    return items;
}

// Companies that do not export to the EU leave a quarter of their orders with no destination.
// Traced orders of EU exporters draw from UE, HIL, MI and CHN. All other orders draw from MI, CHN
// and ARA, because the zero weights exclude the rest.
std::optional<Key> chooseDestination(DemoContext& c, const DemoCompany& company, bool traced) {
    if (!company.exportsToEu && c.random.chance(0.25)) {
        return std::nullopt;
    }
    const char* codes[] = {"UE", "HIL", "MI", "CHN", "ARA"};
    const double tracedWeights[] = {45, 15, 20, 20, 0};
    const double plainWeights[] = {0, 0, 60, 25, 15};
    const std::size_t index =
        c.random.weighted(traced && company.exportsToEu ? tracedWeights : plainWeights);
    return c.plant.destination(codes[index]).id;
}

class ReceptionWriter {
  public:
    ReceptionWriter(DemoContext& c, DemoOrder& order, const OrderRequest& request)
        : c_(c), order_(order), request_(request) {}

    // With two trucks, the items are dealt out alternately: items 0 and 2 ride the first truck and
    // item 1 the second, which arrives 40 minutes later. Two trucks need at least two items, so
    // neither truck is empty.
    void write(const std::vector<Item>& items, double arrival, Key farm) {
        const int trucks = items.size() >= 2 && c_.random.chance(0.25) ? 2 : 1;
        for (int truck = 0; truck < trucks; ++truck) {
            std::vector<Item> load;
            for (std::size_t i = truck; i < items.size(); i += trucks) {
                load.push_back(items[i]);
            }
            writeTruck(load, arrival + truck * at(0, 40), farm);
        }
    }

  private:
    // Writes the scale weighing and the signature first, since the reception row stores their
    // keys. The reception follows, and after it the permit, invoice and items that refer to it.
    void writeTruck(const std::vector<Item>& load, double arrival, Key farmId) {
        const auto& farm = c_.plant.farm(farmId);
        const auto& city = demoCities()[farm.city];
        const auto& owner = c_.plant.producer(order_.owner);
        int heads = 0;
        for (const auto& item : load) {
            heads += item.heads;
        }
        // Travel time assumes 55 km/h: 330 km takes 6 h, so boarding is 0.25 day before arrival.
        // The negotiated distance is cut down to tens (347 becomes 340), and freight is 7.5 per km
        // (347 km gives 2602.5).
        const int km = c_.random.between(40, 620);
        const double travelHours = km / 55.0;
        const Key reception = c_.keys.next("RECEBIMENTO_GADO", 4001);
        const Key weighing = writeScaleWeighing(arrival, heads);
        const std::optional<Key> signature = writeSignature(arrival);
        const std::string plate = makePlate(c_.random);
        // The issue date is the day before the arrival's calendar day. The closing columns are
        // filled only when the request closes the reception.
        c_.out.insert(
            "ZENTRO_PEC.RECEBIMENTO_GADO",
            {{"ID_RECEBIMENTO_GADO", reception},
             {"ID_ORDEM_COMPRA_GADO", order_.id},
             {"ID_PROPRIEDADE_RURAL", farmId},
             {"ID_ENTIDADE_PROPRIETARIO", order_.owner},
             {"ID_PESAGEM_GADO", weighing},
             {"ID_RECEBIMENTO_GADO_ASSINATURA", signature},
             {"NR_LOTE_PECUARISTA", c_.random.digits(3)},
             {"DATA_EMISSAO", std::floor(arrival) - 1},
             {"DATA_EMBARQUE", arrival - travelHours / 24},
             {"DATA_CHEGADA", arrival},
             {"CONFERENTE", c_.random.pick(std::span<const std::string>(c_.plant.checkers))},
             {"OBSERVACAO",
              c_.random.chance(0.1) ? Cell(c_.random.pick(demoReceptionRemarks())) : Cell()},
             {"MEIO_TRANSPORTE", "Rodoviário"},
             {"PECUARISTA_PRINCIPAL", 1},
             {"KM_RECEBIMENTO", km},
             {"KM_NEGOCIADO", km - km % 10},
             {"KM_NEGOCIADO_TERRA", c_.random.between(0, 60)},
             {"TEMPO_VIAGEM", std::round(travelHours * 10) / 10},
             {"PLACA_CAMINHAO", plate},
             {"UF_PLACA", city.uf},
             {"VALOR_FRETE", std::round(km * 7.5 * 100) / 100},
             {"CABECAS_NEGOCIADA", heads},
             {"USUARIO_FECHAMENTO", request_.closeReception ? Cell(c_.plant.user) : Cell()},
             {"DATA_FECHAMENTO", request_.closeReception ? Cell(arrival + at(2)) : Cell()}});
        // The permit and the invoice cover only this truck's heads and load, not the whole order.
        writePermit(reception, arrival, heads, city.uf);
        writeInvoice(arrival, load, owner.document);
        for (const auto& item : load) {
            writeItem(reception, item, arrival);
        }
    }

    // Net weight is 430 to 520 kg per head, so 20 heads at 475 kg give 9500 kg. Gross is tare plus
    // net, and both gross and net are rounded to whole kilos.
    Key writeScaleWeighing(double arrival, int heads) {
        const Key id = c_.keys.next("PESAGEM_GADO", 6001);
        const double tare = c_.random.between(14500, 17800);
        const double net = heads * c_.random.real(430, 520);
        c_.out.insert("ZENTRO_PEC.PESAGEM_GADO", {{"ID_PESAGEM_GADO", id},
                                                  {"CODIGO_EMPRESA", order_.company},
                                                  {"DATA_PESAGEM", arrival + at(0, 15)},
                                                  {"PLACA_CAMINHAO", makePlate(c_.random)},
                                                  {"PESO_BRUTO", std::round(tare + net)},
                                                  {"TARA", tare},
                                                  {"PESO_LIQUIDO", std::round(net)}});
        return id;
    }

    // Orders going where signed documents are required always have them accepted;
    // the others mostly do, some were refused and some never checked.
    std::optional<Key> writeSignature(double arrival) {
        // Documents are required only for orders bound for the CHN destination.
        const bool required =
            order_.destination && c_.plant.destination("CHN").id == *order_.destination;
        // Without that requirement, a roll of 0.88 or more (12%) writes no signature row, a roll
        // from 0.80 up to 0.88 (8%) writes a refusal, and the remaining 80% are accepted.
        const double roll = c_.random.unit();
        if (!required && roll >= 0.88) {
            return std::nullopt;
        }
        const bool accepted = required || roll < 0.80;
        const Key id = c_.keys.next("RECEBIMENTO_GADO_ASSINATURA", 1);
        c_.out.insert("ZENTRO_PEC.RECEBIMENTO_GADO_ASSINATURA",
                      {{"ID_RECEBIMENTO_GADO_ASSINATURA", id},
                       {"DOCUMENTACAO_ACEITA", accepted ? 1 : 0},
                       {"DATA_CONFERENCIA", arrival + at(1)},
                       {"USUARIO_CONFERENCIA", c_.plant.user}});
        return id;
    }

    // Writes one permit per truck, with a series letter from A to E, issued the day before the
    // arrival's calendar day. Traced orders add a DIA row tied to that permit, marked disqualified
    // 3% of the time.
    void writePermit(Key reception, double arrival, int heads, std::string_view uf) {
        const Key permit = c_.keys.next("GTA", 1);
        const char series = static_cast<char>('A' + c_.random.between(0, 4));
        c_.out.insert("ZENTRO_PEC.GTA", {{"ID_GTA", permit},
                                         {"ID_RECEBIMENTO_GADO", reception},
                                         {"NUMERO_GTA", c_.random.digits(6)},
                                         {"SERIE", std::string(1, series)},
                                         {"UF", uf},
                                         {"DATA_EMISSAO", std::floor(arrival) - 1},
                                         {"QUANTIDADE", heads}});
        if (order_.traced) {
            c_.out.insert("ZENTRO_PEC.DIA", {{"ID_DIA", c_.keys.next("DIA", 1)},
                                             {"ID_GTA", permit},
                                             {"NUMERO_DIA", c_.random.digits(9)},
                                             {"DESCLASSIFICADO", c_.random.chance(0.03) ? 1 : 0}});
        }
    }

    // The unit value prices a whole carcass by the arroba: a 135 kg half gives 270 / 15 = 18
    // arrobas, which at 300 is a unit of 5400, rounded to cents. The invoice total sums unit times
    // heads and is rounded only at the end.
    void writeInvoice(double arrival, const std::vector<Item>& load, const std::string& issuer) {
        const Key invoice = c_.keys.next("NOTA_FISCAL_PRODUTOR", 1);
        const int number = c_.random.between(1000, 99999);
        // The issue date is the day before the arrival's calendar day; its year and month go into
        // the access key.
        const auto issued = db::DateTime::fromSerial(std::floor(arrival) - 1);
        double total = 0;
        // These pointers point into load, which outlives every use of them in this method.
        std::vector<std::pair<const Item*, double>> values;
        for (const auto& item : load) {
            const auto& category = c_.plant.category(item.category);
            const double unit =
                std::round(category.halfCarcassKg * 2 / 15 * category.arrobaPrice * 100) / 100;
            values.emplace_back(&item, unit);
            total += unit * item.heads;
        }
        // The access key takes the producer's document as issuer, series 890 and the invoice
        // number drawn above.
        c_.out.insert("ZENTRO_PEC.NOTA_FISCAL_PRODUTOR",
                      {{"ID_NOTA_FISCAL_PRODUTOR", invoice},
                       {"ID_ORDEM_COMPRA_GADO", order_.id},
                       {"CHAVE_ACESSO",
                        makeAccessKey(c_.random, issuer, issued.year, issued.month, 890, number)},
                       {"NUMERO_NOTA_FISCAL_PRODUTOR", std::to_string(number)},
                       {"SERIE", "890"},
                       {"DATA_EMISSAO", std::floor(arrival) - 1},
                       {"VALOR_TOTAL", std::round(total * 100) / 100}});
        for (const auto& [item, unit] : values) {
            c_.out.insert("ZENTRO_PEC.ITEM_NOTA_FISCAL_PRODUTOR",
                          {{"ID_ITEM_NOTA_FISCAL_PRODUTOR", c_.keys.next("ITEM_NOTA_FISCAL", 1)},
                           {"ID_NOTA_FISCAL_PRODUTOR", invoice},
                           {"ID_ESPECIE_GADO", item->category},
                           {"QUANTIDADE", item->heads},
                           {"VALOR_UNITARIO", unit},
                           {"VALOR_TOTAL", std::round(unit * item->heads * 100) / 100}});
        }
    }

    // Writes the received item and then its pens. All pens of an item share one situation: "R" 3%
    // of the time, otherwise "N".
    void writeItem(Key reception, const Item& item, double arrival) {
        const Key id = c_.keys.next("ITEM_RECEBIMENTO_GADO", 20001);
        c_.out.insert("ZENTRO_PEC.ITEM_RECEBIMENTO_GADO", {{"ID_ITEM_RECEBIMENTO_GADO", id},
                                                           {"ID_RECEBIMENTO_GADO", reception},
                                                           {"ID_ESPECIE_GADO", item.category},
                                                           {"QUANTIDADE", item.heads},
                                                           {"ID_RACA", std::nullopt}});
        // A pen holds up to 30 head of cattle; larger groups take two.
        const int pens = item.heads > 30 ? 2 : 1;
        const std::string situation = c_.random.chance(0.03) ? "R" : "N";
        int left = item.heads;
        // With two pens, the first takes half the heads rounded down and the last takes the rest:
        // 45 heads become 22 and 23.
        for (int p = 0; p < pens; ++p) {
            const int heads = p + 1 == pens ? left : item.heads / 2;
            left -= heads;
            writePen(id, item.category, heads, situation, arrival);
        }
    }

    // Each pen starts with no lot; LotWriter later sets its ID_LOTE_ABATE. The pen is also
    // appended to order_.pens, the list the day writer cuts into lots.
    void writePen(Key item, Key category, int heads, const std::string& situation, double arrival) {
        const Key id = c_.keys.next("LOTE_ABATE_CURRAL", 30001);
        // The pens of one slaughter day of a plant are numbered 1, 2, ... so no two
        // lots of a schedule show the same pen.
        int& counter = c_.penNumbers[{order_.company, long(order_.day)}];
        // Example: the seventh pen of the day becomes "07"; past 99 the number grows to three
        // digits.
        ++counter;
        char number[16];  // room for any int, so the compiler sees no truncation
        std::snprintf(number, sizeof number, "%02d", counter);
        std::optional<std::string> remark;
        if (c_.random.chance(0.15)) {
            remark = std::string(c_.random.pick(demoPenRemarks()));
        }
        c_.out.insert("ZENTRO_PEC.LOTE_ABATE_CURRAL", {{"ID_LOTE_ABATE_CURRAL", id},
                                                       {"ID_LOTE_ABATE", std::nullopt},
                                                       {"ID_ITEM_RECEBIMENTO_GADO", item},
                                                       {"ID_ORDEM_COMPRA_GADO", order_.id},
                                                       {"NUMERO_CURRAL", std::string(number)},
                                                       {"QUANTIDADE", heads},
                                                       {"QUANTIDADE_MORTO", 0},
                                                       {"QUANTIDADE_REJEITADO", 0},
                                                       {"QUANTIDADE_EMERGENCIA", 0},
                                                       {"OBSERVACAO", remark},
                                                       {"SITUACAO", situation},
                                                       {"RASTREADO", order_.traced ? 1 : 0}});
        order_.pens.push_back({id, category, heads, situation, remark});
    }

    DemoContext& c_;
    DemoOrder& order_;
    const OrderRequest& request_;
};

}  // namespace

// Writes an order with its items and, when the request says the cattle arrived, its receptions.
// The returned order carries the pens and the arrival that the lot writers use. Owner and farm are
// drawn at random from the plant's producers.
DemoOrder writeOrder(DemoContext& c, const OrderRequest& request) {
    const auto& company = c.plant.company(request.company);
    const auto& line = lineOf(c, request.line);
    const auto& owner = c.random.pick(std::span<const DemoProducer>(c.plant.producers));
    DemoOrder order{c.keys.next("ORDEM_COMPRA_GADO", 5001),
                    request.company,
                    request.line,
                    owner.id,
                    c.random.pick(std::span<const Key>(owner.farms)),
                    std::nullopt,
                    false,
                    request.day,
                    0,
                    std::nullopt,
                    {}};
    // Only lines that are not for small animals can be traced: 30% of orders for EU exporters and
    // 10% otherwise. The destination then depends on that tracing.
    order.traced = !line.smallAnimals && c.random.chance(company.exportsToEu ? 0.3 : 0.1);
    order.destination = chooseDestination(c, company, order.traced);
    const auto items = chooseItems(c, line.smallAnimals);
    for (const auto& item : items) {
        order.headsBought += item.heads;
    }
    // Sometimes the cattle came from another farm of the same owner.
    std::optional<Key> receptionFarm;
    // Needs an owner with two or more farms. The first farm is chosen, unless the order's farm is
    // the first one, in which case the last is chosen.
    if (owner.farms.size() > 1 && c.random.chance(0.15)) {
        receptionFarm =
            owner.farms.front() == order.farm ? owner.farms.back() : owner.farms.front();
    }
    // Carcass weight counts two halves per head: 20 heads at 135 kg per half give 5400 kg.
    double carcassKg = 0;
    for (const auto& item : items) {
        carcassKg += item.heads * 2 * c.plant.category(item.category).halfCarcassKg;
    }
    const bool received = request.receive;
    c.out.insert(
        "ZENTRO_PEC.ORDEM_COMPRA_GADO",
        {{"ID_ORDEM_COMPRA_GADO", order.id},
         {"CODIGO_EMPRESA", order.company},
         {"ID_LINHA_PRODUCAO", order.line},
         {"ID_ENTIDADE_ACESSOR", c.random.chance(0.9)
                                     ? Cell(c.random.pick(std::span<const Key>(c.plant.agents)))
                                     : Cell()},
         {"ID_ENTIDADE_PROPRIETARIO", order.owner},
         {"ID_PROPRIEDADE_RURAL", order.farm},
         {"ID_PROPRIEDADE_RURAL_RECEB", receptionFarm},
         {"ID_DESTINO_ABATE", order.destination},
         {"SITUACAO", request.slaughtered ? "F"
                      : received          ? "R"
                                          : "A"},
         {"RASTREADO", order.traced ? 1 : 0},
         {"OBSERVACAO_RECEBIMENTO",
          received && c.random.chance(0.2) ? Cell(c.random.pick(demoReceptionRemarks())) : Cell()},
         {"DATA_ABATE", order.day},
         {"PESO_MORTO", std::round(carcassKg * 10) / 10},
         {"PRIORIDADE_SOLICITACAO", company.usesMonitoring ? Cell(c.random.between(1, 3)) : Cell()},
         {"NUMERO_MONITORAMENTO_TAC", std::nullopt},
         {"ID_ORDEM_COMPRA_INTEGRACAO", order.line == 101 ? Cell(880000 + order.id) : Cell()}});
    // Writes one item row per chosen category, at that category's arroba price.
    for (const auto& item : items) {
        const auto& category = c.plant.category(item.category);
        c.out.insert("ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO",
                     {{"ID_ITEM_ORDEM_COMPRA_GADO", c.keys.next("ITEM_ORDEM_COMPRA_GADO", 1)},
                      {"ID_ORDEM_COMPRA_GADO", order.id},
                      {"ID_ESPECIE_GADO", item.category},
                      {"QUANTIDADE", item.heads},
                      {"VALOR_ARROBA", category.arrobaPrice}});
    }
    // With 85% chance, the arrival is on the day before, at an hour drawn from 6 to 22. Otherwise
    // it is on the slaughter day itself, at an hour drawn from 0 to 4.
    if (received) {
        // Most trucks arrive the afternoon or evening before; some in the small hours.
        const bool dayBefore = c.random.chance(0.85);
        const int hour = dayBefore ? c.random.between(6, 22) : c.random.between(0, 4);
        const int minute = c.random.between(0, 59);
        const double arrival = (dayBefore ? order.day - 1 : order.day) + at(hour, minute);
        order.arrival = arrival;
        // The trucks come from the reception farm when one was chosen, and from the order's farm
        // otherwise.
        ReceptionWriter(c, order, request)
            .write(items, arrival, receptionFarm.value_or(order.farm));
    }
    // headsBought counts every item even when no reception is written, so orders not yet received
    // still report heads to the day totals.
    return order;
}

}  // namespace zentro::suite::demo
