/*
 * Splits a text at its line breaks, counting CRLF as one break, then wraps each paragraph with
 * Qt's text layout. The width in millimetres is converted to layout units first. An empty
 * paragraph still yields one empty line, so blank lines keep their height.
 */
#include "platform/report/TextLines.h"

#include <QTextLayout>

namespace zentro::report {

namespace {

void wrapParagraph(const QString& paragraph, const QFont& font, double width, QStringList& lines) {
    if (paragraph.isEmpty()) {
        lines << QString();
        return;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line is cut from the paragraph by its start and length, then trimmed, so the spaces
        // at a wrap point do not print.
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
}

}  // namespace

QStringList wrapText(const QString& text, const Font& font, double widthMm) {
    QStringList lines;
    const QFont qfont = qtFont(font);
    const double width = widthMm * kUnitsPerMm;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        wrapParagraph(paragraph, qfont, width, lines);
    }
    return lines;
}

}  // namespace zentro::report
