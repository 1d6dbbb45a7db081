#include "platform/ui/SpeedButton.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace zentro::ui {

SpeedButton::SpeedButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(objectName);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // As wide as the caption needs, never narrower than the suite's button; a window may
    // still fix a width of its own.
    setFixedHeight(kDefaultHeight);
    setMinimumWidth(kDefaultWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QFont captionFont = font();
    captionFont.setPointSize(8);
    captionFont.setBold(true);
    setFont(captionFont);

    // Navy while usable; a disabled button keeps the style's greyed caption, so that a
    // locked command looks locked.
    QPalette navyCaption = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        navyCaption.setColor(group, QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    }
    setPalette(navyCaption);
}

QSize SpeedButton::sizeHint() const {
    QString caption = text();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int captionWidth = fontMetrics().horizontalAdvance(caption) + kCaptionMargin;
    return {std::max(kDefaultWidth, captionWidth), kDefaultHeight};
}

QSize SpeedButton::minimumSizeHint() const {
    return sizeHint();
}

void SpeedButton::setHint(const QString& hint) {
    const QString previous = std::exchange(hint_, hint);
    updateToolTip(previous);
}

void SpeedButton::setShowHint(bool show) {
    showHint_ = show;
    updateToolTip(hint_);
}

void SpeedButton::setGlyph(const QIcon& glyph) {
    setIcon(glyph);
    setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

// A shown hint is the tooltip; a hidden one takes away only a tooltip it made itself, so a
// tooltip of the window's own (a notice) stays when the hint is reworded.
void SpeedButton::updateToolTip(const QString& previousHint) {
    if (showHint_) {
        setToolTip(hint_);
    } else if (toolTip() == previousHint) {
        setToolTip(QString());
    }
}

}  // namespace zentro::ui
