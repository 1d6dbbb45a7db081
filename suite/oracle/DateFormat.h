#pragma once

#include <string>
#include <string_view>

#include "platform/db/DateTime.h"

namespace zentro::suite::oracle {

// Oracle date masks (any letter case): YYYY, RRRR, YY, RR, MM, MON, MONTH (Portuguese
// names), DD, DDD, D, HH24, HH12, HH, MI, SS, SSSSS, AM/PM, FM, FX, punctuation and
// "quoted text". An unknown element raises ORA-01821.

// TO_CHAR of a date.
std::string formatDate(const db::DateTime& date, std::string_view mask);

// TO_DATE: reads `text` by `mask`. Missing parts take Oracle's defaults: the year and month
// of `today`, day 1, midnight. Punctuation in the mask matches any punctuation. Raises
// ORA-01858, ORA-01843, ORA-01847, ORA-01830 ... for text that does not fit.
db::DateTime parseDate(std::string_view text, std::string_view mask, const db::DateTime& today);

// TRUNC(date, unit) with the units 'YYYY' ('YEAR', 'Y', ...), 'MM' ('MONTH', 'MON'),
// 'DD' ('DDD', 'J'), 'HH' ('HH24'), 'MI'; ORA-01899 for others.
db::DateTime truncateDate(const db::DateTime& date, std::string_view unit);
// ROUND(date, unit): the nearer start of a unit (a month rounds up from the 16th, a year
// from July).
db::DateTime roundDate(const db::DateTime& date, std::string_view unit);

}  // namespace zentro::suite::oracle
