#pragma once

#include <optional>
#include <string>
#include <vector>

#include "suite/demo/DemoContext.h"

namespace zentro::suite::demo {

// One pen: heads of one received group, allocated to a lot or still waiting.
struct DemoPen {
    Key id;
    Key category;
    int heads;
    std::string situation;
    std::optional<std::string> remark;
};

struct DemoOrder {
    Key id;
    int company;
    Key line;
    Key owner;
    Key farm;
    std::optional<Key> destination;
    bool traced;
    double day;  // planned slaughter day
    int headsBought;
    std::optional<double> arrival;  // first truck's arrival; none when not received yet
    std::vector<DemoPen> pens;
};

// What the day plan asks of one purchase order.
struct OrderRequest {
    int company;
    Key line;
    double day;
    bool receive;
    bool closeReception;
    bool slaughtered;
};

// Writes an order with its items and, when received, its receptions, permits, invoices,
// scale weighing and pens (all waiting for a lot).
DemoOrder writeOrder(DemoContext& c, const OrderRequest& request);

// How a lot of the day stands.
struct LotState {
    bool closed;       // the schedule was closed
    bool slaughtered;  // carcasses weighed, slaughter finished
    bool released;     // released for invoicing
};

struct DemoLot {
    Key id;
    int sequence;
    int number;
    bool whole;                 // the lot takes every pen of its order
    std::vector<DemoPen> pens;  // allocated to it
    double start = 0;           // slaughter start, when slaughtered
    double end = 0;
};

// Writes the lot of `order`, allocates its pens and, for a slaughtered lot, its carcass
// weighings and price rows. `clock` is the running slaughter time of its line.
void writeLot(DemoContext& c, const DemoOrder& order, DemoLot& lot, const LotState& state,
              double& clock);

}  // namespace zentro::suite::demo
