/*
 * Links a view's selection model and a dataset table model so that the current row follows in both
 * directions. A row change in the view asks the model, through the command guard, to move the
 * dataset's cursor. A cursor change or a reset in the model moves the view's current index back.
 * The syncing flag marks moves made by the link itself, so the view's own signal is not sent back
 * to the dataset.
 */
#include "platform/ui/DatasetCursorLink.h"

#include <QItemSelectionModel>
#include <stdexcept>

#include "platform/ui/DatasetTableModel.h"

namespace zentro::ui {

DatasetCursorLink::DatasetCursorLink(QItemSelectionModel* selection, DatasetTableModel* model,
                                     ErrorHandler& errors)
    : QObject(selection), selection_(selection), model_(model), guard_(errors) {
    if (selection->model() != model) {
        throw std::invalid_argument("the selection model is not over this dataset model");
    }
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    viewMoved(current.row());
                }
            });
    connect(model, &DatasetTableModel::currentRowChanged, this,
            [this](int row) { showDatasetRow(row); });
    // A reset clears the view's current index; put it back on the dataset's row.
    connect(model, &QAbstractItemModel::modelReset, this,
            [this] { showDatasetRow(model_ ? model_->currentRow() : -1); });
    showDatasetRow(model->currentRow());
}

void DatasetCursorLink::viewMoved(int row) {
    if (syncing_ || !model_) {
        return;
    }
    const CommandOutcome outcome = guard_.run([this, row] { model_->setCurrentRow(row); });
    // After a failure or an abort, the view still shows the refused row, so it is put back where
    // the dataset's cursor stayed.
    if (outcome != CommandOutcome::Completed && model_) {
        showDatasetRow(model_->currentRow());
    }
}

void DatasetCursorLink::showDatasetRow(int row) {
    if (!model_ || row < 0 || row >= model_->rowCount()) {
        return;
    }
    const QModelIndex current = selection_->currentIndex();
    // If the view is already on that row, no selection change or signal is needed.
    if (current.isValid() && current.row() == row) {
        return;
    }
    // Keeps the view's column, so only the row moves.
    const int column = current.isValid() ? current.column() : 0;
    syncing_ = true;
    selection_->setCurrentIndex(model_->index(row, column),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

}  // namespace zentro::ui
