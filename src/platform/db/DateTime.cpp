/*
 * Converts DateTime to and from its stored form, a count of days since 1899-12-30 with the time as
 * the fraction. It also reads and writes the dd/mm/yyyy and ISO texts. Parsing reads fixed-width
 * digit fields with number and the optional time with readTime, and returns only what isValid
 * accepts, through checked.
 */
#include "DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace zentro::db {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / 12 / 30};
constexpr long long kSecondsPerDay = 86400;

// Reads exactly len decimal digits at pos, with no sign. It returns nothing when the text is too
// short or a character is not a digit.
std::optional<int> number(std::string_view text, std::size_t pos, std::size_t len) {
    if (pos + len > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Reads " hh:mm[:ss]" (or "Thh:mm[:ss]") at pos; true when the rest is a valid time or empty.
bool readTime(std::string_view text, std::size_t pos, DateTime& out) {
    if (pos == text.size()) {
        return true;
    }
    if (text[pos] != ' ' && text[pos] != 'T') {
        return false;
    }
    // The layout is fixed from the separator: hour at +1, ':' at +3, minute at +4. Then comes
    // either the end at +6, or ':' at +6, seconds at +7 and the end at +9. Ranges are left to
    // isValid.
    auto h = number(text, pos + 1, 2);
    auto mi = number(text, pos + 4, 2);
    if (!h || !mi || text.size() < pos + 6 || text[pos + 3] != ':') {
        return false;
    }
    int s = 0;
    if (text.size() > pos + 6) {
        auto sec = number(text, pos + 7, 2);
        if (!sec || text[pos + 6] != ':' || text.size() != pos + 9) {
            return false;
        }
        s = *sec;
    }
    out.hour = *h;
    out.minute = *mi;
    out.second = s;
    return true;
}

std::optional<DateTime> checked(const DateTime& dt) {
    return dt.isValid() ? std::optional<DateTime>(dt) : std::nullopt;
}

}  // namespace

DateTime DateTime::fromSerial(double days) {
    // Rounding to whole seconds comes first, so 0.99999999 days gives 86400 s, the next midnight,
    // rather than 23:59:59.
    const long long totalSeconds = std::llround(days * kSecondsPerDay);
    long long dayCount = totalSeconds / kSecondsPerDay;
    long long secs = totalSeconds % kSecondsPerDay;
    // Division truncates toward zero, so a negative value borrows a day. -0.25 gives -21600 s,
    // dayCount 0 and secs -21600. That becomes 64800 and day -1, which is 1899-12-29 18:00.
    if (secs < 0) {
        secs += kSecondsPerDay;
        --dayCount;
    }
    const year_month_day ymd{kEpoch + std::chrono::days{dayCount}};
    return {int(ymd.year()),  int(unsigned(ymd.month())), int(unsigned(ymd.day())),
            int(secs / 3600), int(secs / 60 % 60),        int(secs % 60)};
}

double DateTime::toSerial() const {
    const sys_days d{std::chrono::year{year} / month / day};
    const long long dayCount = (d - kEpoch).count();
    // Example: 1900-01-01 12:00 is 2 days past the epoch plus 43200/86400, giving 2.5.
    return double(dayCount) + double(hour * 3600 + minute * 60 + second) / kSecondsPerDay;
}

bool DateTime::isValid() const {
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month(unsigned(month)),
                             std::chrono::day(unsigned(day))};
    // ok() checks the day against the month's length, so 31/04, or 29/02 in a non-leap year,
    // fails.
    return ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
           second < 60;
}

std::string DateTime::toDateText() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
    return buf;
}

std::string DateTime::toText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", day, month, year, hour, minute,
                  second);
    return buf;
}

std::string DateTime::toIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

std::optional<DateTime> DateTime::parseDateText(std::string_view text) {
    auto d = number(text, 0, 2);
    auto m = number(text, 3, 2);
    auto y = number(text, 6, 4);
    // The digit checks come first, so by this point the text has at least ten characters and the
    // separator indexes are in range.
    if (!d || !m || !y || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    DateTime dt = date(*y, *m, *d);
    // readTime starts right after the date, and any other trailing text makes it fail.
    if (!readTime(text, 10, dt)) {
        return std::nullopt;
    }
    return checked(dt);
}

std::optional<DateTime> DateTime::parseIso(std::string_view text) {
    auto y = number(text, 0, 4);
    auto m = number(text, 5, 2);
    auto d = number(text, 8, 2);
    if (!y || !m || !d || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    DateTime dt = date(*y, *m, *d);
    if (!readTime(text, 10, dt)) {
        return std::nullopt;
    }
    return checked(dt);
}

}  // namespace zentro::db
