#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace zentro::ui {

class SpeedButton;

// The white strip across the top of every base window: Panel_ToolBar holding a 5-px
// spacer (Panel_TopToolBar), the button row (ToolBar1) and a bottom line (Bevel_Panel).
// Buttons, dividers and separators are added left to right under the given names. When
// the window is narrower than the row, the row wraps onto further rows of the same height
// and the strip grows, so no button is ever cut.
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

    // One row with every item; at least as wide as the widest item.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How many rows the items take at the strip's width.
    int rowCount() const noexcept { return rows_; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* append(QWidget* item);
    void placeChildren();
    // Places the shown items in rows no wider than the strip; answers the rows taken.
    int placeItems();

    QWidget* topSpacer_;
    QWidget* toolBar_;
    QWidget* bevel_;
    std::vector<QWidget*> items_;
    int rows_ = 1;
};

}  // namespace zentro::ui
