/*
 * Enter-key rules for record windows: classifying keys and controls, moving a grid's column
 * selection, and a key preview that hands each key press reaching a window's focused control to
 * that window's handler first.
 */
#include "framework/EnterKeyRule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace zentro::framework {

bool isEnterKey(const QKeyEvent& event) noexcept {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isDataGrid(const QWidget* widget) noexcept {
    return qobject_cast<const QTableView*>(widget) != nullptr;
}

bool isMultiLineText(const QWidget* widget) noexcept {
    return qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr;
}

// Example: with three columns and column 2 current, column 0 becomes current; with no current
// cell, row 0, column 0.
bool selectNextGridColumn(QWidget* widget) {
    auto* grid = qobject_cast<QTableView*>(widget);
    if (grid == nullptr) {
        return false;
    }
    QAbstractItemModel* model = grid->model();
    // An empty grid still counts as a grid: the key is handled, nothing is selected.
    if (model == nullptr || model->columnCount() == 0 || model->rowCount() == 0) {
        return true;
    }
    const QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : -1;
    const int next = column + 1 >= model->columnCount() ? 0 : column + 1;
    grid->setCurrentIndex(model->index(row, next));
    return true;
}

bool enterMovesToNextControl(const QKeyEvent& event, QWidget* focused) {
    if (!isEnterKey(event)) {
        return false;
    }
    // A grid answers false after moving, so it still receives the key.
    if (selectNextGridColumn(focused)) {
        return false;
    }
    return !isMultiLineText(focused);
}

// Parented to the window, so the preview goes with it.
KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    // Keys go to the focused control first; only the application sees them before it.
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Once per key: when it reaches the window's focused control, not again on its way
    // up to the parents.
    if (widget == nullptr || widget->window() != window_ || widget != window_->focusWidget()) {
        return false;
    }
    // The handler's answer is the filter's: true stops the key there.
    return handler_(*static_cast<QKeyEvent*>(event), widget);
}

}  // namespace zentro::framework
