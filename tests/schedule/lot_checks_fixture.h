#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScheduleWorld.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/VerificacoesGravacaoLote.h"

namespace zentro::schedule::testing {

// Records which edit of the lot detail window a refusal sent the planner to.
class RecordingFocus : public LotDetailFocus {
  public:
    void focusDestino() override { focused.emplace_back("DBEdit2"); }
    void focusNumeroLote() override { focused.emplace_back("edtNumeroLote"); }
    std::vector<std::string> focused;
};

// Company 1 (line 10) with its parameters and the schedule of the slaughter day open:
// order A with one lot (sequence 1, number 5) and a reception whose producer lot is "77";
// order B of company 2. Destinations 1 "UE" (plain), 2 "AS" (signed documents required),
// 3 "IN" (inactive). The checks are the main query's before-post event.
class LotChecksFixture : public ::testing::Test {
  public:
    // A new lot of the order, as the detail window would have it before saving.
    void newLot(const db::Value& order, const db::Value& sigla, long long numeroLote);
    // Saves the row through the detail base's save.
    void save();
    long long count(const std::string& sql);
    void setParametro(const std::string& column, const db::Value& value);
    // Accepts (1), refuses (0) or leaves unchecked (null) the documents of order A.
    void signOrderA(const db::Value& accepted);

  protected:
    // In memory, or in a folder that another connection may open too.
    explicit LotChecksFixture(const std::string& folder = {});

    ScheduleWorld world_;
    EscalaAbateQueries queries_{world_.database()};
    ui::testing::ScriptedDialogs dialogs_{nullptr};
    RecordingFocus focus_;
    ScheduleSelection screen_{kSlaughterDay, 1, 10};
    VerificacoesGravacaoLote checks_;
    long long orderA_ = 0;
    long long orderB_ = 0;
    long long lotA_ = 0;
    long long receptionA_ = 0;
    std::vector<long long> ultimaSequencia_;
};

}  // namespace zentro::schedule::testing
