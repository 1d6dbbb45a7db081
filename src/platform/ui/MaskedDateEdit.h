#pragma once

#include <QDateEdit>
#include <optional>

namespace zentro::ui {

// A date edit (dd/mm/yyyy) typed the way a masked field is typed. Digits fill the part of
// the date the cursor is in (day, month or year) from its start and go on to the next part
// when it is full; a separator ends the part (a day "1" becomes "01"); a whole selection is
// emptied first. So a whole date can be typed with or without its separators, or one part
// over the part it replaces. What is typed is only a text until the owner takes it
// (typedDate) or drops it; stepping (arrow keys, Page keys, the wheel, the arrows) changes
// the date at once and says so.
class MaskedDateEdit : public QDateEdit {
    Q_OBJECT

  public:
    static const QString kFormat;  // "dd/MM/yyyy"

    explicit MaskedDateEdit(QWidget* parent = nullptr);

    // Whether the text shows something other than the date held.
    bool textPending() const;
    // The text as a date: day, month and year typed (one-digit day or month, two-digit
    // year of this century allowed), or eight digits; nothing for an impossible date.
    std::optional<QDate> typedDate() const;
    // Shows the date held again, dropping what was typed.
    void dropTyped();

  signals:
    // The date was stepped up or down.
    void stepped();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

  private:
    void typeDigit(QChar digit);
    void typeSeparator();
    int sectionAtCursor() const;
    bool continuesTyping() const;
    void show(const QString& text, int cursor);

    // Where the last typed character left the text and the cursor; typing goes on in the
    // same part only while both are as it left them.
    QString typedText_;
    int typedCursor_ = -1;
    int section_ = -1;
    QString sectionDigits_;
};

}  // namespace zentro::ui
