#include "session/ShortDateFormat.h"

namespace zentro::session {
namespace {

QString& format() {
    static QString value = QStringLiteral("dd/mm/yyyy");
    return value;
}

// Qt spells the month "MM" and minutes "mm"; a short date has no minutes.
QString qtFormat() {
    QString result = format();
    result.replace(QLatin1String("mm"), QLatin1String("MM"), Qt::CaseInsensitive);
    return result;
}

}  // namespace

const QString& shortDateFormat() noexcept {
    return format();
}

void setShortDateFormat(const QString& value) {
    format() = value;
}

QString shortDateQtFormat() {
    return qtFormat();
}

QString formatShortDate(const QDate& date) {
    return date.toString(qtFormat());
}

QDate parseShortDate(const QString& text) {
    return QDate::fromString(text.trimmed(), qtFormat());
}

}  // namespace zentro::session
