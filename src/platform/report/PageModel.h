#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/ReportFont.h"

namespace zentro::report {

enum class Align { Left, Center, Right };

// One thing drawn on a laid-out page, placed in millimetres from the page's top-left
// corner and tagged with the band and the printable it came from, so tests and tools
// can find what a report printed without reading pixels.
struct PageItem {
    enum class Kind { Text, Line, Box, Image };

    Kind kind = Kind::Text;
    QRectF rect;        // mm
    QStringList lines;  // a text, already broken into the lines it prints as
    Font font;
    Align align = Align::Left;
    QColor color = Qt::black;
    QColor background = Qt::transparent;
    double penMm = 0.2;  // lines and box frames
    QImage image;
    QString band;
    QString name;   // the printable's name
    QString field;  // the data field it prints, when it prints one

    QString text() const { return lines.join(QLatin1Char('\n')); }
};

struct Page {
    QSizeF sizeMm;
    // The part of the page inside the margins, where every item must lie.
    QRectF printableMm;
    std::vector<PageItem> items;

    // Items of a band (by name), in the order they were placed.
    std::vector<const PageItem*> itemsOf(const QString& band) const;
    // The first item printed by a printable, null when none.
    const PageItem* item(const QString& name) const;
};

struct PageModel {
    std::vector<Page> pages;

    int pageCount() const noexcept { return static_cast<int>(pages.size()); }
};

}  // namespace zentro::report
