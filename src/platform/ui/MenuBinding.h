#pragma once

class QAbstractButton;
class QAction;

namespace zentro::ui {

// A menu command performs a click of its toolbar button, so rebinding the button changes
// the menu command too, and a disabled button ignores the menu as well. The binding lives
// as long as both objects.
void clickOnTrigger(QAction* action, QAbstractButton* button);

}  // namespace zentro::ui
