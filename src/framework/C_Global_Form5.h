#pragma once

#include <QDialog>

namespace zentro::ui {
class ToolBarStrip;
}

namespace zentro::framework {

// The root window of the suite: the white toolbar strip across the top and a body below
// it where derived windows place their controls. It has no behaviour of its own.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 398;
    static constexpr int kClientHeight = 210;

    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ui::ToolBarStrip* Panel_ToolBar() const noexcept { return Panel_ToolBar_; }
    QWidget* ToolBar1() const noexcept;
    // Where derived windows put their controls, below the strip.
    QWidget* body() const noexcept { return body_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void centreOnScreen();

    ui::ToolBarStrip* Panel_ToolBar_;
    QWidget* Panel_Separator_1_;
    QWidget* body_;
    bool placed_ = false;
};

// The suite's window font and background, shared by every base window.
void applySuiteWindowLook(QWidget* window);

// The suite's window frame: the tool bar across the top and the body taking the rest,
// edge to edge.
void stackToolBarOverBody(QWidget* window, QWidget* toolBar, QWidget* body);

}  // namespace zentro::framework
