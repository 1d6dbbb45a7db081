#pragma once

#include <QObject>
#include <QPointer>

#include "platform/ui/CommandGuard.h"

class QItemSelectionModel;

namespace zentro::ui {

class DatasetTableModel;

// Keeps a view's current row and its dataset's cursor in step, both ways. A move the
// dataset refuses (a pending edit that does not post) goes to the error handler and
// the view returns to the dataset's row.
class DatasetCursorLink : public QObject {
    Q_OBJECT

  public:
    // The selection model must be over `model`; the link is a child of the selection
    // model and ends with it.
    DatasetCursorLink(QItemSelectionModel* selection, DatasetTableModel* model,
                      ErrorHandler& errors);

  private:
    void viewMoved(int row);
    void showDatasetRow(int row);

    QItemSelectionModel* selection_;
    QPointer<DatasetTableModel> model_;
    CommandGuard guard_;
    bool syncing_ = false;
};

}  // namespace zentro::ui
