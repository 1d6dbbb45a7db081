#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"

class QTableView;

namespace zentro::ui {
class DatasetTableModel;
class ErrorHandler;
}  // namespace zentro::ui

namespace zentro::framework {

// The query of one use of a search dialog, with the grid's model over it and the grid's
// current row tied to its cursor. Taking it down detaches the grid and closes the query.
class PesquisaQuery {
  public:
    PesquisaQuery(db::Database& database, std::vector<std::string> sql, QTableView* grid,
                  ui::ErrorHandler& errors, std::function<void()> afterOpen);
    ~PesquisaQuery();
    PesquisaQuery(const PesquisaQuery&) = delete;
    PesquisaQuery& operator=(const PesquisaQuery&) = delete;

    db::Query& query() noexcept { return query_; }
    ui::DatasetTableModel* model() const noexcept { return model_.get(); }

  private:
    db::Query query_;
    QTableView* grid_;
    std::unique_ptr<ui::DatasetTableModel> model_;
};

}  // namespace zentro::framework
