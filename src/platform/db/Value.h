#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "DateTime.h"

namespace zentro::db {

// The contents of a binary (large object) column.
using Bytes = std::vector<std::uint8_t>;

// The type a field holds. `Any` keeps whatever the engine returns (a computed
// column nobody declared); the others convert values on read and on assignment.
enum class FieldType { Any, Integer, Float, Text, DateTime, Binary };

// One value of a field or parameter: null, integer, floating, text, date-time or
// binary. Conversions follow the suite's habits: null reads as 0, "" or the zero
// date; a text that is no number or date raises DatabaseError with a readable message.
class Value {
  public:
    enum class Type { Null, Integer, Float, Text, DateTime, Binary };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(long v) : data_(std::int64_t{v}) {}
    Value(long long v) : data_(std::int64_t{v}) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(std::string_view v) : data_(std::string(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(zentro::db::DateTime v) : data_(v) {}
    Value(Bytes v) : data_(std::move(v)) {}
    Value(bool v) = delete;  // the suite keeps flags as 0/1 numbers: say which

    Type type() const noexcept { return static_cast<Type>(data_.index()); }
    bool isNull() const noexcept { return type() == Type::Null; }
    bool isNumber() const noexcept { return type() == Type::Integer || type() == Type::Float; }

    std::string asText() const;
    std::int64_t asInteger() const;
    double asFloat() const;
    zentro::db::DateTime asDateTime() const;
    Bytes asBytes() const;

    // The value as a field of that type keeps it; an empty text becomes null for
    // every type but Text.
    Value convertedTo(FieldType type) const;

    // Null equals only null; integers and floats compare by number; other types
    // compare equal only to the same type with the same contents.
    friend bool operator==(const Value& a, const Value& b);

    // Direct access for the binding code, which must not convert.
    const std::int64_t* integerIf() const noexcept { return std::get_if<std::int64_t>(&data_); }
    const double* floatIf() const noexcept { return std::get_if<double>(&data_); }
    const std::string* textIf() const noexcept { return std::get_if<std::string>(&data_); }
    const zentro::db::DateTime* dateTimeIf() const noexcept {
        return std::get_if<zentro::db::DateTime>(&data_);
    }
    const Bytes* bytesIf() const noexcept { return std::get_if<Bytes>(&data_); }

  private:
    std::variant<std::monostate, std::int64_t, double, std::string, zentro::db::DateTime, Bytes>
        data_;
};

// A readable spelling of a value for traces and test failures ("NULL", 'text', 12).
std::string describe(const Value& value);

}  // namespace zentro::db
