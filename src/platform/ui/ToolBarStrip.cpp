#include "platform/ui/ToolBarStrip.h"

#include <QHBoxLayout>
#include <QPainter>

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
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int middle = width() / 2;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(middle - 1, 2, middle - 1, height() - 3);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(middle, 2, middle, height() - 3);
    }
};

}  // namespace

ToolBarStrip::ToolBarStrip(QWidget* parent)
    : QWidget(parent),
      topSpacer_(whitePanel(QStringLiteral("Panel_TopToolBar"), this)),
      toolBar_(whitePanel(QStringLiteral("ToolBar1"), this)),
      row_(new QHBoxLayout(toolBar_)),
      bevel_(new BottomLine(this)) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    paintWhite(this);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    bevel_->setObjectName(QStringLiteral("Bevel_Panel"));
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addStretch(1);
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
    // Before the trailing stretch, so the row stays packed to the left.
    row_->insertWidget(row_->count() - 1, item, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

void ToolBarStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void ToolBarStrip::placeChildren() {
    // The bevel is aligned to the bottom and may overlap the row's last pixel, as the
    // suite's strip does (5 + 30 + 3 > 37).
    topSpacer_->setGeometry(0, 0, width(), kTopSpacerHeight);
    toolBar_->setGeometry(0, kTopSpacerHeight, width(), kToolBarHeight);
    bevel_->setGeometry(0, height() - kBevelHeight, width(), kBevelHeight);
    bevel_->raise();
}

}  // namespace zentro::ui
