/*
 * Editing for DataSet: edit copies the current row into buffer_, insert and append fill buffer_
 * with empty values for a new row, setCurrentValue changes it field by field, and post writes it
 * back into rows_ while cancel drops it. state_ moves from Browse to Edit or Insert and back, and
 * each step reports through notify and the events_ hooks. When updates are cached, rows carry a
 * status and their original values, and deleted rows move to deleted_. commitUpdates settles that
 * record and cancelUpdates undoes it. snapshot and restore copy the whole editing state at once.
 */
#include <algorithm>

#include "DataSet.h"
#include "DatabaseError.h"

namespace zentro::db {
namespace {

// Cuts a text to `size` characters (UTF-8), as a sized text field keeps it.
std::string cutToSize(const std::string& text, int size) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only lead bytes (those not of the form 10xxxxxx) count as characters, and the cut falls
        // before the lead byte of character size+1, so a multi-byte character stays whole. For
        // example, "ação" with size 2 counts a and ç, stops at the lead byte of ã, and keeps "aç".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == std::size_t(size)) {
            return text.substr(0, i);
        }
    }
    return text;
}

}  // namespace

void DataSet::requireEditing() const {
    if (state_ != State::Edit && state_ != State::Insert) {
        throw DatabaseError("O conjunto de dados não está em modo de edição ou inserção");
    }
}

void DataSet::checkBrowseMode() {
    if (state_ == State::Edit || state_ == State::Insert) {
        // Insert and append first post a pending row, so a failed post stops them before a new row
        // begins.
        post();
    }
}

void DataSet::edit() {
    requireActive();
    // Already in Edit or Insert, the current buffer is left untouched.
    if (state_ != State::Browse) {
        return;
    }
    // An empty dataset has no row to copy, so editing it starts a new row instead.
    if (rows_.empty()) {
        insert();
        return;
    }
    requireModifiable();
    fire(events_.beforeEdit);
    // The buffer is a copy, and rows_ keeps the old values until post, which is what lets cancel
    // drop the changes.
    buffer_ = rows_[cursor_].values;
    state_ = State::Edit;
    notify(Change::StateChanged, recNo() - 1);
    fire(events_.afterEdit);
}

void DataSet::insert() {
    requireActive();
    checkBrowseMode();
    // A new row goes before the current one, or first when there are none; it only enters rows_ at
    // post.
    beginInsert(rows_.empty() ? 0 : cursor_);
}

void DataSet::append() {
    requireActive();
    checkBrowseMode();
    beginInsert(rows_.size());
}

void DataSet::beginInsert(std::size_t position) {
    requireModifiable();
    fire(events_.beforeInsert);
    // One empty Value per field; insertAt_ keeps the place where post will put the row.
    buffer_.assign(fields_.size(), Value());
    insertAt_ = position;
    state_ = State::Insert;
    // -1 is used because the row has no position in rows_ yet.
    notify(Change::StateChanged, -1);
    fire(events_.afterInsert);
}

void DataSet::setCurrentValue(std::size_t index, const Value& value) {
    requireEditing();
    const FieldDef& def = fields_.at(index);
    Value converted = value.convertedTo(def.type);
    // The value first takes the field's type, and a text for a sized field is then cut to size
    // characters. fields_.at and buffer_.at throw std::out_of_range for an index past the fields.
    if (def.size > 0 && converted.textIf()) {
        converted = Value(cutToSize(*converted.textIf(), def.size));
    }
    buffer_.at(index) = std::move(converted);
    // While inserting, the row is not in rows_, so listeners get -1.
    notify(Change::RowChanged, state_ == State::Insert ? -1 : recNo() - 1);
}

void DataSet::post() {
    if (state_ != State::Edit && state_ != State::Insert) {
        return;
    }
    fire(events_.beforePost);  // an exception leaves the row in edit with its values
    if (state_ == State::Edit) {
        postEdit();
    } else {
        postInsert();
    }
    // Reached only when postEdit or postInsert returned, so a failure there keeps the buffer and
    // state.
    buffer_.clear();
    state_ = State::Browse;
    fire(events_.afterPost);
}

void DataSet::postEdit() {
    Row& row = rows_[cursor_];
    // When nothing changed, the status is left alone and only the state change is reported.
    if (row.values == buffer_) {
        notify(Change::StateChanged, recNo() - 1);
        return;
    }
    // Only the first change of an unmodified row saves its original values. A Modified row keeps
    // the values it had before its first edit, and an Inserted row stays Inserted.
    if (cachesUpdates() && row.status == RowStatus::Unmodified) {
        row.original = row.values;
        row.status = RowStatus::Modified;
    }
    row.values = buffer_;
    notify(Change::RowChanged, recNo() - 1);
}

void DataSet::postInsert() {
    // Without cached updates, a new row counts as already stored.
    const RowStatus status = cachesUpdates() ? RowStatus::Inserted : RowStatus::Unmodified;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(insertAt_),
                 Row{buffer_, {}, status, 0});
    // The cursor lands on the new row, so the dataset is no longer at either end.
    cursor_ = insertAt_;
    bof_ = eof_ = false;
    notify(Change::RowInserted, recNo() - 1);
}

void DataSet::cancel() {
    if (state_ != State::Edit && state_ != State::Insert) {
        return;
    }
    buffer_.clear();
    state_ = State::Browse;
    notify(Change::StateChanged, recNo() - 1);
    fire(events_.afterCancel);
}

void DataSet::deleteRecord() {
    requireActive();
    if (state_ == State::Insert) {
        // An unposted new row is not in rows_, so deleting it only discards the buffer.
        cancel();
        return;
    }
    if (rows_.empty()) {
        throw DatabaseError("Não há registro para excluir");
    }
    requireModifiable();
    // This drops a pending edit, so the row removed is the stored one.
    cancel();
    fire(events_.beforeDelete);  // an exception keeps the row
    Row row = std::move(rows_[cursor_]);
    // removedAt is taken before erase changes rows_.
    const int removedAt = recNo() - 1;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(cursor_));
    // In cached mode, an Inserted row simply disappears because nothing stored needs undoing. Any
    // other row goes to deleted_, with its values before any edit as the original.
    if (cachesUpdates() && row.status != RowStatus::Inserted) {
        if (row.status == RowStatus::Unmodified) {
            row.original = row.values;
        }
        row.status = RowStatus::Deleted;
        deleted_.push_back(std::move(row));
    }
    // Removing the last row moves the cursor to the new last one. With 3 rows and cursor 2, erase
    // leaves 2 rows and the cursor becomes 1.
    if (cursor_ >= rows_.size() && cursor_ > 0) {
        --cursor_;
    }
    // bof and eof are both true only for an empty dataset.
    bof_ = rows_.empty();
    eof_ = rows_.empty();
    notify(Change::RowRemoved, removedAt);
    fire(events_.afterDelete);
    scrolled();
}

bool DataSet::updatesPending() const noexcept {
    return !deleted_.empty() || std::any_of(rows_.begin(), rows_.end(), [](const Row& r) {
        return r.status != RowStatus::Unmodified;
    });
}

std::vector<const DataSet::Row*> DataSet::pendingRows() const {
    std::vector<const Row*> pending;
    // Deleted rows come first, then changed and inserted rows in their current order. The pointers
    // stay valid until rows_ or deleted_ change.
    for (const auto& row : deleted_) {
        pending.push_back(&row);
    }
    for (const auto& row : rows_) {
        if (row.status != RowStatus::Unmodified) {
            pending.push_back(&row);
        }
    }
    return pending;
}

void DataSet::commitUpdates() {
    deleted_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].original.clear();
        rows_[i].status = RowStatus::Unmodified;
        // The rows are renumbered in their present order, which is the order cancelUpdates sorts
        // back to.
        rows_[i].ordinal = i;
    }
}

void DataSet::cancelUpdates() {
    if (!active()) {
        return;
    }
    cancel();
    // The undo runs in three steps: inserted rows go, modified rows take back their originals, and
    // deleted rows return at the end. The stable sort by ordinal then restores the order of the
    // last commitUpdates.
    std::erase_if(rows_, [](const Row& r) { return r.status == RowStatus::Inserted; });
    for (auto& row : rows_) {
        if (row.status == RowStatus::Modified) {
            row.values = std::move(row.original);
            row.original.clear();
            row.status = RowStatus::Unmodified;
        }
    }
    for (auto& row : deleted_) {
        row.values = std::move(row.original);
        row.original.clear();
        row.status = RowStatus::Unmodified;
        rows_.push_back(std::move(row));
    }
    deleted_.clear();
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.ordinal < b.ordinal; });
    // The cursor is clamped to the last row, or to 0 when the dataset is empty.
    cursor_ = std::min(cursor_, rows_.empty() ? std::size_t{0} : rows_.size() - 1);
    bof_ = eof_ = rows_.empty();
    notify(Change::Reset, -1);
}

DataSet::Snapshot DataSet::snapshot() const {
    // Copies an open edit buffer and its state together with the rows.
    return {rows_, deleted_, buffer_, cursor_, insertAt_, bof_, eof_, state_};
}

void DataSet::restore(Snapshot s) {
    rows_ = std::move(s.rows);
    deleted_ = std::move(s.deleted);
    buffer_ = std::move(s.buffer);
    cursor_ = s.cursor;
    insertAt_ = s.insertAt;
    bof_ = s.bof;
    eof_ = s.eof;
    state_ = s.state;
    // Everything is replaced at once and no events_ hook fires; listeners only get a Reset.
    notify(Change::Reset, -1);
}

}  // namespace zentro::db
