/*
 * Walks a widget tree and switches its input controls on or off. The helper applies the rule for a
 * control's kind, and the walk descends only into children that match no rule, so a compound
 * control's inner parts are never reached.
 */
#include "session/ControlEnabling.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace zentro::session {
namespace {

// True when the rule for the control's kind applied; false for containers and
// anything else that is left as it is.
bool applyKindRule(QWidget* control, bool enable) {
    // Line edits are tested first and made read-only, not disabled, because a disabled edit would
    // not let its text be selected.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setReadOnly(!enable);
        return true;
    }
    const bool inputControl =
        qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
        qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QAbstractItemView*>(control);
    if (inputControl) {
        control->setEnabled(enable);
    }
    return inputControl;
}

}  // namespace

void HabilitaControles(QWidget* container, bool enable) {
    if (container == nullptr) {
        return;
    }
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Non-widget children such as layouts are skipped, and so are child windows, which keeps
        // dialogs owned by the container out of the walk.
        if (child == nullptr || child->isWindow()) {
            continue;
        }
        if (!applyKindRule(child, enable)) {
            HabilitaControles(child, enable);
        }
    }
}

}  // namespace zentro::session
