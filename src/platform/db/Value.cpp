/*
 * Carries out Value's conversions: each as... method switches on the stored alternative, parses
 * text strictly after trimming blanks, and throws DatabaseError naming the text when it cannot
 * read it. convertedTo builds on these to coerce a value into a field's type, turning blank text
 * into null first. Equality compares numbers by value across integer and float, and describe
 * spells values for traces.
 */
#include "Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "BlankTrim.h"
#include "DatabaseError.h"

namespace zentro::db {
namespace {

std::string floatText(double v) {
    char buf[32];
    // %.15g gives at most 15 significant digits without trailing zeros, so 2.5 prints as '2.5' and
    // 0.1 stays '0.1' rather than its longer binary expansion.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string dateTimeText(const DateTime& dt) {
    // A date-time with no time of day prints as date text alone.
    return dt.dateOnly() == dt ? dt.toDateText() : dt.toText();
}

bool parseInteger(std::string_view text, std::int64_t& out) {
    const auto t = trimBlanks(text);
    const char* begin = t.data();
    // A leading '+' is skipped because from_chars rejects it.
    if (!t.empty() && t.front() == '+') {
        ++begin;
    }
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), out);
    // Success needs the whole trimmed text consumed: ' 12 ' passes, '12a' and '' fail, and an
    // out-of-range number sets ec and fails.
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

bool parseFloat(std::string_view text, double& out) {
    const auto t = trimBlanks(text);
    const char* begin = t.data();
    if (!t.empty() && t.front() == '+') {
        ++begin;
    }
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), out);
    // The isfinite test rejects 'inf' and 'nan', which from_chars accepts.
    return !t.empty() && ec == std::errc() && end == t.data() + t.size() && std::isfinite(out);
}

std::optional<DateTime> parseDate(std::string_view text) {
    const auto t = trimBlanks(text);
    // The date text form is tried first and ISO only when that fails.
    if (auto dt = DateTime::parseDateText(t)) {
        return dt;
    }
    return DateTime::parseIso(t);
}

[[noreturn]] void refuse(const std::string& text, const char* what) {
    throw DatabaseError("'" + text + "' não é " + what + " válido");
}

}  // namespace

std::string Value::asText() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::Integer:
            return std::to_string(*integerIf());
        case Type::Float:
            return floatText(*floatIf());
        case Type::Text:
            return *textIf();
        case Type::DateTime:
            return dateTimeText(*dateTimeIf());
        case Type::Binary:
            return std::string(bytesIf()->begin(), bytesIf()->end());
    }
    return {};
}

std::int64_t Value::asInteger() const {
    switch (type()) {
        case Type::Null:
            return 0;
        case Type::Integer:
            return *integerIf();
        case Type::Float:
            // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
            return std::llround(*floatIf());
        case Type::Text: {
            std::int64_t i = 0;
            double d = 0;
            // '12' reads directly; '12.0' or '1e3' fail as integers but pass as whole floats (12,
            // 1000); '12.5' is refused.
            if (parseInteger(*textIf(), i)) {
                return i;
            }
            if (parseFloat(*textIf(), d) && d == std::floor(d)) {
                return static_cast<std::int64_t>(d);
            }
            refuse(*textIf(), "um valor inteiro");
        }
        case Type::DateTime:
            // Keeps the whole-day part of the serial; floor rather than truncation, so a negative
            // serial with a time of day moves down a day.
            return static_cast<std::int64_t>(std::floor(dateTimeIf()->toSerial()));
        case Type::Binary:
            break;
    }
    // Binary reaches here by the break; it has no numeric reading.
    throw DatabaseError("Um valor binário não pode ser lido como número");
}

double Value::asFloat() const {
    switch (type()) {
        case Type::Null:
            return 0.0;
        case Type::Integer:
            return static_cast<double>(*integerIf());
        case Type::Float:
            return *floatIf();
        case Type::Text: {
            double d = 0;
            if (parseFloat(*textIf(), d)) {
                return d;
            }
            refuse(*textIf(), "um número");
        }
        case Type::DateTime:
            return dateTimeIf()->toSerial();
        case Type::Binary:
            break;
    }
    throw DatabaseError("Um valor binário não pode ser lido como número");
}

DateTime Value::asDateTime() const {
    switch (type()) {
        case Type::Null:
            return DateTime{};
        case Type::Integer:
            return DateTime::fromSerial(static_cast<double>(*integerIf()));
        case Type::Float:
            return DateTime::fromSerial(*floatIf());
        case Type::Text:
            if (auto dt = parseDate(*textIf())) {
                return *dt;
            }
            refuse(*textIf(), "uma data");
        case Type::DateTime:
            return *dateTimeIf();
        case Type::Binary:
            break;
    }
    throw DatabaseError("Um valor binário não pode ser lido como data");
}

Bytes Value::asBytes() const {
    // Anything not binary goes through asText, so integer 12 becomes the two bytes of '1' and '2'.
    if (const auto* b = bytesIf()) {
        return *b;
    }
    const std::string text = asText();
    return Bytes(text.begin(), text.end());
}

Value Value::convertedTo(FieldType target) const {
    if (isNull()) {
        return {};
    }
    // Blank text means no value for typed fields: '  ' converted to Integer gives null rather than
    // an error, while Text and Any keep it as it is.
    if (target != FieldType::Text && target != FieldType::Any && textIf() &&
        trimBlanks(*textIf()).empty()) {
        return {};
    }
    switch (target) {
        case FieldType::Any:
            return *this;
        case FieldType::Integer:
            // Text that is no whole number throws from asInteger.
            return Value(static_cast<long long>(asInteger()));
        case FieldType::Float:
            // An integer is not widened to double here, so one past 2^53 keeps every digit.
            return isNumber() ? *this : Value(asFloat());  // a whole number stays exact
        case FieldType::Text:
            return Value(asText());
        case FieldType::DateTime:
            return Value(asDateTime());
        case FieldType::Binary:
            return Value(asBytes());
    }
    return *this;
}

bool operator==(const Value& a, const Value& b) {
    // 3 equals 3.0 through asFloat; two integers compare directly, so large integers a double
    // cannot tell apart stay distinct.
    if (a.isNumber() && b.isNumber()) {
        if (a.integerIf() && b.integerIf()) {
            return *a.integerIf() == *b.integerIf();
        }
        return a.asFloat() == b.asFloat();
    }
    // Otherwise the variant comparison needs the same alternative, so text '3' never equals
    // integer 3, and null equals null.
    return a.data_ == b.data_;
}

std::string describe(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null:
            return "NULL";
        case Value::Type::Text:
            return "'" + value.asText() + "'";
        case Value::Type::DateTime:
            return "DATE " + value.dateTimeIf()->toIso();
        case Value::Type::Binary:
            return "<" + std::to_string(value.bytesIf()->size()) + " bytes>";
        default:
            // Integers and floats fall here and print through asText, so 2.5 shows as 2.5.
            return value.asText();
    }
}

}  // namespace zentro::db
