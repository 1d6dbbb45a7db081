#include "platform/ui/MenuBinding.h"

#include <QAbstractButton>
#include <QAction>

namespace zentro::ui {

void clickOnTrigger(QAction* action, QAbstractButton* button) {
    // The button is the connection's context: the link goes away with it.
    QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
}

}  // namespace zentro::ui
