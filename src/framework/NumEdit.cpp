/*
 * Implements the numeric edit by keeping only text: Value() parses the text again on each call, so
 * every key handler edits the text and the number follows it. Focus in rewrites the text as a
 * plain number and selects it. Key presses are filtered and routed to the sign, separator and
 * digit helpers before anything is inserted. Focus out checks the range and, when the value is
 * outside it, takes the focus back. Without the focus, paintEvent draws formattedText() instead of
 * the edited text.
 */
#include "framework/NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

namespace zentro::framework {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(alignment_);
    setText(plainText(0));
}

QChar TNumEdit::decimalSeparator() const {
    return QLocale().decimalPoint().at(0);
}

double TNumEdit::parse(const QString& text, const QLocale& locale) {
    const QChar separator = locale.decimalPoint().at(0);
    // Starting from "0" lets empty text, or a lone separator, still read as a number; every other
    // character, group separators included, is skipped.
    QString working = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            working += c;
        } else if (c == separator && !separatorSeen) {
            working += c;
            separatorSeen = true;
        }
    }
    QLocale reader = locale;
    reader.setNumberOptions(QLocale::RejectGroupSeparator);
    double value = reader.toDouble(working);
    // Only a minus in the first place negates, and not when nothing was read, so "-" gives 0.
    // Example with ',' as separator: "-1.234,5" reads into "01234,5", which is 1234.5 and then
    // -1234.5.
    if (working != QStringLiteral("0") && text.startsWith(QLatin1Char('-'))) {
        value = -value;
    }
    return value;
}

double TNumEdit::Value() const {
    // The control's own name is what it shows at design time with a value of 0.
    if (!objectName().isEmpty() && text() == objectName()) {
        return 0;
    }
    return parse(text(), QLocale());
}

QString TNumEdit::plainText(double value) const {
    QLocale writer;
    // The edited text has no grouping. With ',' as separator, 1234.5 at 2 decimals gives
    // "1234,50".
    writer.setNumberOptions(QLocale::OmitGroupSeparator);
    return writer.toString(value, 'f', decimals_);
}

void TNumEdit::setValue(double value) {
    setText(plainText(value));
    // Selecting everything while focused lets the next key replace the new value; update()
    // repaints the unfocused drawing.
    if (hasFocus()) {
        selectAll();
    }
    update();
}

void TNumEdit::setDecimals(int decimals) {
    // The value is read before decimals_ changes, so it is rewritten with the new count. Lowering
    // the count rounds the value, and a negative count is taken as 0.
    const double value = Value();
    decimals_ = std::max(0, decimals);
    setValue(value);
}

void TNumEdit::setAlignment(Qt::Alignment alignment) {
    // Stored apart from QLineEdit's alignment because paintEvent draws the unfocused text itself
    // with alignment_.
    alignment_ = alignment;
    QLineEdit::setAlignment(alignment);
    update();
}

void TNumEdit::setShowSeparator(bool on) {
    showSeparator_ = on;
    update();
}

QString TNumEdit::formattedText() const {
    QLocale writer;
    writer.setNumberOptions(showSeparator_ ? QLocale::DefaultNumberOptions
                                           : QLocale::OmitGroupSeparator);
    return writer.toString(Value(), 'f', decimals_);
}

bool TNumEdit::allSelected() const {
    return hasSelectedText() && selectedText() == text();
}

void TNumEdit::refuse() {
    QApplication::beep();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys with no printable text, or held with Ctrl, Alt or Meta, go to QLineEdit untouched.
    const bool characterKey =
        !typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!characterKey) {
        QLineEdit::keyPressEvent(event);  // navigation, Backspace, copy, cut, paste, select all
        return;
    }
    QChar key = typed.at(0);
    // Both ',' and '.' become the locale's separator, so either key works whatever the locale.
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) {
        key = decimalSeparator();
    }
    const bool digit = key.isDigit();
    const bool separator = key == decimalSeparator();
    const bool minus = key == QLatin1Char('-');
    if (!digit && !separator && !minus) {
        refuse();
        return;
    }
    // Nothing can be typed in front of the minus sign.
    if (Value() < 0 && cursorPosition() == 0 && !hasSelectedText() && !minus) {
        refuse();
        return;
    }
    if (separator && decimals_ == 0) {
        refuse();
        return;
    }
    // With the whole text selected, minus and the separator fall through to insert() and replace
    // the selection instead of editing the number in place.
    if (minus && !allSelected()) {
        toggleSign();
        return;
    }
    if (separator && !allSelected()) {
        decimalSeparatorKey();
        return;
    }
    if (digit && !makeRoomForDigit()) {
        refuse();
        return;
    }
    insert(QString(key));
}

bool TNumEdit::toggleSign() {
    const double value = Value();
    // Zero has no sign to toggle, so the key is consumed and no "-0" appears.
    if (value == 0) {
        return true;
    }
    int caret = cursorPosition();
    if (value > 0) {
        // The caret moves with the sign, so it stays beside the same digit.
        setText(QLatin1Char('-') + text());
        ++caret;
    } else {
        // A negative value's text starts with the minus that parse() needed to negate it, so
        // dropping the first character removes the sign.
        setText(text().mid(1));
        caret = std::max(0, caret - 1);
    }
    setCursorPosition(caret);
    return true;
}

bool TNumEdit::decimalSeparatorKey() {
    const int existing = text().indexOf(decimalSeparator());
    // A second separator is never inserted; the key only moves the caret past the one already
    // there.
    if (existing >= 0) {
        deselect();
        setCursorPosition(existing + 1);
        return true;
    }
    int caret = cursorPosition();
    if (hasSelectedText()) {
        caret = selectionStart();
    }
    QString kept = text();
    // Digits after the caret beyond the decimal count are cut. Example at 2 decimals: "12345" with
    // the caret at 2 becomes "1234", then "12,34" with the caret after the separator.
    if (kept.size() - caret > decimals_) {
        kept.truncate(caret + decimals_);
    }
    kept.insert(caret, decimalSeparator());
    setText(kept);
    setCursorPosition(caret + 1);
    return true;
}

// A full decimal part takes a new digit typed inside it by dropping its last digit; at
// its end it takes none.
bool TNumEdit::makeRoomForDigit() {
    const int existing = text().indexOf(decimalSeparator());
    // Text without a separator, a selection about to be replaced, and digits typed before the
    // separator are not limited here.
    if (existing < 0 || hasSelectedText() || cursorPosition() <= existing) {
        return true;
    }
    const int digitsAfter = static_cast<int>(text().size()) - existing - 1;
    if (digitsAfter < decimals_) {
        return true;
    }
    const int caret = cursorPosition();
    if (caret >= text().size()) {
        return false;
    }
    // Example at 2 decimals: in "12,34" with the caret after the separator, the "4" is dropped,
    // and typing 5 then gives "12,53".
    setText(text().left(text().size() - 1));
    setCursorPosition(caret);
    return true;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Rewriting from the value turns any text into a plain number with the set decimals. selectAll
    // comes after the base handler, so the whole value is selected whatever the focus reason.
    setText(plainText(Value()));
    QLineEdit::focusInEvent(event);
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    // Read before the base handler gives the focus. Otherwise the click that brings the focus in
    // would leave only a caret where focusInEvent had selected everything.
    const bool hadFocus = hasFocus();
    QLineEdit::mousePressEvent(event);
    if (!hadFocus) {
        selectAll();
    }
}

bool TNumEdit::outOfRange() const {
    // A range of 0 to 0 means no range; any other pair is checked with both ends allowed.
    if (minValue_ == 0 && maxValue_ == 0) {
        return false;
    }
    const double value = Value();
    return value < minValue_ || value > maxValue_;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    if (!outOfRange()) {
        QLineEdit::focusOutEvent(event);
        // Repaints so the formatted text replaces the edited one.
        update();
        emit exited();
        return;
    }
    if (onOutOfRange_) {
        onOutOfRange_();
    } else {
        refuse();
    }
    {
        // The base focus-out still runs, but with signals blocked, so QLineEdit's editingFinished
        // is not sent for a refused value.
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(event);
    }
    // The focus is taken back once the change that took it away has finished.
    QMetaObject::invokeMethod(
        this,
        [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        },
        Qt::QueuedConnection);
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Draws the frame and then the formatted text itself: 2 units in from each side of the
    // contents rect, centred vertically, and gray when disabled.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
    painter.drawText(area,
                     static_cast<int>((alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                     formattedText());
}

}  // namespace zentro::framework
