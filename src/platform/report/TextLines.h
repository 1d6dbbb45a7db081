#pragma once

#include <QString>
#include <QStringList>

#include "platform/report/ReportFont.h"

namespace zentro::report {

// Breaks a text into the lines it prints as in a given width: at its own line breaks,
// then at words; a word longer than the width is broken where it must.
QStringList wrapText(const QString& text, const Font& font, double widthMm);

}  // namespace zentro::report
