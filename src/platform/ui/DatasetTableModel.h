#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/db/DataSet.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::ui {

// A read-only table over a dataset: one column per field (headed by its display title,
// the field name when none was given), one row per record. It follows the dataset
// through its change notices: reopened, posted, deleted and edited rows show at once,
// and the dataset's cursor is reported as the current row. The row being inserted
// appears when it is posted. The dataset must outlive the model.
class DatasetTableModel : public QAbstractTableModel, public TranslatableTexts {
    Q_OBJECT

  public:
    explicit DatasetTableModel(db::DataSet& dataSet, QObject* parent = nullptr);

    db::DataSet& dataSet() const noexcept { return *dataSet_; }

    // Display titles by field name (any case); they survive reopening.
    void setTitle(const QString& fieldName, const QString& title);
    QString title(const QString& fieldName) const;
    // Titles are shown in this wording of their Portuguese text (as set, without one).
    void setWording(Wording wording) override;

    QString fieldName(int column) const;
    // -1 when the dataset has no such field now.
    int column(const QString& fieldName) const;

    // The dataset's current record as a row number, -1 when there is none.
    int currentRow() const noexcept;
    // Moves the dataset's cursor; a pending edit is posted first, as any move does, and
    // its failure propagates.
    void setCurrentRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  signals:
    void currentRowChanged(int row);

  private:
    void onChange(db::DataSet::Change change, int row);
    void reset();
    void rowChanged(int row);
    // The dataset's row behind a row of the model; -1 for a row being removed.
    int datasetRow(int row) const noexcept;
    const db::Value& value(int datasetRow, int column) const;

    db::DataSet* dataSet_;
    // What the views were last told, so counts stay consistent between notices.
    int rows_ = 0;
    QStringList fields_;
    Wording wording_;
    // The dataset tells of an inserted or removed row after the fact; while views are
    // told, model rows from `from` on are `delta` rows away in the dataset.
    struct PendingShift {
        int from = -1;
        int delta = 0;
    } pending_;
    QHash<QString, QString> titles_;  // by upper-case field name
    db::DataSet::Subscription subscription_;
};

}  // namespace zentro::ui
