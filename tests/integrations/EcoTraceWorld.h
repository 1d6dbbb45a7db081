#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/DateTime.h"
#include "platform/db/Value.h"
#include "suite/SuiteDatabase.h"

namespace zentro::integrations::testing {

using Columns = std::vector<std::pair<std::string, db::Value>>;

// An in-memory stand-in of the suite's database with the module's Database on it, a
// company whose CNPJ is stored formatted, and builders for the traceability
// service's registry rows.
class EcoTraceWorld {
  public:
    static constexpr long long kEmpresa = 1;
    static constexpr long long kApi = 7;
    static constexpr const char* kCnpjFormatado = "12.345.678/0001-90";

    EcoTraceWorld();
    ~EcoTraceWorld();

    db::Database& database() noexcept { return database_; }

    void exec(const std::string& sql);
    void insert(const std::string& table, const Columns& columns);
    db::Value scalar(const std::string& sql);
    long long count(const std::string& table);

    // The API row "ECOTRACE" with that URL, and its resources by name, each pointing
    // at `base` + "/" + name (ids 1, 2, ... in order).
    void registerApi(const std::string& url, const std::string& name = "ECOTRACE");
    long long addResource(const std::string& name, const std::string& path);

    // The log rows in order of writing: every column but the key and the user.
    std::vector<Columns> logRows();

  private:
    suite::SuiteConnection connection_;
    db::Database database_;
    long long lastResource_ = 0;
};

}  // namespace zentro::integrations::testing
