/*
 * Lays out the toolbar strip by hand, with no layout: a white top spacer, a white row panel
 * holding the items, and a bottom line drawn on top. items_ keeps the items in the order they were
 * added. Each append, resize or watched item event (layout request, show, hide) runs
 * placeChildren. placeChildren wraps the shown items into rows kToolBarHeight high and resizes the
 * strip to fit them, then asks the parent's layout to take the new height.
 */
#include "platform/ui/ToolBarStrip.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <algorithm>

#include "platform/ui/SpeedButton.h"

namespace zentro::ui {

namespace {

void paintWhite(QWidget* widget) {
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    widget->setAutoFillBackground(true);
}

QWidget* whitePanel(const QString& objectName, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(objectName);
    paintWhite(panel);
    return panel;
}

// One line along the bottom edge, under the buttons.
class BottomLine : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Draws across the widget's last pixel row in the palette's Mid colour.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

// A vertical line in the middle of a divider gap.
class DividerLine : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Draws two one-pixel lines side by side, Mid then Light, with 2 px free at top and bottom. In
    // an 8-px divider they fall at x = 3 and x = 4.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int middle = width() / 2;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(middle - 1, 2, middle - 1, height() - 3);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(middle, 2, middle, height() - 3);
    }
};

// An item's width and height: what it asks for, within its own bounds.
QSize itemSize(const QWidget& item) {
    // For example, a button with a hint of 80x26, a minimum width of 65 and a fixed height of 26
    // yields 80x26.
    return item.sizeHint().expandedTo(item.minimumSize()).boundedTo(item.maximumSize());
}

// Anything that is not a SpeedButton counts as a divider or gap when rows wrap.
bool isGap(const QWidget& item) {
    return qobject_cast<const SpeedButton*>(&item) == nullptr;
}

}  // namespace

ToolBarStrip::ToolBarStrip(QWidget* parent)
    : QWidget(parent),
      topSpacer_(whitePanel(QStringLiteral("Panel_TopToolBar"), this)),
      toolBar_(whitePanel(QStringLiteral("ToolBar1"), this)),
      bevel_(new BottomLine(this)) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    paintWhite(this);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    bevel_->setObjectName(QStringLiteral("Bevel_Panel"));
    // A caption that changes (another language) asks the row to be placed again.
    toolBar_->installEventFilter(this);
    placeChildren();
}

SpeedButton* ToolBarStrip::addButton(const QString& objectName, const QString& caption) {
    return addButton(new SpeedButton(objectName, caption));
}

SpeedButton* ToolBarStrip::addButton(SpeedButton* button) {
    append(button);
    return button;
}

QWidget* ToolBarStrip::addDivider(const QString& objectName) {
    auto* divider = new DividerLine();
    divider->setObjectName(objectName);
    divider->setFixedSize(kDividerWidth, SpeedButton::kDefaultHeight);
    return append(divider);
}

QWidget* ToolBarStrip::addSeparator(const QString& objectName, int width) {
    auto* separator = whitePanel(objectName, nullptr);
    separator->setFixedSize(width, SpeedButton::kDefaultHeight);
    return append(separator);
}

QWidget* ToolBarStrip::append(QWidget* item) {
    // An item the caller hid explicitly stays hidden. Any other item is shown, since a child added
    // to a visible parent stays hidden until it is shown.
    const bool hiddenOnPurpose =
        item->testAttribute(Qt::WA_WState_ExplicitShowHide) && item->isHidden();
    item->setParent(toolBar_);
    if (!hiddenOnPurpose) {
        item->show();
    }
    // Watching the item lets its show, hide and layout-request events run the placement again.
    item->installEventFilter(this);
    items_.push_back(item);
    placeChildren();
    return item;
}

QSize ToolBarStrip::sizeHint() const {
    int width = 0;
    for (const QWidget* item : items_) {
        if (!item->isHidden()) {
            width += itemSize(*item).width();
        }
    }
    // Keeps the current height, which already reflects the wrapped rows.
    return {std::max(width, minimumSizeHint().width()), this->height()};
}

QSize ToolBarStrip::minimumSizeHint() const {
    int widest = 0;
    for (const QWidget* item : items_) {
        if (!item->isHidden()) {
            widest = std::max(widest, itemSize(*item).width());
        }
    }
    return {widest, kHeight};
}

void ToolBarStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

bool ToolBarStrip::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            placeChildren();
            updateGeometry();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

int ToolBarStrip::placeItems() {
    int x = 0;
    int row = 0;
    int lastRow = 0;
    for (QWidget* item : items_) {
        if (item->isHidden()) {
            continue;
        }
        const QSize size = itemSize(*item);
        // Wraps only when the row already holds something, so an item wider than the strip sits
        // alone on its row and opens no empty row.
        if (x > 0 && x + size.width() > width()) {
            ++row;
            x = 0;
        }
        // Centres the item in its row. A 26-px button in row 1 gets top 30 + 2 = 32 within the row
        // panel.
        const int top = row * kToolBarHeight + (kToolBarHeight - size.height()) / 2;
        if (x == 0 && row > 0 && isGap(*item)) {
            // A divider or gap does not open a row: it is put aside, out of sight.
            item->setGeometry(-size.width(), top, size.width(), size.height());
            continue;
        }
        item->setGeometry(x, top, size.width(), size.height());
        x += size.width();
        lastRow = row;
    }
    // lastRow tracks the last row that kept a shown item, so a trailing gap moved aside adds no
    // row.
    return lastRow + 1;
}

void ToolBarStrip::placeChildren() {
    rows_ = placeItems();
    const int rowsHeight = rows_ * kToolBarHeight;
    // The bevel is aligned to the bottom and may overlap the row's last pixel, as the
    // suite's strip does (5 + 30 + 3 > 37).
    const int height = kHeight + (rows_ - 1) * kToolBarHeight;
    // For two rows the strip becomes 37 + 30 = 67 px tall. The height is set again only when this
    // value differs from the current one.
    if (minimumHeight() != height || maximumHeight() != height) {
        setFixedHeight(height);
        // The panel holding the strip takes its new height (taller or shorter).
        if (parentWidget() != nullptr && parentWidget()->layout() != nullptr) {
            parentWidget()->layout()->invalidate();
            parentWidget()->updateGeometry();
        }
    }
    topSpacer_->setGeometry(0, 0, width(), kTopSpacerHeight);
    toolBar_->setGeometry(0, kTopSpacerHeight, width(), rowsHeight);
    bevel_->setGeometry(0, this->height() - kBevelHeight, width(), kBevelHeight);
    // Raised so the bottom line is painted over the row panel where the two overlap.
    bevel_->raise();
}

}  // namespace zentro::ui
