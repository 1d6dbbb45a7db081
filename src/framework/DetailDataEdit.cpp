/*
 * A line edit tied to one named field of a dataset's current row. bind stores the dataset and
 * name, subscribes refresh to its changes and shows the value; focusOutEvent, under the error
 * guard, runs commitText and then the exit check. writing_ is raised only around commitText's
 * setValue.
 */
#include "framework/DetailDataEdit.h"

#include <QFocusEvent>

namespace zentro::framework {

DetailDataEdit::DetailDataEdit(const QString& objectName, ui::ErrorHandler& errors, QWidget* parent)
    : QLineEdit(parent), guard_(errors) {
    setObjectName(objectName);
}

void DetailDataEdit::bind(db::DataSet& dataSet, std::string fieldName) {
    dataSet_ = &dataSet;
    fieldName_ = std::move(fieldName);
    subscription_ = dataSet.subscribe([this](db::DataSet::Change, int) {
        // The change notice caused by this box's own write does not reload the box.
        if (!writing_) {
            refresh();
        }
    });
    refresh();
}

bool DetailDataEdit::rowEditable() const {
    return dataSet_ != nullptr && (dataSet_->state() == db::DataSet::State::Edit ||
                                   dataSet_->state() == db::DataSet::State::Insert);
}

void DetailDataEdit::refresh() {
    if (dataSet_ == nullptr || !dataSet_->active() ||
        (dataSet_->isEmpty() && dataSet_->state() != db::DataSet::State::Insert)) {
        clear();
        return;
    }
    const auto field = dataSet_->findField(fieldName_);
    setText(field ? QString::fromStdString(field->asText()) : QString());
}

void DetailDataEdit::commitText() {
    if (!rowEditable() || isReadOnly()) {
        return;
    }
    db::Field field = dataSet_->field(fieldName_);
    const std::string typed = text().toStdString();
    // Leaving a field without changing it writes nothing.
    if (typed == field.asText()) {
        return;
    }
    // A throwing parser refuses the text before writing_ is raised or the field touched.
    const db::Value value = parser_ ? parser_(text()) : db::Value(typed);
    writing_ = true;
    // Lowers writing_ again even when setValue throws.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{writing_};
    field.setValue(value);
}

// The text is written and checked when the focus moves on inside the window, not when
// another window or a menu takes it for a while (a save writes it then in any case).
void DetailDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const bool leftTheField =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (!leftTheField) {
        return;
    }
    guard_.run([this] {
        commitText();
        if (onExit_) {
            onExit_();
        }
    });
}

}  // namespace zentro::framework
