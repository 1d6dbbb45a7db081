#pragma once

#include <string>
#include <vector>

namespace zentro::db {

// The statements that store a dataset's cached changes, one per kind of change,
// as lines. A parameter ":NAME" takes the row's new value of field NAME,
// ":OLD_NAME" the value the database had.
//
// The optional check statement reads the stored row by its old key before a modify or
// delete, inside the same transaction: no row means another connection deleted it, and a
// column whose value differs from the one the dataset read (matched by field name) means
// another connection changed it. Either refuses the apply instead of overwriting.
class UpdateSql {
  public:
    std::vector<std::string>& checkSql() noexcept { return checkSql_; }
    const std::vector<std::string>& checkSql() const noexcept { return checkSql_; }
    std::vector<std::string>& insertSql() noexcept { return insertSql_; }
    std::vector<std::string>& modifySql() noexcept { return modifySql_; }
    std::vector<std::string>& deleteSql() noexcept { return deleteSql_; }
    const std::vector<std::string>& insertSql() const noexcept { return insertSql_; }
    const std::vector<std::string>& modifySql() const noexcept { return modifySql_; }
    const std::vector<std::string>& deleteSql() const noexcept { return deleteSql_; }

  private:
    std::vector<std::string> checkSql_;
    std::vector<std::string> insertSql_;
    std::vector<std::string> modifySql_;
    std::vector<std::string> deleteSql_;
};

}  // namespace zentro::db
