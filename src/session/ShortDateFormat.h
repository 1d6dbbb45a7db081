#pragma once

#include <QDate>
#include <QString>

namespace zentro::session {

// The module's short date format, in the suite's notation ("dd/mm/yyyy": dd day, mm
// month, yyyy year). The library sets it at start-up; date texts the module writes or
// parses (date fields read as text, typed dates) follow it. It is the module's own and
// leaves the host's formats alone.
const QString& shortDateFormat() noexcept;
void setShortDateFormat(const QString& format);

// The short date format in Qt's notation ("dd/MM/yyyy"), for formatting dates to print.
QString shortDateQtFormat();

// Formats and parses with the short date format; an unparsable text gives an invalid date.
QString formatShortDate(const QDate& date);
QDate parseShortDate(const QString& text);

}  // namespace zentro::session
