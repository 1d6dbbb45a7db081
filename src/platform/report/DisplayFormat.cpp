/*
 * Turns a database value into printed text. Dates use a Qt pattern or their own text, numbers use
 * a #/0 pattern with the locale's separators, and anything else prints as its own text.
 */
#include "platform/report/DisplayFormat.h"

#include <QDateTime>

#include "platform/db/DateTime.h"

namespace zentro::report {

namespace {

bool isNumberFormat(const QString& format) {
    return !format.isEmpty() &&
           (format.startsWith(QLatin1Char('#')) || format.startsWith(QLatin1Char('0')));
}

QString formatNumber(double number, const QString& format, const QLocale& locale) {
    const int point = format.indexOf(QLatin1Char('.'));
    // The decimals are the characters after the point: "#,##0.00" gives 2, and "0", with no point,
    // gives 0.
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    QLocale shown = locale;
    // Any comma in the format turns grouping on; without one, the locale's group separator is left
    // out.
    shown.setNumberOptions(format.contains(QLatin1Char(',')) ? QLocale::DefaultNumberOptions
                                                             : QLocale::OmitGroupSeparator);
    return shown.toString(number, 'f', decimals);
}

QDateTime qtDateTime(const db::DateTime& value) {
    return QDateTime(QDate(value.year, value.month, value.day),
                     QTime(value.hour, value.minute, value.second));
}

}  // namespace

QString formatValue(const db::Value& value, const QString& format, const QLocale& locale) {
    if (value.isNull()) {
        return {};
    }
    if (const auto* date = value.dateTimeIf()) {
        // A date under no format or a number format prints as its own text, with the time left out
        // when it is exactly midnight.
        if (format.isEmpty() || isNumberFormat(format)) {
            const bool midnight = date->hour == 0 && date->minute == 0 && date->second == 0;
            return QString::fromStdString(midnight ? date->toDateText() : date->toText());
        }
        return locale.toString(qtDateTime(*date), format);
    }
    // A text under a number format, or a number under a non-number format, falls through to its
    // own text.
    if (isNumberFormat(format) && value.isNumber()) {
        return formatNumber(value.asFloat(), format, locale);
    }
    return QString::fromStdString(value.asText());
}

}  // namespace zentro::report
