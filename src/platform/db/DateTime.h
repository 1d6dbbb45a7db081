#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zentro::db {

// A calendar date-time to the second, without time zone, as the suite keeps it.
//
// Stored form: a REAL number of days since 1899-12-30 00:00 (the fraction is the
// time of day), so that date + days, date - date, TRUNC and comparisons are plain
// arithmetic in SQL. Values round to the nearest second when read back.
struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime fromSerial(double days);
    double toSerial() const;

    static DateTime date(int y, int m, int d) { return {y, m, d, 0, 0, 0}; }
    DateTime dateOnly() const { return {year, month, day, 0, 0, 0}; }
    bool isValid() const;

    // "dd/mm/yyyy", the module's short date format.
    std::string toDateText() const;
    // "dd/mm/yyyy hh:mm:ss".
    std::string toText() const;
    // ISO "yyyy-mm-dd hh:mm:ss".
    std::string toIso() const;
    // Parses "dd/mm/yyyy" with an optional " hh:mm[:ss]"; nothing when not a real date.
    static std::optional<DateTime> parseDateText(std::string_view text);
    // Parses "yyyy-mm-dd" with an optional " hh:mm[:ss]" (or 'T' separator).
    static std::optional<DateTime> parseIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace zentro::db
