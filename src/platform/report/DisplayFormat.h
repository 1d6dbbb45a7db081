#pragma once

#include <QLocale>
#include <QString>

#include "platform/db/Value.h"

namespace zentro::report {

// A field's printed text under a display format:
// - numbers: "0", "0.00", "#,##0", "#,##0.00" (digits after the point fix the decimals; a
//   comma groups thousands), with the locale's separators;
// - dates and times: a Qt date-time format ("dd/MM/yyyy", "dd/MM/yyyy HH:mm");
// - empty: the value's own text (dates as dd/mm/yyyy, with the time when it has one).
// A null value prints as an empty text under any format; a text under a number format is
// printed as it stands.
QString formatValue(const db::Value& value, const QString& format, const QLocale& locale);

}  // namespace zentro::report
