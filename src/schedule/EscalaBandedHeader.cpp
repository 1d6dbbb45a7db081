/*
 * Paints a band row above the ordinary column titles, with each band's caption centred across the
 * visible sections assigned to it. paintSection pushes every title down by bandHeight, and
 * sizeHint adds the same height, so the base header leaves a free strip at the top. paintEvent
 * fills that strip with bands after the base painting is done. The band map and the captions are
 * independent: a captioned band with no visible column draws nothing, and so does a column mapped
 * to a band past the end of the caption list.
 */
#include "schedule/EscalaBandedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace zentro::schedule {

EscalaBandedHeader::EscalaBandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
}

QString EscalaBandedHeader::shownBandCaption(int band) const {
    const QString caption = bandCaptions_.value(band);
    // An empty caption skips the wording function, so an uncaptioned band stays blank in every
    // language.
    return wording_ && !caption.isEmpty() ? wording_(caption) : caption;
}

void EscalaBandedHeader::setWording(Wording wording) {
    wording_ = std::move(wording);
    viewport()->update();
}

void EscalaBandedHeader::setBandCaptions(const QStringList& captions) {
    bandCaptions_ = captions;
    updateGeometry();
    viewport()->update();
}

void EscalaBandedHeader::setColumnBands(QMap<int, int> bandOfColumn) {
    bandOfColumn_ = std::move(bandOfColumn);
    viewport()->update();
}

int EscalaBandedHeader::bandHeight() const {
    // One text line plus 6 px; sizeHint and paintSection both add this, so the titles start
    // exactly where the band row ends.
    return fontMetrics().height() + 6;
}

QSize EscalaBandedHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + bandHeight());
    return size;
}

QRect EscalaBandedHeader::bandRect(int band) const {
    int left = -1;
    int right = -1;
    for (auto it = bandOfColumn_.cbegin(); it != bandOfColumn_.cend(); ++it) {
        // Hidden columns and keys at or past count() do not widen the band.
        if (it.value() != band || isSectionHidden(it.key()) || it.key() >= count()) {
            continue;
        }
        const int x = sectionViewportPosition(it.key());
        const int end = x + sectionSize(it.key());
        // The span runs from the leftmost to the rightmost member, so members at 0–50 and 100–150
        // give one rect 0–150 over whatever sits between them.
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, end);
    }
    if (left < 0) {
        return {};
    }
    return QRect(left, 0, right - left, bandHeight());
}

void EscalaBandedHeader::paintSection(QPainter* painter, const QRect& rect,
                                      int logicalIndex) const {
    // The column titles sit below the band row.
    QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight(), 0, 0), logicalIndex);
}

void EscalaBandedHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    for (int band = 0; band < bandCaptions_.size(); ++band) {
        paintBand(painter, band);
    }
}

void EscalaBandedHeader::paintBand(QPainter& painter, int band) const {
    const QRect rect = bandRect(band);
    if (rect.isEmpty()) {
        return;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = 0;
    option.text = shownBandCaption(band);
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

}  // namespace zentro::schedule
