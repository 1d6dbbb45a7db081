#pragma once

#include <string>
#include <vector>

namespace zentro::db {

// The statements that store a dataset's cached changes, one per kind of change,
// as lines. A parameter ":NAME" takes the row's new value of field NAME,
// ":OLD_NAME" the value the database had.
class UpdateSql {
  public:
    std::vector<std::string>& insertSql() noexcept { return insertSql_; }
    std::vector<std::string>& modifySql() noexcept { return modifySql_; }
    std::vector<std::string>& deleteSql() noexcept { return deleteSql_; }
    const std::vector<std::string>& insertSql() const noexcept { return insertSql_; }
    const std::vector<std::string>& modifySql() const noexcept { return modifySql_; }
    const std::vector<std::string>& deleteSql() const noexcept { return deleteSql_; }

  private:
    std::vector<std::string> insertSql_;
    std::vector<std::string> modifySql_;
    std::vector<std::string> deleteSql_;
};

}  // namespace zentro::db
