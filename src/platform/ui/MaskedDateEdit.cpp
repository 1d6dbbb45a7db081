/*
 * A QDateEdit in dd/MM/yyyy that handles digits and separators itself. keyPressEvent sends digits
 * to typeDigit and / . - to typeSeparator. These fill a "__/__/____" mask and put it into the line
 * edit through show(), with the validator taken off. section_, sectionDigits_, typedText_ and
 * typedCursor_ remember where typing stands, so the next key continues the same part. Typed text
 * becomes a date only when the owner reads typedDate(); textPending() tells whether text waits,
 * and dropTyped() puts the date's text back.
 */
#include "platform/ui/MaskedDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <array>

namespace zentro::ui {
namespace {

// Offset and length of one part in the masked text.
struct DatePart {
    int start;
    int length;
};

// Day, month and year in the text "dd/mm/yyyy".
constexpr std::array<DatePart, 3> kSections{{{0, 2}, {3, 2}, {6, 4}}};
constexpr int kNoSection = -1;
const QString kBlankDate = QStringLiteral("__/__/____");
constexpr QChar kBlank = QLatin1Char('_');

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// A part's digits; a part with anything else (or nothing) gives nothing.
std::optional<int> partValue(QString part, int minDigits, int maxDigits) {
    // Blanks are removed, so "5_" reads 5 and "__" gives nothing.
    part.remove(kBlank);
    part = part.trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // Callers allow 1 to 2 digits for day and month, 2 to 4 for the year.
    if (part.size() < minDigits || part.size() > maxDigits || !digits.match(part).hasMatch()) {
        return std::nullopt;
    }
    return part.toInt();
}

}  // namespace

const QString MaskedDateEdit::kFormat = QStringLiteral("dd/MM/yyyy");

MaskedDateEdit::MaskedDateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(kFormat);
    // Read at each key, an impossible day (31/02) would silently become another one.
    setKeyboardTracking(false);
}

bool MaskedDateEdit::textPending() const {
    // Any text other than the date's own formatting counts as pending, a half-filled mask
    // included.
    return lineEdit()->text() != date().toString(kFormat);
}

std::optional<QDate> MaskedDateEdit::typedDate() const {
    const QString text = lineEdit()->text().trimmed();
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    QStringList parts;
    // Eight bare digits are split by position: "25122024" gives 25, 12, 2024.
    if (eightDigits.match(text).hasMatch()) {
        parts = {text.mid(0, 2), text.mid(2, 2), text.mid(4, 4)};
    } else {
        // Any of the three separators splits, even mixed, as in "25.12-2024".
        parts = text.split(QRegularExpression(QStringLiteral("[/.-]")));
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto day = partValue(parts[0], 1, 2);
    const auto month = partValue(parts[1], 1, 2);
    auto year = partValue(parts[2], 2, 4);
    // partValue allows 2 to 4 year digits, but exactly 3 are refused here.
    if (!day || !month || !year || QString(parts[2]).remove(kBlank).trimmed().size() == 3) {
        return std::nullopt;
    }
    // "24" gives 2024, "05" gives 2005.
    if (*year < 100) {
        *year += 2000;  // a two-digit year is of this century
    }
    // An impossible date such as 31/02 is invalid here and gives nothing, instead of moving to
    // another day.
    const QDate typed(*year, *month, *day);
    return typed.isValid() ? std::optional<QDate>(typed) : std::nullopt;
}

void MaskedDateEdit::dropTyped() {
    // Forgetting the part means the next digit does not continue old typing.
    section_ = kNoSection;
    lineEdit()->setText(date().toString(kFormat));
}

void MaskedDateEdit::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored, so numpad digits count as plain digits.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QString text = event->text();
    // Other keys, and keys pressed with Ctrl or Alt, go to QDateEdit.
    if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) && text.size() == 1) {
        const QChar typed = text.front();
        if (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')) {
            typeDigit(typed);
            event->accept();
            return;
        }
        if (isSeparator(typed)) {
            typeSeparator();
            event->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void MaskedDateEdit::stepBy(int steps) {
    // A step changes the date itself, so any typing in progress no longer applies.
    section_ = kNoSection;
    QDateEdit::stepBy(steps);
    emit stepped();
}

int MaskedDateEdit::sectionAtCursor() const {
    const QLineEdit* edit = lineEdit();
    // With a selection, its start is the position that counts.
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    for (int section = 0; section < static_cast<int>(kSections.size()); ++section) {
        const DatePart& s = kSections.at(section);
        // A position at the end of a part belongs to that part: 2 (after "dd") is the day, 3
        // (after the slash) is the month.
        if (at <= s.start + s.length) {
            return section;
        }
    }
    // A position past the year's end still counts as the year.
    return static_cast<int>(kSections.size()) - 1;
}

bool MaskedDateEdit::continuesTyping() const {
    const QLineEdit* edit = lineEdit();
    // Typing continues only while the text and cursor are exactly as show() left them; a click or
    // any other change starts the part again.
    return section_ != kNoSection && !edit->hasSelectedText() && edit->text() == typedText_ &&
           edit->cursorPosition() == typedCursor_;
}

void MaskedDateEdit::typeDigit(QChar digit) {
    const QLineEdit* edit = lineEdit();
    QString text = edit->text();
    // A text that is not the 10-character mask, or one fully selected, starts a new blank date
    // from the day.
    if (text.size() != kBlankDate.size() ||
        (edit->hasSelectedText() && edit->selectedText() == edit->text())) {
        text = kBlankDate;  // a new date
        section_ = 0;
        sectionDigits_.clear();
    } else if (!continuesTyping()) {
        section_ = sectionAtCursor();
        sectionDigits_.clear();
    }
    // After the year is full, further digits are ignored until typing starts over.
    if (section_ >= static_cast<int>(kSections.size())) {
        return;  // the year is full
    }
    const DatePart& s = kSections.at(section_);
    sectionDigits_ += digit;
    // With an empty day, "3" gives "3_/__/____" and cursor 1; then "1" gives "31/__/____", and the
    // month becomes the part, with cursor 3.
    text.replace(s.start, s.length, sectionDigits_.leftJustified(s.length, kBlank));
    int cursor = s.start + static_cast<int>(sectionDigits_.size());
    if (sectionDigits_.size() == s.length) {
        ++section_;
        sectionDigits_.clear();
        if (section_ < static_cast<int>(kSections.size())) {
            cursor = kSections.at(section_).start;
        }
    }
    show(text, cursor);
}

void MaskedDateEdit::typeSeparator() {
    QString text = lineEdit()->text();
    const bool continuing = continuesTyping();
    if (!continuing) {
        section_ = sectionAtCursor();
        sectionDigits_.clear();
    }
    // A separator in the year, or in text that is not the mask, is ignored.
    if (section_ >= static_cast<int>(kSections.size()) - 1 || text.size() != kBlankDate.size()) {
        return;  // no part after the year
    }
    // After "31" moved on by itself, the "/" typed next is absorbed instead of skipping the month.
    if (continuing && sectionDigits_.isEmpty()) {
        return;  // the part just filled went on to this one already
    }
    const DatePart& s = kSections.at(section_);
    if (!sectionDigits_.isEmpty()) {
        // A part cut short is padded with zeros on the left: "5/" gives "05/" and the cursor moves
        // to the month.
        text.replace(s.start, s.length, sectionDigits_.rightJustified(s.length, QLatin1Char('0')));
    }
    ++section_;
    sectionDigits_.clear();
    // section_ is at most 1 before the increment, so the next part always exists.
    show(text, kSections.at(section_).start);
}

void MaskedDateEdit::show(const QString& text, int cursor) {
    QLineEdit* edit = lineEdit();
    // The text is set as typed, unseen by the date edit's own checks: they would refuse
    // each key of a date only partly typed, and turn an impossible day (31/02) into
    // another one without a word. The owner takes the text (typedDate) or drops it.
    const QSignalBlocker unseen(edit);
    // The validator is kept and put back after the text is set, so the date edit's checks stay in
    // place for other editing.
    const QValidator* checks = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(checks);
    edit->setCursorPosition(cursor);
    // The exact text and cursor shown are what continuesTyping compares against on the next key.
    typedText_ = edit->text();
    typedCursor_ = edit->cursorPosition();
}

}  // namespace zentro::ui
