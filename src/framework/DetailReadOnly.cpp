/*
 * Puts a window's controls into a read-only state and back. apply walks every descendant object
 * once; plain speed buttons and menu actions, except the exit ones, are disabled, and plain table
 * views lose their edit triggers, each pushed onto saved_ with its former state and a class tag.
 * restore replays saved_ by that tag and empties it; the QPointer lets it skip objects destroyed
 * in between.
 */
#include "framework/DetailReadOnly.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

#include "platform/ui/SpeedButton.h"

namespace zentro::framework {
namespace {

// Exactly these kinds count: a derived kind of button or grid keeps its state.
bool isPlainSpeedButton(const QObject* object) {
    // Exact class, not qobject_cast: a SpeedButton subclass passes the cast above but fails here.
    return object->metaObject() == &ui::SpeedButton::staticMetaObject;
}

bool isPlainGrid(const QObject* object) {
    return object->metaObject() == &QTableView::staticMetaObject;
}

bool isMenuItem(const QAction* action) {
    // Separators are not counted; an action counts only when some QMenu holds it.
    if (action->isSeparator()) {
        return false;
    }
    const auto widgets = action->associatedObjects();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](const QObject* w) { return qobject_cast<const QMenu*>(w) != nullptr; });
}

}  // namespace

void DetailReadOnly::apply(QWidget* window, const QWidget* exitButton, const QAction* exitItem) {
    for (QObject* object : window->findChildren<QObject*>()) {
        if (auto* button = qobject_cast<ui::SpeedButton*>(object);
            button && isPlainSpeedButton(button) && button != exitButton) {
            saved_.push_back({button, QStringLiteral("TSpeedButton"), button->isEnabled(), {}});
            button->setEnabled(false);
        } else if (auto* item = qobject_cast<QAction*>(object);
                   item && item != exitItem && isMenuItem(item)) {
            saved_.push_back({item, QStringLiteral("TMenuItem"), item->isEnabled(), {}});
            item->setEnabled(false);
        } else if (auto* grid = qobject_cast<QTableView*>(object); grid && isPlainGrid(grid)) {
            // For a grid only the edit triggers are given back; its enabled slot is not used.
            saved_.push_back({grid, QStringLiteral("TDBGrid"), true, grid->editTriggers()});
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
    }
}

void DetailReadOnly::restore() {
    for (const SavedObject& slot : saved_) {
        if (slot.object.isNull()) {
            continue;
        }
        if (slot.savedClass == QLatin1String("TDBGrid")) {
            static_cast<QTableView*>(slot.object.data())->setEditTriggers(slot.editTriggers);
        } else if (slot.savedClass == QLatin1String("TMenuItem")) {
            static_cast<QAction*>(slot.object.data())->setEnabled(slot.enabled);
        } else {
            static_cast<QWidget*>(slot.object.data())->setEnabled(slot.enabled);
        }
    }
    saved_.clear();
}

}  // namespace zentro::framework
