/*
 * Implements Oracle-style date masks over db::DateTime. lexMask turns a mask into a list of
 * elements on each call. formatDate walks that list, writing each field of the date. parseDate
 * walks it reading fields from the text through DateReader, starting from day 1 of the current
 * month and overwriting only what the text supplies. truncateDate and roundDate map a unit
 * spelling to one of five units and cut or round the date there. Month names come from the tables
 * below, and failures are OracleError with Oracle's codes.
 */
#include "suite/oracle/DateFormat.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "suite/oracle/OracleError.h"
#include "suite/oracle/Utf8Text.h"

namespace zentro::suite::oracle {
namespace {

// The Round variants format like the plain years; they differ only when parsed.
enum class Element {
    Year4,
    Year2,
    RoundYear4,
    RoundYear2,
    Month,
    MonthName,
    MonthAbbreviation,
    Day,
    DayOfYear,
    DayOfWeek,
    Hour24,
    Hour12,
    Minute,
    Second,
    SecondsOfDay,
    Meridian,
    FillMode,
    Exact,
    Literal,
};

struct MaskItem {
    Element element;
    std::string literal;  // Literal: its text; names: the mask's spelling (for letter case)
};

struct Keyword {
    std::string_view spelling;
    Element element;
};

// Longest spellings first, so "HH24" wins over "HH" and "MONTH" over "MON" and "MM".
constexpr std::array kKeywords = {
    Keyword{"SSSSS", Element::SecondsOfDay},
    Keyword{"MONTH", Element::MonthName},
    Keyword{"YYYY", Element::Year4},
    Keyword{"RRRR", Element::RoundYear4},
    Keyword{"HH24", Element::Hour24},
    Keyword{"HH12", Element::Hour12},
    Keyword{"A.M.", Element::Meridian},
    Keyword{"P.M.", Element::Meridian},
    Keyword{"MON", Element::MonthAbbreviation},
    Keyword{"DDD", Element::DayOfYear},
    Keyword{"YY", Element::Year2},
    Keyword{"RR", Element::RoundYear2},
    Keyword{"MM", Element::Month},
    Keyword{"DD", Element::Day},
    Keyword{"HH", Element::Hour12},
    Keyword{"MI", Element::Minute},
    Keyword{"SS", Element::Second},
    Keyword{"AM", Element::Meridian},
    Keyword{"PM", Element::Meridian},
    Keyword{"FM", Element::FillMode},
    Keyword{"FX", Element::Exact},
    Keyword{"D", Element::DayOfWeek},
};

// Upper case and UTF-8 encoded. MARÇO has more bytes than letters, so widths are counted on
// decoded characters.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
    "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
// The letter count of FEVEREIRO, the longest name. MONTH without FM pads shorter names to this
// width.
constexpr std::size_t kLongestMonthName = 9;

OracleError notRecognized() {
    return OracleError("ORA-01821: date format not recognized");
}

// Only the text is folded, so prefix must be upper case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// A double-quoted run becomes one Literal. At any other position the first keyword that matches
// wins, another letter or digit is ORA-01821, and punctuation or blanks become one-character
// Literals. "DD/MM/YYYY" gives Day, "/", Month, "/", Year4.
std::vector<MaskItem> lexMask(std::string_view mask) {
    std::vector<MaskItem> items;
    std::size_t i = 0;
    while (i < mask.size()) {
        const char c = mask[i];
        if (c == '"') {
            const auto end = mask.find('"', i + 1);
            if (end == std::string_view::npos) {
                throw notRecognized();
            }
            items.push_back({Element::Literal, std::string(mask.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        bool matched = false;
        for (const auto& keyword : kKeywords) {
            if (startsWithNoCase(mask.substr(i), keyword.spelling)) {
                items.push_back(
                    {keyword.element, std::string(mask.substr(i, keyword.spelling.size()))});
                i += keyword.spelling.size();
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c))) {
            throw notRecognized();
        }
        items.push_back({Element::Literal, std::string(1, c)});
        ++i;
    }
    return items;
}

// The name in the letter case of the mask: "MONTH" upper, "Month" capitalised, "month" lower.
std::string nameInCase(std::string_view name, std::string_view spelling) {
    // Only the first two letters of the spelling decide the case, so "MOnth" counts as upper and
    // "mONTH" as lower.
    const bool firstUpper = std::isupper(static_cast<unsigned char>(spelling[0]));
    const bool secondUpper =
        spelling.size() > 1 && std::isupper(static_cast<unsigned char>(spelling[1]));
    if (firstUpper && secondUpper) {
        return std::string(name);
    }
    const std::string lower = toLower(name);
    if (!firstUpper) {
        return lower;
    }
    std::u32string chars = decodeUtf8(lower);
    chars[0] = upperOf(chars[0]);
    return encodeUtf8(chars);
}

// With FM the width is 1, which means no padding: 5 at width 2 gives "05", or "5" in fill mode.
std::string number(int value, int width, bool fill) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", fill ? 1 : width, value);
    return buffer;
}

int dayOfYear(const db::DateTime& date) {
    // The difference of the day serials of the date and of January 1, plus one, so February 1
    // gives 32.
    return static_cast<int>(date.dateOnly().toSerial() -
                            db::DateTime::date(date.year, 1, 1).toSerial()) +
           1;
}

// 1 = Sunday, as the suite's Brazilian territory counts.
int dayOfWeek(const db::DateTime& date) {
    const long long serial = static_cast<long long>(date.dateOnly().toSerial());
    // +7 keeps the remainder non-negative for serials before the epoch. Serial 0 gives (0 + 7 + 6)
    // % 7 + 1 = 7, and serial -1 gives 6.
    return static_cast<int>(((serial % 7) + 7 + 6) % 7) + 1;  // 1899-12-30 was a Saturday
}

int hour12(int hour) {
    // Hours 0 and 12 both give 12, and 13 gives 1.
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

}  // namespace

std::string formatDate(const db::DateTime& date, std::string_view mask) {
    std::string out;
    // Each FM toggles padding, so a second FM turns it back on for the elements after it.
    bool fill = false;
    for (const auto& item : lexMask(mask)) {
        switch (item.element) {
            case Element::Year4:
            case Element::RoundYear4:
                out += number(date.year, 4, fill);
                break;
            case Element::Year2:
            case Element::RoundYear2:
                // Both two-digit forms print the last two digits of the year, so 2026 gives "26".
                out += number(date.year % 100, 2, fill);
                break;
            case Element::Month:
                out += number(date.month, 2, fill);
                break;
            case Element::MonthName: {
                std::string name = nameInCase(kMonthNames[date.month - 1], item.literal);
                const std::size_t width = decodeUtf8(name).size();
                // Without FM the name is padded with blanks to nine characters, counted after
                // decoding, so MARÇO gets four blanks.
                if (!fill && width < kLongestMonthName) {
                    name.append(kLongestMonthName - width, ' ');
                }
                out += name;
                break;
            }
            case Element::MonthAbbreviation:
                out += nameInCase(kMonthAbbreviations[date.month - 1], item.literal);
                break;
            case Element::Day:
                out += number(date.day, 2, fill);
                break;
            case Element::DayOfYear:
                out += number(dayOfYear(date), 3, fill);
                break;
            case Element::DayOfWeek:
                // Always a single digit from 1 to 7, so it needs no padding or fill handling.
                out += std::to_string(dayOfWeek(date));
                break;
            case Element::Hour24:
                out += number(date.hour, 2, fill);
                break;
            case Element::Hour12:
                out += number(hour12(date.hour), 2, fill);
                break;
            case Element::Minute:
                out += number(date.minute, 2, fill);
                break;
            case Element::Second:
                out += number(date.second, 2, fill);
                break;
            case Element::SecondsOfDay:
                out += number(date.hour * 3600 + date.minute * 60 + date.second, 5, fill);
                break;
            case Element::Meridian: {
                // A four-character spelling is the dotted form. The output is upper case whatever
                // the mask's case, and hours 0 to 11 are AM.
                const bool dotted = item.literal.size() == 4;
                out += date.hour < 12 ? (dotted ? "A.M." : "AM") : (dotted ? "P.M." : "PM");
                break;
            }
            case Element::FillMode:
                fill = !fill;
                break;
            // FX is accepted and has no effect, here or in parseDate.
            case Element::Exact:
                break;
            case Element::Literal:
                out += item.literal;
                break;
        }
    }
    return out;
}

namespace {

// Reads the text of TO_DATE element by element.
class DateReader {
  public:
    explicit DateReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // Skips only ASCII punctuation and blanks; letters, digits and bytes of 0x80 and above stop
    // it. A one-character separator in the mask therefore matches any run of punctuation in the
    // text, including none.
    void skipSeparators() {
        while (pos_ < text_.size() && !std::isalnum(static_cast<unsigned char>(text_[pos_])) &&
               static_cast<unsigned char>(text_[pos_]) < 0x80) {
            ++pos_;
        }
    }

    // Skips leading blanks, then reads at most maxWidth digits, so with "DDMMYYYY" a run of eight
    // digits splits as two, two and four. No digit at all is ORA-01858.
    int digits(std::size_t maxWidth) {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
        std::size_t count = 0;
        int value = 0;
        while (count < maxWidth && pos_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        if (count == 0) {
            throw OracleError(
                "ORA-01858: a non-numeric character was found where a numeric was expected");
        }
        return value;
    }

    // Index (0-based) of the month whose name or abbreviation starts here.
    int monthName() {
        // Full names are tried before abbreviations because each full name begins with its
        // abbreviation. Otherwise "JANEIRO" would stop after JAN and leave "EIRO" unread. Either
        // form is accepted for both MON and MONTH.
        const std::string rest = toUpper(text_.substr(pos_));
        for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
            if (rest.compare(0, kMonthNames[i].size(), kMonthNames[i]) == 0) {
                pos_ += kMonthNames[i].size();
                return static_cast<int>(i);
            }
        }
        for (std::size_t i = 0; i < kMonthAbbreviations.size(); ++i) {
            if (rest.compare(0, kMonthAbbreviations[i].size(), kMonthAbbreviations[i]) == 0) {
                pos_ += kMonthAbbreviations[i].size();
                return static_cast<int>(i);
            }
        }
        throw OracleError("ORA-01843: not a valid month");
    }

    bool meridianPm() {
        const std::string rest = toUpper(text_.substr(pos_));
        // Either spelling is accepted, whatever the mask wrote.
        for (std::string_view spelling : {"A.M.", "P.M.", "AM", "PM"}) {
            if (rest.compare(0, spelling.size(), spelling) == 0) {
                pos_ += spelling.size();
                return spelling[0] == 'P';
            }
        }
        throw OracleError("ORA-01855: AM/A.M. or PM/P.M. required");
    }

    void literal(std::string_view expected) {
        // The match is case-sensitive, and text that ends too soon fails it as well.
        if (text_.substr(pos_, expected.size()) != expected) {
            throw OracleError("ORA-01861: literal does not match format string");
        }
        pos_ += expected.size();
    }

    bool onlyBlanksLeft() const {
        // Trailing blanks after the last element are allowed.
        return text_.find_first_not_of(' ', pos_) == std::string_view::npos;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

void checkRange(int value, int low, int high, const char* message) {
    if (value < low || value > high) {
        throw OracleError(message);
    }
}

int roundYear(int twoDigits, int currentYear) {
    // With a current year of 2030 (30 is below 50), 49 gives 2049 and 50 gives 1950. With 2075, 10
    // gives 2110 and 80 gives 2080.
    const int century = currentYear / 100 * 100;
    const int currentTwo = currentYear % 100;
    if (currentTwo < 50) {
        return twoDigits < 50 ? century + twoDigits : century - 100 + twoDigits;
    }
    return twoDigits < 50 ? century + 100 + twoDigits : century + twoDigits;
}

}  // namespace

db::DateTime parseDate(std::string_view text, std::string_view mask, const db::DateTime& today) {
    // Parts that neither the mask nor the text provides keep today's year and month, and day 1.
    db::DateTime result = db::DateTime::date(today.year, today.month, 1);
    DateReader reader(text);
    bool pm = false;
    bool twelveHour = false;
    for (const auto& item : lexMask(mask)) {
        if (item.element == Element::FillMode || item.element == Element::Exact) {
            continue;
        }
        if (item.element == Element::Literal) {
            // A quoted or alphanumeric literal must appear in the text exactly. A single
            // punctuation mark or blank in the mask only skips separators, so a mask written with
            // '/' also reads text written with '-' or '.'.
            if (item.literal.size() > 1 ||
                std::isalnum(static_cast<unsigned char>(item.literal[0]))) {
                reader.literal(item.literal);
            } else {
                reader.skipSeparators();
            }
            continue;
        }
        // Text that ends early leaves the remaining elements at their defaults. A literal still
        // due after that point is handled above the check, so a quoted one raises ORA-01861.
        if (reader.atEnd()) {
            break;  // the rest takes its defaults
        }
        switch (item.element) {
            case Element::Year4:
            case Element::RoundYear4:
                result.year = reader.digits(4);
                break;
            case Element::Year2:
                // YY keeps the current century: 05 with a current year of 2030 gives 2005.
                result.year = today.year / 100 * 100 + reader.digits(2);
                break;
            case Element::RoundYear2:
                result.year = roundYear(reader.digits(2), today.year);
                break;
            case Element::Month:
                result.month = reader.digits(2);
                checkRange(result.month, 1, 12, "ORA-01843: not a valid month");
                break;
            case Element::MonthName:
            case Element::MonthAbbreviation:
                result.month = reader.monthName() + 1;
                break;
            case Element::Day:
                // The day is not range-checked here. Day 0 or 32 is caught by the validity check
                // at the end as ORA-01847.
                result.day = reader.digits(2);
                break;
            case Element::DayOfYear:
            case Element::DayOfWeek:
                // Day of year and day of week are read only to move past them; they do not change
                // the result.
                reader.digits(item.element == Element::DayOfYear ? 3 : 1);
                break;
            case Element::Hour24:
                result.hour = reader.digits(2);
                checkRange(result.hour, 0, 23, "ORA-01850: hour must be between 0 and 23");
                break;
            case Element::Hour12:
                // The hour stays within 1 to 12 until the meridian is applied after the loop.
                twelveHour = true;
                result.hour = reader.digits(2);
                checkRange(result.hour, 1, 12, "ORA-01849: hour must be between 1 and 12");
                break;
            case Element::Minute:
                result.minute = reader.digits(2);
                checkRange(result.minute, 0, 59, "ORA-01851: minutes must be between 0 and 59");
                break;
            case Element::Second:
                result.second = reader.digits(2);
                checkRange(result.second, 0, 59, "ORA-01852: seconds must be between 0 and 59");
                break;
            case Element::SecondsOfDay: {
                const int seconds = reader.digits(5);
                checkRange(seconds, 0, 86399,
                           "ORA-01853: seconds in day must be between 0 and 86399");
                // Seconds of the day are split into fields, so 3661 gives 01:01:01.
                result.hour = seconds / 3600;
                result.minute = seconds / 60 % 60;
                result.second = seconds % 60;
                break;
            }
            case Element::Meridian:
                pm = reader.meridianPm();
                break;
            default:
                break;
        }
    }
    if (!reader.onlyBlanksLeft()) {
        throw OracleError(
            "ORA-01830: date format picture ends before converting entire input string");
    }
    if (twelveHour) {
        // 12 AM becomes 0 and 12 PM stays 12, since 12 % 12 is 0, plus 12 for PM. Without HH or
        // HH12, a meridian changes nothing.
        result.hour = result.hour % 12 + (pm ? 12 : 0);
    }
    checkRange(result.year, 1, 9999,
               "ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    // The date parts alone are checked, which also rejects 29 February in a non-leap year. The
    // time fields are returned as read.
    if (!db::DateTime::date(result.year, result.month, result.day).isValid()) {
        throw OracleError("ORA-01847: day of month must be between 1 and last day of month");
    }
    return result;
}

namespace {

enum class DateUnit { Year, Month, Day, Hour, Minute };

// Case-folds the unit and maps each listed spelling to one of five units. Any other spelling is
// ORA-01899, raised before any date work.
DateUnit dateUnit(std::string_view unit) {
    std::string u;
    for (char c : unit) {
        u.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    for (std::string_view year : {"YYYY", "YEAR", "YYY", "YY", "Y", "SYYYY", "RRRR", "RR"}) {
        if (u == year) {
            return DateUnit::Year;
        }
    }
    if (u == "MM" || u == "MONTH" || u == "MON" || u == "RM") {
        return DateUnit::Month;
    }
    if (u == "DD" || u == "DDD" || u == "J") {
        return DateUnit::Day;
    }
    if (u == "HH" || u == "HH12" || u == "HH24") {
        return DateUnit::Hour;
    }
    if (u == "MI") {
        return DateUnit::Minute;
    }
    throw OracleError("ORA-01899: bad precision specifier");
}

db::DateTime nextMonth(int year, int month) {
    // December rolls over to January 1 of the next year.
    return month == 12 ? db::DateTime::date(year + 1, 1, 1)
                       : db::DateTime::date(year, month + 1, 1);
}

}  // namespace

db::DateTime truncateDate(const db::DateTime& date, std::string_view unit) {
    // Day drops the time. Hour and Minute keep the fields above the unit and zero the ones below
    // it.
    switch (dateUnit(unit)) {
        case DateUnit::Year:
            return db::DateTime::date(date.year, 1, 1);
        case DateUnit::Month:
            return db::DateTime::date(date.year, date.month, 1);
        case DateUnit::Day:
            return date.dateOnly();
        case DateUnit::Hour:
            return {date.year, date.month, date.day, date.hour, 0, 0};
        case DateUnit::Minute:
            return {date.year, date.month, date.day, date.hour, date.minute, 0};
    }
    return date;
}

db::DateTime roundDate(const db::DateTime& date, std::string_view unit) {
    const db::DateTime start = truncateDate(date, unit);
    // Rounds up from July for Year, from the 16th for Month, from noon for Day, from minute 30 for
    // Hour and from second 30 for Minute. Otherwise the truncated value is returned.
    switch (dateUnit(unit)) {
        case DateUnit::Year:
            return date.month >= 7 ? db::DateTime::date(date.year + 1, 1, 1) : start;
        case DateUnit::Month:
            return date.day >= 16 ? nextMonth(date.year, date.month) : start;
        case DateUnit::Day:
            // Adding a fraction of a day to the serial and converting back carries into the next
            // day, month or year when needed, so 23:40 rounded to the hour gives 00:00 of the next
            // day.
            return date.hour >= 12 ? db::DateTime::fromSerial(start.toSerial() + 1) : start;
        case DateUnit::Hour:
            return date.minute >= 30 ? db::DateTime::fromSerial(start.toSerial() + 1.0 / 24)
                                     : start;
        case DateUnit::Minute:
            return date.second >= 30 ? db::DateTime::fromSerial(start.toSerial() + 1.0 / 1440)
                                     : start;
    }
    return date;
}

}  // namespace zentro::suite::oracle
