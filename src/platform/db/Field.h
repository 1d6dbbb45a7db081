#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Value.h"

namespace zentro::db {

class DataSet;

// The name, type and size of a field. Size limits a text field (in characters)
// where it is declared; 0 means no limit.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::Any;
    int size = 0;
};

// A handle on one field of a dataset's current row; valid while the dataset keeps
// its fields (until it closes). Reads the edit buffer while a row is being edited.
class Field {
  public:
    Field(DataSet& dataSet, std::size_t index) : dataSet_(&dataSet), index_(index) {}

    const std::string& name() const;
    FieldType type() const;
    int size() const;
    std::size_t index() const noexcept { return index_; }

    const Value& value() const;
    // The value as the database has it (null for a row not stored yet).
    const Value& oldValue() const;
    bool isNull() const { return value().isNull(); }
    std::string asText() const { return value().asText(); }
    std::int64_t asInteger() const { return value().asInteger(); }
    double asFloat() const { return value().asFloat(); }
    zentro::db::DateTime asDateTime() const { return value().asDateTime(); }

    // Only while the dataset edits or inserts a row; converts to the field's type.
    void setValue(const Value& value);
    void clear() { setValue(Value()); }

  private:
    DataSet* dataSet_;
    std::size_t index_;
};

}  // namespace zentro::db
