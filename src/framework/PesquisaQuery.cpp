#include "framework/PesquisaQuery.h"

#include <QTableView>

#include "platform/ui/DatasetCursorLink.h"
#include "platform/ui/DatasetTableModel.h"

namespace zentro::framework {

PesquisaQuery::PesquisaQuery(db::Database& database, std::vector<std::string> sql, QTableView* grid,
                             ui::ErrorHandler& errors, std::function<void()> afterOpen)
    : query_(database), grid_(grid) {
    query_.setSql(std::move(sql));
    if (afterOpen) {
        query_.events().afterOpen = [afterOpen = std::move(afterOpen)](db::DataSet&) {
            afterOpen();
        };
    }
    model_ = std::make_unique<ui::DatasetTableModel>(query_);
    grid_->setModel(model_.get());
    // A child of the selection model, which is a child of the model: it ends with it.
    new ui::DatasetCursorLink(grid_->selectionModel(), model_.get(), errors);
}

PesquisaQuery::~PesquisaQuery() {
    grid_->setModel(nullptr);
    model_.reset();
    query_.close();
}

}  // namespace zentro::framework
