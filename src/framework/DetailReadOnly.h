#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QString>
#include <vector>

class QAction;
class QWidget;

namespace zentro::framework {

// The presentation for a user who may not alter: every speed button and menu item of
// the window except the exit ones is disabled and every plain grid made read-only, with
// their states remembered so that the window can give them back.
class DetailReadOnly {
  public:
    // `exitButton` and `exitItem` stay usable.
    void apply(QWidget* window, const QWidget* exitButton, const QAction* exitItem);
    // Gives every remembered control its state back and forgets them.
    void restore();
    bool applied() const noexcept { return !saved_.empty(); }
    std::size_t savedCount() const noexcept { return saved_.size(); }

  private:
    struct SavedObject {
        QPointer<QObject> object;
        QString savedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
        bool enabled = true;
        QAbstractItemView::EditTriggers editTriggers;
    };

    std::vector<SavedObject> saved_;
};

}  // namespace zentro::framework
