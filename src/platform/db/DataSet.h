#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Field.h"
#include "Value.h"

namespace zentro::db {

// Rows held in memory with a cursor, the states browse/edit/insert, old and new
// values per field and a cache of changes (inserted, modified, deleted rows) kept
// until they are applied and committed, or cancelled. Events fire around each
// operation; an exception from a before-event stops the operation and propagates.
// The base keeps its rows in memory only; Query fills them from a statement.
class DataSet {
  public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Handler = std::function<void(DataSet&)>;

    struct Events {
        Handler beforeOpen, afterOpen, afterClose, afterScroll;
        Handler beforeInsert, afterInsert, beforeEdit, afterEdit;
        Handler beforePost, afterPost, afterCancel, beforeDelete, afterDelete;
    };

    // What views hear: a `row` of -1 stands for the whole dataset.
    enum class Change { Reset, RowChanged, RowInserted, RowRemoved, Scrolled, StateChanged };
    using Listener = std::function<void(Change change, int row)>;
    // Keeps a listener attached while it lives.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(std::weak_ptr<std::vector<std::pair<int, Listener>>> list, int id)
            : list_(std::move(list)), id_(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();
        void reset() noexcept;

      private:
        std::weak_ptr<std::vector<std::pair<int, Listener>>> list_;
        int id_ = 0;
    };

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Field declarations: the fields of an in-memory dataset, or the types of a
    // query's computed columns that the engine cannot report. Closed datasets only.
    void declareField(std::string name, FieldType type, int size = 0);
    const std::vector<FieldDef>& declaredFields() const noexcept { return declared_; }

    void open();
    void close();
    bool active() const noexcept { return state_ != State::Inactive; }
    State state() const noexcept { return state_; }

    std::size_t fieldCount() const noexcept { return fields_.size(); }
    const FieldDef& fieldDef(std::size_t index) const { return fields_.at(index); }
    std::vector<std::string> fieldNames() const;
    // Ignores case; throws DatabaseError for an unknown name.
    Field field(std::string_view name);
    Field field(std::size_t index);
    std::optional<Field> findField(std::string_view name);

    void first();
    void last();
    void next();
    void prior();
    bool eof() const noexcept { return eof_; }
    bool bof() const noexcept { return bof_; }
    bool isEmpty() const noexcept { return rows_.empty(); }
    int recordCount() const noexcept { return static_cast<int>(rows_.size()); }
    // 1-based position of the current row, 0 when empty.
    int recNo() const noexcept { return rows_.empty() ? 0 : static_cast<int>(cursor_) + 1; }
    void setRecNo(int recNo);
    // Moves to the first row whose field equals the value; false leaves the cursor.
    bool locate(std::string_view fieldName, const Value& value);
    // A stored row's value without moving the cursor (rows from 0), for views.
    const Value& valueAt(int row, std::size_t field) const;

    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();

    bool updatesPending() const noexcept;
    // Marks every cached change as stored: old values become the current ones.
    void commitUpdates();
    // Drops every cached change: rows come back as they were read.
    void cancelUpdates();

    Events& events() noexcept { return events_; }
    [[nodiscard]] Subscription subscribe(Listener listener);

  protected:
    enum class RowStatus { Unmodified, Modified, Inserted, Deleted };
    struct Row {
        std::vector<Value> values;
        std::vector<Value> original;  // empty while unmodified: same as values
        RowStatus status = RowStatus::Unmodified;
        std::size_t ordinal = 0;  // place among the rows read, to restore deletions
        const std::vector<Value>& stored() const { return original.empty() ? values : original; }
    };
    struct Snapshot;

    // Fills the fields and rows of a dataset being opened.
    virtual void load(std::vector<FieldDef>& fields, std::vector<std::vector<Value>>& rows);
    // Whether rows may be changed; throws DatabaseError with the reason otherwise.
    virtual void requireModifiable() const {}
    // Whether posted changes wait in the cache (true) or are final at once.
    virtual bool cachesUpdates() const { return false; }

    // Cached changes for applying: removed rows first, then the others in order.
    std::vector<const Row*> pendingRows() const;
    // Posts a pending edit, as every operation that leaves the row does.
    void checkBrowseMode();
    Snapshot snapshot() const;
    void restore(Snapshot snapshot);

  private:
    friend class Field;
    void requireActive() const;
    void requireEditing() const;
    void fire(const Handler& handler);
    void notify(Change change, int row);
    void scrolled();
    void beginInsert(std::size_t position);
    void postEdit();
    void postInsert();
    std::size_t indexOf(std::string_view name) const;
    const Value& currentValue(std::size_t index) const;
    const Value& currentOldValue(std::size_t index) const;
    void setCurrentValue(std::size_t index, const Value& value);

    std::vector<FieldDef> declared_;
    std::vector<FieldDef> fields_;
    std::unordered_map<std::string, std::size_t> fieldIndex_;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    std::vector<Value> buffer_;
    std::size_t cursor_ = 0;
    std::size_t insertAt_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    State state_ = State::Inactive;
    Events events_;
    std::shared_ptr<std::vector<std::pair<int, Listener>>> listeners_;
    int nextListenerId_ = 1;
};

// Everything a failed apply must put back: rows, cache, state and cursor.
struct DataSet::Snapshot {
    std::vector<Row> rows;
    std::vector<Row> deleted;
    std::vector<Value> buffer;
    std::size_t cursor;
    std::size_t insertAt;
    bool bof;
    bool eof;
    State state;
};

}  // namespace zentro::db
