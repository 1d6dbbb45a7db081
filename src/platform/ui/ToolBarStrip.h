#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace zentro::ui {

class SpeedButton;

// The white strip across the top of every base window: Panel_ToolBar holding a 5-px
// spacer (Panel_TopToolBar), the button row (ToolBar1) and a bottom line (Bevel_Panel).
// Buttons, dividers and separators are added left to right under the given names.
class ToolBarStrip : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kHeight = 37;
    static constexpr int kTopSpacerHeight = 5;
    static constexpr int kToolBarHeight = 30;
    static constexpr int kBevelHeight = 3;
    static constexpr int kDividerWidth = 8;
    static constexpr int kSeparatorWidth = 5;

    explicit ToolBarStrip(QWidget* parent = nullptr);

    QWidget* toolBar() const noexcept { return toolBar_; }

    SpeedButton* addButton(const QString& objectName, const QString& caption);
    // Takes an existing button into the row; the row becomes its parent.
    SpeedButton* addButton(SpeedButton* button);
    // An 8-px divider with a vertical line between groups of buttons.
    QWidget* addDivider(const QString& objectName);
    // A plain white gap (5 px by default; the root window's first gap is 1 px).
    QWidget* addSeparator(const QString& objectName, int width = kSeparatorWidth);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* append(QWidget* item);
    void placeChildren();

    QWidget* topSpacer_;
    QWidget* toolBar_;
    QHBoxLayout* row_;
    QWidget* bevel_;
};

}  // namespace zentro::ui
