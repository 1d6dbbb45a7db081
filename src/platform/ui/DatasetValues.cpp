/*
 * Turns a db::Value into the QVariant a table cell needs. displayValue gives what the cell shows;
 * editValue gives the value in its own type. Each tries the value's kinds in turn and returns an
 * invalid QVariant when none matches.
 */
#include "platform/ui/DatasetValues.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace zentro::ui {

namespace {

QDateTime toQDateTime(const db::DateTime& moment) {
    // Only whole seconds carry over; parts QDate or QTime cannot hold give an invalid result.
    return QDateTime(QDate(moment.year, moment.month, moment.day),
                     QTime(moment.hour, moment.minute, moment.second));
}

QString dateText(const db::DateTime& moment) {
    // A moment at exactly 00:00:00 shows as a date alone; 14:30:00 shows with its time.
    const bool midnight = moment.hour == 0 && moment.minute == 0 && moment.second == 0;
    return QString::fromStdString(midnight ? moment.toDateText() : moment.toText());
}

}  // namespace

QVariant displayValue(const db::Value& value) {
    if (const auto* integer = value.integerIf()) {
        return QVariant::fromValue<qlonglong>(*integer);
    }
    if (const auto* floating = value.floatIf()) {
        return *floating;
    }
    if (const auto* text = value.textIf()) {
        return QString::fromStdString(*text);
    }
    if (const auto* moment = value.dateTimeIf()) {
        return dateText(*moment);
    }
    // Any other kind, such as null or bytes, shows nothing.
    return {};
}

QVariant editValue(const db::Value& value) {
    if (const auto* moment = value.dateTimeIf()) {
        return toQDateTime(*moment);
    }
    if (const auto* bytes = value.bytesIf()) {
        return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                          static_cast<qsizetype>(bytes->size()));
    }
    // Integers, floats and text are the same in both roles.
    return displayValue(value);
}

}  // namespace zentro::ui
