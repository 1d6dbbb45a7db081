/*
 * Turns a database value into the text the command line prints, trying integer, floating, text,
 * date and bytes in turn; anything else, null included, becomes empty.
 */
#include "ValueText.h"

#include <charconv>
#include <cstdio>

namespace zentro::cli {
namespace {

std::string numberText(double number) {
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 prints as 0.1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string dateText(const db::DateTime& date) {
    // A date equal to its own date-only part carries no time, so only the date is printed.
    return date == date.dateOnly() ? date.toDateText() : date.toText();
}

std::string bytesText(const db::Bytes& bytes) {
    std::string hex = "0x";
    char pair[3];
    for (const auto byte : bytes) {
        // Two lowercase hex digits per byte, so bytes 0A FF give 0x0aff.
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

}  // namespace

std::string valueText(const db::Value& value) {
    if (const auto* integer = value.integerIf()) {
        return std::to_string(*integer);
    }
    if (const auto* number = value.floatIf()) {
        return numberText(*number);
    }
    if (const auto* text = value.textIf()) {
        return *text;
    }
    if (const auto* date = value.dateTimeIf()) {
        return dateText(*date);
    }
    if (const auto* bytes = value.bytesIf()) {
        return bytesText(*bytes);
    }
    return {};
}

}  // namespace zentro::cli
