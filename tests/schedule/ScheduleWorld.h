#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/DateTime.h"
#include "platform/db/Value.h"
#include "suite/SuiteDatabase.h"

namespace zentro::schedule::testing {

// Cattle categories every world starts with.
enum Especie : long long { kBoi = 1, kVaca = 2, kTouro = 3, kOvinos = 4 };

inline const db::DateTime kSlaughterDay = db::DateTime::date(2026, 12, 15);

struct CompanySpec {
    long long code = 1;
    bool withParameters = true;
    std::optional<std::string> horaInicio = "06:00";
    std::optional<long long> rate = 100;
    std::optional<std::string> limiteHoras{};
    std::string forma = "L";
};

struct OrderSpec {
    long long company = 1;
    long long line = 10;
    std::optional<long long> agent{};
    std::optional<long long> owner{};
    std::optional<long long> farm{};
    std::optional<long long> receptionFarm{};
    long long headsBought = 0;
    std::optional<db::DateTime> arrival{};
};

struct LotSpec {
    long long order = 0;
    long long sequencia = 1;
    long long numeroLote = 1;
    db::DateTime date = kSlaughterDay;
};

// A stand-in of the suite's database (in memory, or in a folder when one is given) with
// the module's Database on it, as the host hands it over, and builders for the rows of a
// schedule.
class ScheduleWorld {
  public:
    explicit ScheduleWorld(const std::string& folder = {});
    ~ScheduleWorld();

    db::Database& database() noexcept { return database_; }
    sqlite3* handle() const noexcept { return connection_.handle(); }

    void exec(const std::string& sql);
    void insert(const std::string& table,
                const std::vector<std::pair<std::string, db::Value>>& columns);
    db::Value scalar(const std::string& sql);

    // A company with its parameters (unless told not to) and one active line
    // numbered code * 10.
    void addCompany(const CompanySpec& wanted);
    void addLine(long long company, long long line, bool active = true);
    long long addEntity(const std::string& name);
    long long addFarm(const std::string& name, const std::string& car);
    long long addOrder(const OrderSpec& wanted);
    long long addLot(const LotSpec& wanted);
    // Allocates heads of one category to a lot, through a reception item of the
    // lot's order.
    void allocate(long long lot, long long especie, long long heads);
    void addMonitoring(long long id, long long order, long long farm, long long situacaoSolicitacao,
                       long long situacaoMonitoramento);

  private:
    long long nextId();

    suite::SuiteConnection connection_;
    db::Database database_;
    long long lastId_ = 1000;
};

}  // namespace zentro::schedule::testing
