#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScheduleWorld.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/LoteDetalhePens.h"

namespace zentro::schedule::testing {

// One free pen of a purchase order: its reception's owner and farm, its situation,
// traceability and whether the reception is closed.
struct PenSpec {
    long long order = 0;
    long long owner = 0;
    long long farm = 0;
    std::optional<std::string> situacao{};
    long long rastreado = 0;
    bool closed = true;
    long long especie = kBoi;
    long long heads = 10;
    std::optional<std::string> observacao{};
};

// Company 1 (line 10) with its parameters; producers Ana and Bia with farms Alfa and
// Beta; order A of Ana (dead weight 3000 kg for 20 heads at 300 per arroba) with one lot
// of the slaughter day that has no pen and no number yet; destination 1 "UE". The lot row
// is the schedule's main query, in edit, and the pens work on it.
class LotDetailFixture : public ::testing::Test {
  public:
    long long addPen(const PenSpec& wanted);
    long long penLot(long long pen);
    long long count(const std::string& sql);
    void setParametro(const std::string& column, const std::string& value);
    // Reopens the schedule and puts the lot of order A in edit.
    void editLot();
    // Selects a row of a pen list by its pen key.
    void select(db::Query& list, long long pen);
    db::Query& lot() { return queries_.MainTable(); }
    // The statements that reached the database, by a piece of their text.
    std::vector<db::TraceEntry> traced(const std::string& piece) const;

  protected:
    // In memory, or in a folder that another connection may open too.
    explicit LotDetailFixture(const std::string& folder = {});

  public:
    // Open to table-driven cases, which prepare a fresh fixture of their own.
    ScheduleWorld world_;
    EscalaAbateQueries queries_{world_.database()};
    ui::testing::ScriptedDialogs dialogs_{nullptr};
    ScheduleSelection screen_{kSlaughterDay, 1, 10};
    long long ana_ = 0;
    long long bia_ = 0;
    long long alfa_ = 0;
    long long beta_ = 0;
    long long orderA_ = 0;
    long long lotA_ = 0;
    int saves_ = 0;
    int ordemFixada_ = 0;
    std::vector<std::pair<bool, bool>> listas_;
    std::vector<db::TraceEntry> trace_;
    LoteDetalhePens pens_;
};

}  // namespace zentro::schedule::testing
