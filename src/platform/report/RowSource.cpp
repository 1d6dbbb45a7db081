/*
 * Two row sources that look up fields without regard to case. DataSetRows maps upper-cased field
 * names to dataset columns once, in its constructor, and then reads through the dataset. ValueRows
 * searches its in-memory field list on every lookup. Both return a null value for an unknown field
 * or for a row out of range.
 */
#include "platform/report/RowSource.h"

#include "platform/db/DataSet.h"

namespace zentro::report {

DataSetRows::DataSetRows(const db::DataSet& dataSet) : dataSet_(&dataSet) {
    for (std::size_t i = 0; i < dataSet.fieldCount(); ++i) {
        const QString name = QString::fromStdString(dataSet.fieldDef(i).name).toUpper();
        // When two names differ only in case, the first column keeps the name.
        if (!columns_.contains(name)) {
            columns_.insert(name, i);
        }
    }
}

int DataSetRows::rowCount() const {
    // A closed dataset reports no rows, so value() then returns null for every row.
    return dataSet_->active() ? dataSet_->recordCount() : 0;
}

bool DataSetRows::hasField(const QString& field) const {
    return columns_.contains(field.toUpper());
}

db::Value DataSetRows::value(int row, const QString& field) const {
    const auto found = columns_.constFind(field.toUpper());
    if (found == columns_.constEnd() || row < 0 || row >= rowCount()) {
        return {};
    }
    return dataSet_->valueAt(row, *found);
}

db::Value ValueRows::value(int row, const QString& field) const {
    const int column = indexOf(field);
    // A row shorter than the field list yields null for the fields it lacks.
    if (column < 0 || row < 0 || row >= rowCount() ||
        column >= static_cast<int>(rows_[row].size())) {
        return {};
    }
    return rows_[row][column];
}

int ValueRows::indexOf(const QString& field) const {
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace zentro::report
