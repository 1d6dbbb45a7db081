/*
 * Implements the dataset's in-memory core: open fills the fields and rows through the virtual
 * load, indexes field names without regard to case and places the cursor on row 0, and navigation
 * moves that cursor with bof/eof flags. Views learn of changes through notify; listeners sit in a
 * shared vector that each Subscription holds only weakly, so either side may outlive the other.
 * Navigation first calls checkBrowseMode to post any pending edit.
 */
#include "DataSet.h"

#include <algorithm>

#include "DatabaseError.h"
#include "ParamScanner.h"

namespace zentro::db {

// Detaches this subscription's own listener first, then takes over the other's list and id and
// empties the other, so its destructor removes nothing.
DataSet::Subscription& DataSet::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        list_ = std::move(other.list_);
        id_ = other.id_;
        other.list_.reset();
    }
    return *this;
}

DataSet::Subscription::~Subscription() {
    reset();
}

// The lock fails once the dataset and its listener list are gone, and then there is nothing to
// erase.
void DataSet::Subscription::reset() noexcept {
    if (auto list = list_.lock()) {
        std::erase_if(*list, [this](const auto& entry) { return entry.first == id_; });
    }
    list_.reset();
}

DataSet::DataSet() : listeners_(std::make_shared<std::vector<std::pair<int, Listener>>>()) {}

DataSet::~DataSet() = default;

void DataSet::declareField(std::string name, FieldType type, int size) {
    if (active()) {
        throw DatabaseError("Campos só podem ser declarados com o conjunto de dados fechado");
    }
    // A name already declared, matched without regard to case, is replaced in place and keeps its
    // position: declaring "ID" then "id" leaves one field, named "id".
    auto same = [&](const FieldDef& d) { return sameName(d.name, name); };
    auto it = std::find_if(declared_.begin(), declared_.end(), same);
    if (it != declared_.end()) {
        *it = {std::move(name), type, size};
    } else {
        declared_.push_back({std::move(name), type, size});
    }
}

// The base returns the declared fields and no rows, so an opened in-memory dataset starts empty.
void DataSet::load(std::vector<FieldDef>& fields, std::vector<std::vector<Value>>&) {
    fields = declared_;
}

void DataSet::open() {
    if (active()) {
        return;
    }
    // beforeOpen fires before loading, so a handler that throws leaves the dataset closed and
    // unchanged.
    fire(events_.beforeOpen);
    std::vector<FieldDef> fields;
    std::vector<std::vector<Value>> values;
    load(fields, values);
    fields_ = std::move(fields);
    fieldIndex_.clear();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fieldIndex_.emplace(nameKey(fields_[i].name), i);  // the first of a repeated name wins
    }
    rows_.clear();
    rows_.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        rows_.push_back(Row{std::move(values[i]), {}, RowStatus::Unmodified, i});
    }
    deleted_.clear();
    cursor_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    state_ = State::Browse;
    notify(Change::Reset, -1);
    fire(events_.afterOpen);
    scrolled();
}

void DataSet::close() {
    if (!active()) {
        return;
    }
    state_ = State::Inactive;
    rows_.clear();
    deleted_.clear();
    buffer_.clear();
    fields_.clear();
    fieldIndex_.clear();
    cursor_ = 0;
    bof_ = eof_ = true;
    notify(Change::Reset, -1);
    fire(events_.afterClose);
}

std::vector<std::string> DataSet::fieldNames() const {
    std::vector<std::string> names;
    names.reserve(fields_.size());
    for (const auto& f : fields_) {
        names.push_back(f.name);
    }
    return names;
}

std::size_t DataSet::indexOf(std::string_view name) const {
    const auto it = fieldIndex_.find(nameKey(name));
    if (it == fieldIndex_.end()) {
        throw DatabaseError("Campo '" + std::string(name) + "' não encontrado");
    }
    return it->second;
}

Field DataSet::field(std::string_view name) {
    requireActive();
    return Field(*this, indexOf(name));
}

Field DataSet::field(std::size_t index) {
    requireActive();
    if (index >= fields_.size()) {
        throw DatabaseError("Campo de número " + std::to_string(index) + " não existe");
    }
    return Field(*this, index);
}

std::optional<Field> DataSet::findField(std::string_view name) {
    // Unlike field, this does not check that the dataset is active: on a closed dataset the index
    // is empty, so any name yields nullopt.
    const auto it = fieldIndex_.find(nameKey(name));
    if (it == fieldIndex_.end()) {
        return std::nullopt;
    }
    return Field(*this, it->second);
}

void DataSet::requireActive() const {
    if (!active()) {
        throw DatabaseError("Operação não permitida com o conjunto de dados fechado");
    }
}

void DataSet::first() {
    requireActive();
    checkBrowseMode();
    cursor_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
    scrolled();
}

void DataSet::last() {
    requireActive();
    checkBrowseMode();
    // Sets eof at once; bof stays false unless there are no rows.
    cursor_ = rows_.empty() ? 0 : rows_.size() - 1;
    eof_ = true;
    bof_ = rows_.empty();
    scrolled();
}

void DataSet::next() {
    requireActive();
    checkBrowseMode();
    // At the last row the cursor does not move: with 3 rows and cursor 2, only eof is set and no
    // scroll is announced.
    if (cursor_ + 1 < rows_.size()) {
        ++cursor_;
        bof_ = false;
        eof_ = false;
        scrolled();
    } else {
        eof_ = true;
    }
}

void DataSet::prior() {
    requireActive();
    checkBrowseMode();
    if (cursor_ > 0 && !rows_.empty()) {
        --cursor_;
        bof_ = false;
        eof_ = false;
        scrolled();
    } else {
        bof_ = true;
    }
}

void DataSet::setRecNo(int recNo) {
    requireActive();
    checkBrowseMode();
    // recNo is 1-based: with 5 rows, 1 through 5 are valid, and 0 or 6 throw.
    if (recNo < 1 || recNo > recordCount()) {
        throw DatabaseError("Registro " + std::to_string(recNo) + " não existe");
    }
    cursor_ = static_cast<std::size_t>(recNo - 1);
    bof_ = eof_ = false;
    scrolled();
}

bool DataSet::locate(std::string_view fieldName, const Value& value) {
    requireActive();
    checkBrowseMode();
    const std::size_t index = indexOf(fieldName);
    Value wanted = value;
    try {
        wanted = value.convertedTo(fields_[index].type);  // "2" finds 2 in a number field
    } catch (const DatabaseError&) {
        return false;  // a value the field cannot hold matches no row
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].values[index] == wanted) {
            cursor_ = i;
            bof_ = eof_ = false;
            scrolled();
            return true;
        }
    }
    return false;
}

const Value& DataSet::valueAt(int row, std::size_t field) const {
    return rows_.at(static_cast<std::size_t>(row)).values.at(field);
}

void DataSet::fire(const Handler& handler) {
    if (handler) {
        handler(*this);
    }
}

void DataSet::notify(Change change, int row) {
    // A listener may unsubscribe while it is told: walk a copy.
    const auto listeners = *listeners_;
    for (const auto& [id, listener] : listeners) {
        listener(change, row);
    }
}

void DataSet::scrolled() {
    // Views hear the 0-based row, recNo minus one, so an empty dataset reports -1, the
    // whole-dataset code.
    notify(Change::Scrolled, recNo() - 1);
    fire(events_.afterScroll);
}

DataSet::Subscription DataSet::subscribe(Listener listener) {
    // Ids increase by one with each subscription, so a stale subscription does not remove a newer
    // listener.
    const int id = nextListenerId_++;
    listeners_->emplace_back(id, std::move(listener));
    return Subscription(listeners_, id);
}

const Value& DataSet::currentValue(std::size_t index) const {
    static const Value kNull;
    // While editing or inserting, fields read the edit buffer, not the stored row.
    if (state_ == State::Edit || state_ == State::Insert) {
        return buffer_.at(index);
    }
    if (rows_.empty() || state_ == State::Inactive) {
        return kNull;
    }
    return rows_[cursor_].values.at(index);
}

const Value& DataSet::currentOldValue(std::size_t index) const {
    static const Value kNull;
    // An inserted row has no stored version, so its old value is null; a modified row answers from
    // its original values.
    if (state_ == State::Insert || rows_.empty() || state_ == State::Inactive ||
        rows_[cursor_].status == RowStatus::Inserted) {
        return kNull;
    }
    return rows_[cursor_].stored().at(index);
}

}  // namespace zentro::db
