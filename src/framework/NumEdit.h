#pragma once

#include <QLineEdit>
#include <functional>

namespace zentro::framework {

// A single-line edit for a decimal number. While it has the focus the user edits a plain
// number (digits, one decimal separator, a leading minus); without the focus it shows the
// value with a fixed number of decimals and, by choice, thousands grouped. Keys that would
// make the number malformed are refused with a beep; leaving it with a value outside its
// range is refused too. Separators are those of the default locale.
class TNumEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TNumEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const noexcept { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    int Decimals() const noexcept { return decimals_; }
    void setDecimals(int decimals);
    bool ShowSeparator() const noexcept { return showSeparator_; }
    void setShowSeparator(bool on);
    double Value() const;
    void setValue(double value);
    double MinValue() const noexcept { return minValue_; }
    double MaxValue() const noexcept { return maxValue_; }
    void setMinValue(double value) { minValue_ = value; }
    void setMaxValue(double value) { maxValue_ = value; }
    void setOnOutOfRange(std::function<void()> handler) { onOutOfRange_ = std::move(handler); }

    // The text drawn while the control does not have the focus.
    QString formattedText() const;
    // A text read by the control's rule: digits and the first decimal separator count, a
    // leading minus negates.
    static double parse(const QString& text, const QLocale& locale);

  signals:
    // The control was left normally (not refused for its range).
    void exited();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString plainText(double value) const;
    bool allSelected() const;
    QChar decimalSeparator() const;
    void refuse();
    // Each answers true when the key is consumed.
    bool toggleSign();
    bool decimalSeparatorKey();
    bool makeRoomForDigit();
    bool outOfRange() const;

    Qt::Alignment alignment_ = Qt::AlignRight;
    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    std::function<void()> onOutOfRange_;
};

}  // namespace zentro::framework
