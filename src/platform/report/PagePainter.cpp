/*
 * Draws a page's items in order onto any QPainter device, scaling millimetre rectangles by the
 * device's pixels per millimetre. Text is drawn in the layout's measuring units, so the line
 * breaks and alignment worked out during layout still hold. Lines, boxes and images are drawn
 * directly in device pixels. Painter state is saved and restored around the page and around each
 * text, so the caller's pen, font and transform come back unchanged.
 */
#include "platform/report/PagePainter.h"

#include <QPainter>

#include "platform/report/PageModel.h"

namespace zentro::report {

namespace {

QPen penOf(const PageItem& item, double pixelsPerMm) {
    QPen pen(item.color);
    // A pen is never thinner than half a pixel, so a hairline still shows on a low-resolution
    // device.
    pen.setWidthF(std::max(item.penMm * pixelsPerMm, 0.5));
    return pen;
}

QRectF scaled(const QRectF& mm, double pixelsPerMm) {
    return {mm.left() * pixelsPerMm, mm.top() * pixelsPerMm, mm.width() * pixelsPerMm,
            mm.height() * pixelsPerMm};
}

void paintText(QPainter& painter, const PageItem& item, double pixelsPerMm) {
    const QRectF box = scaled(item.rect, pixelsPerMm);
    if (item.background.alpha() > 0) {
        painter.fillRect(box, item.background);
    }
    painter.save();
    // The clip is one pixel wider than the box on each side, so text that overflows is cut off
    // near its box without trimming glyphs that touch the edge.
    painter.setClipRect(box.adjusted(-1, -1, 1, 1));
    // Drawn in the measuring unit, so the text lands where the layout measured it.
    painter.translate(box.topLeft());
    // After the translate, this scale maps one measuring unit to pixelsPerMm / kUnitsPerMm device
    // pixels.
    const double scale = pixelsPerMm / kUnitsPerMm;
    painter.scale(scale, scale);
    const QFont font = qtFont(item.font);
    painter.setFont(font);
    painter.setPen(item.color);
    const double width = item.rect.width() * kUnitsPerMm;
    const double lineHeight = lineHeightMm(item.font) * kUnitsPerMm;
    // The first baseline sits one ascent below the box top, and each later line sits one line
    // height lower.
    double baseline = ascentMm(item.font) * kUnitsPerMm;
    for (const QString& line : item.lines) {
        // For example, in a 40 mm box a 30 mm line starts at 10 mm when right-aligned and at 5 mm
        // when centred.
        const double advance = textWidthMm(item.font, line) * kUnitsPerMm;
        double x = 0;
        if (item.align == Align::Right) {
            x = width - advance;
        } else if (item.align == Align::Center) {
            x = (width - advance) / 2;
        }
        painter.drawText(QPointF(x, baseline), line);
        baseline += lineHeight;
    }
    painter.restore();
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMm) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PageItem& item : page.items) {
        const QRectF box = scaled(item.rect, pixelsPerMm);
        switch (item.kind) {
            case PageItem::Kind::Text:
                paintText(painter, item, pixelsPerMm);
                break;
            case PageItem::Kind::Line:
                painter.setPen(penOf(item, pixelsPerMm));
                // A line runs along the longer side of its box, at the box's top or left.
                if (box.width() >= box.height()) {
                    painter.drawLine(box.topLeft(), box.topRight());
                } else {
                    painter.drawLine(box.topLeft(), box.bottomLeft());
                }
                break;
            case PageItem::Kind::Box:
                if (item.background.alpha() > 0) {
                    painter.fillRect(box, item.background);
                }
                if (item.penMm > 0) {
                    painter.setPen(penOf(item, pixelsPerMm));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(box);
                }
                break;
            case PageItem::Kind::Image: {
                // The image is stretched to the box's pixel size, ignoring its own aspect ratio.
                const QImage image = item.image.scaled(box.size().toSize(), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation);
                painter.drawImage(box.topLeft(), image);
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace zentro::report
