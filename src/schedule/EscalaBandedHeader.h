#pragma once

#include <QHeaderView>
#include <QMap>
#include <QStringList>

#include "platform/ui/WindowTexts.h"

namespace zentro::schedule {

// A column header with a band row above the column titles: each band spans the visible
// columns that belong to it and shows its caption (a band may have none).
class EscalaBandedHeader : public QHeaderView, public ui::TranslatableTexts {
    Q_OBJECT

  public:
    explicit EscalaBandedHeader(QWidget* parent = nullptr);

    void setBandCaptions(const QStringList& captions);
    QStringList bandCaptions() const { return bandCaptions_; }
    // A band's caption as shown, in the wording given.
    QString shownBandCaption(int band) const;
    void setWording(Wording wording) override;
    // Which band a column (logical index) belongs to; columns without one draw none.
    void setColumnBands(QMap<int, int> bandOfColumn);
    int bandOf(int logicalIndex) const { return bandOfColumn_.value(logicalIndex, -1); }
    // The viewport span of a band's visible columns; empty when none is visible.
    QRect bandRect(int band) const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    int bandHeight() const;
    void paintBand(QPainter& painter, int band) const;

    QStringList bandCaptions_;
    QMap<int, int> bandOfColumn_;
    Wording wording_;
};

}  // namespace zentro::schedule
