#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace zentro::framework {

// Enter and the keypad's Enter: the key that moves to the next field.
bool isEnterKey(const QKeyEvent& event) noexcept;

// A grid of records (a table view over a dataset).
bool isDataGrid(const QWidget* widget) noexcept;

// A text box that takes line breaks.
bool isMultiLineText(const QWidget* widget) noexcept;

// Selects the grid's next column in the same row, the first after the last. Answers
// false for a widget that is not a data grid.
bool selectNextGridColumn(QWidget* widget);

// Whether Enter, typed in a record window's control, moves the focus to the next
// control. In a data grid it selects the next column instead and the grid still
// receives the key; in a multi-line text it makes a new line. False for other keys.
bool enterMovesToNextControl(const QKeyEvent& event, QWidget* focused);

// Key preview: the window sees every key typed in any of its controls before the control
// does. The handler answers true to consume the key. Lives as a child of the window.
class KeyPreview : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<bool(QKeyEvent& event, QWidget* focused)>;

    KeyPreview(QWidget* window, Handler handler);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    Handler handler_;
};

}  // namespace zentro::framework
