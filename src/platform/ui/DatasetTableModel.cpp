/*
 * Shows a db::DataSet as a flat, read-only Qt table. The model keeps its own row count and field
 * list as the state views were last told, and changes them only when the dataset sends a notice.
 * onChange turns each notice into Qt's matching begin/end insert, remove, reset or dataChanged
 * calls. During an insert or a removal, pending_ maps model rows to dataset rows, because the
 * dataset has already changed while views may still read the old layout. Cells are converted
 * through displayValue and editValue.
 */
#include "platform/ui/DatasetTableModel.h"

#include <QDateTime>

#include "platform/ui/DatasetValues.h"

namespace zentro::ui {

DatasetTableModel::DatasetTableModel(db::DataSet& dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(&dataSet) {
    // A closed dataset shows no rows; after this the count changes only through notices.
    rows_ = dataSet.active() ? dataSet.recordCount() : 0;
    for (const auto& name : dataSet.fieldNames()) {
        fields_ << QString::fromStdString(name);
    }
    // From here on, rows_ and fields_ change only in onChange, so what views read stays in step
    // with the begin/end calls they receive.
    subscription_ =
        dataSet.subscribe([this](db::DataSet::Change change, int row) { onChange(change, row); });
}

void DatasetTableModel::setTitle(const QString& fieldName, const QString& title) {
    // Titles are keyed in upper case, so setTitle("name") and title("NAME") meet; a title for a
    // field not present now is still kept and applies once the field appears.
    titles_.insert(fieldName.toUpper(), title);
    const int at = column(fieldName);
    if (at >= 0) {
        emit headerDataChanged(Qt::Horizontal, at, at);
    }
}

QString DatasetTableModel::title(const QString& fieldName) const {
    // Without a stored title the field name itself is the header.
    return titles_.value(fieldName.toUpper(), fieldName);
}

void DatasetTableModel::setWording(Wording wording) {
    wording_ = std::move(wording);
    if (!fields_.isEmpty()) {
        // The wording applies to every title, so the whole horizontal header is announced as
        // changed.
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(fields_.size()) - 1);
    }
}

QString DatasetTableModel::fieldName(int column) const {
    return fields_.value(column);
}

int DatasetTableModel::column(const QString& fieldName) const {
    for (int i = 0; i < fields_.size(); ++i) {
        // The match ignores case, like the title keys.
        if (fields_[i].compare(fieldName, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int DatasetTableModel::currentRow() const noexcept {
    // recNo counts from 1 and rows from 0, so record 1 is row 0.
    return dataSet_->active() ? dataSet_->recNo() - 1 : -1;
}

void DatasetTableModel::setCurrentRow(int row) {
    // Choosing the row already current makes no call to setRecNo.
    if (row != currentRow()) {
        dataSet_->setRecNo(row + 1);
    }
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

int DatasetTableModel::datasetRow(int row) const noexcept {
    // Outside an insert or removal, and for rows before the shift, model and dataset rows agree.
    // Insert at 3 ({3, 1}): model row 3 reads dataset row 4. Removal at 3 ({3, -1}): row 4 reads
    // 3.
    if (pending_.from < 0 || row < pending_.from) {
        return row;
    }
    // The removed row no longer exists in the dataset, so it has nothing to read.
    if (pending_.delta < 0 && row == pending_.from) {
        return -1;
    }
    return row + pending_.delta;
}

const db::Value& DatasetTableModel::value(int row, int column) const {
    // The row being edited shows what the user typed so far.
    const auto state = dataSet_->state();
    // In Edit state the current record's field buffer holds unposted input, so that row reads the
    // buffer instead of the stored values.
    if (state == db::DataSet::State::Edit && row == currentRow()) {
        return dataSet_->field(static_cast<std::size_t>(column)).value();
    }
    return dataSet_->valueAt(row, static_cast<std::size_t>(column));
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
    // checkIndex refuses indexes of another model, out of range, or with a parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int row = datasetRow(index.row());
    // A row being removed while views are told shows nothing.
    if (row < 0) {
        return {};
    }
    const db::Value& cell = value(row, index.column());
    switch (role) {
        case Qt::DisplayRole:
            return displayValue(cell);
        case Qt::EditRole:
            return editValue(cell);
        case Qt::TextAlignmentRole:
            // Numbers are right-aligned; other cells use the view's default alignment.
            return cell.isNumber() ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
        default:
            return {};
    }
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // The vertical header numbers rows from 1.
        return section + 1;
    }
    if (section < 0 || section >= fields_.size()) {
        return {};
    }
    const QString shown = title(fields_[section]);
    // With no wording set, the title is shown as stored.
    return wording_ ? wording_(shown) : shown;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // There is no ItemIsEditable, so views cannot edit cells in place.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void DatasetTableModel::onChange(db::DataSet::Change change, int row) {
    using Change = db::DataSet::Change;
    switch (change) {
        case Change::Reset:
            reset();
            break;
        case Change::RowInserted:
            // pending_ is set before beginInsertRows because views may read cells inside that
            // call. It is cleared before rows_ grows: after that, model and dataset rows agree
            // again.
            pending_ = {row, 1};
            beginInsertRows({}, row, row);
            pending_ = {};
            ++rows_;
            endInsertRows();
            break;
        case Change::RowRemoved:
            pending_ = {row, -1};
            // Same order as for inserts, with a shift of -1 so the removed row reads as empty.
            beginRemoveRows({}, row, row);
            pending_ = {};
            --rows_;
            endRemoveRows();
            break;
        case Change::RowChanged:
        // A state change repaints the row, because value() switches between the edit buffer and
        // the stored values on it.
        case Change::StateChanged:
            rowChanged(row);
            break;
        case Change::Scrolled:
            // The dataset cursor's row is passed on as it comes.
            emit currentRowChanged(row);
            break;
    }
}

void DatasetTableModel::reset() {
    beginResetModel();
    // Row count and fields are read again inside the reset; stored titles and wording are kept.
    rows_ = dataSet_->active() ? dataSet_->recordCount() : 0;
    fields_.clear();
    for (const auto& name : dataSet_->fieldNames()) {
        fields_ << QString::fromStdString(name);
    }
    endResetModel();
}

void DatasetTableModel::rowChanged(int row) {
    // -1: the row being inserted, which is not shown until posted.
    if (row < 0 || row >= rows_ || fields_.isEmpty()) {
        return;
    }
    emit dataChanged(index(row, 0), index(row, static_cast<int>(fields_.size()) - 1));
}

}  // namespace zentro::ui
