#include "platform/ui/SpeedButton.h"

namespace zentro::ui {

SpeedButton::SpeedButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(objectName);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFixedSize(kDefaultWidth, kDefaultHeight);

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

void SpeedButton::setHint(const QString& hint) {
    hint_ = hint;
    updateToolTip();
}

void SpeedButton::setShowHint(bool show) {
    showHint_ = show;
    updateToolTip();
}

void SpeedButton::setGlyph(const QIcon& glyph) {
    setIcon(glyph);
    setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

void SpeedButton::updateToolTip() {
    setToolTip(showHint_ ? hint_ : QString());
}

}  // namespace zentro::ui
