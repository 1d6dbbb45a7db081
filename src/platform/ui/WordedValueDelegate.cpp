/*
 * Lets the base delegate format the stored value, then rewords that text each time it is
 * displayed, in the language languageOf reads from the view's window. A language change therefore
 * shows on the next repaint, and the model is never written.
 */
#include "platform/ui/WordedValueDelegate.h"

#include "platform/ui/Catalogue.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::ui {

WordedValueDelegate::WordedValueDelegate(QWidget* view) : QStyledItemDelegate(view), view_(view) {}

QString WordedValueDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    const QString stored = QStyledItemDelegate::displayText(value, locale);
    return translated(languageOf(*view_), stored);
}

}  // namespace zentro::ui
