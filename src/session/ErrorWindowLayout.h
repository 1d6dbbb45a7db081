#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace zentro::ui {
class SpeedButton;
}

namespace zentro::session {

// Layout of the error window: a borderless white 479 x 208 window with its artwork, the
// symbol, the message and the OK button, and the message's context menu.
class TCF_Erro : public QDialog {
  public:
    static constexpr int kWidth = 479;
    static constexpr int kHeight = 208;

    explicit TCF_Erro(QWidget* parent = nullptr);

    QLabel* Image1() const noexcept { return Image1_; }
    ui::SpeedButton* SpeedButton1() const noexcept { return SpeedButton1_; }
    QLabel* Image2() const noexcept { return Image2_; }
    QPlainTextEdit* Memo1() const noexcept { return Memo1_; }
    QMenu* PopupMenu1() const noexcept { return PopupMenu1_; }
    QAction* Copiarinformaestcnicas1() const noexcept { return Copiarinformaestcnicas1_; }
    QAction* Fechar1() const noexcept { return Fechar1_; }

  private:
    void buildImages();
    void buildButton();
    void buildMessage();
    void buildMenu();

    QLabel* Image1_ = nullptr;
    ui::SpeedButton* SpeedButton1_ = nullptr;
    QLabel* Image2_ = nullptr;
    QPlainTextEdit* Memo1_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QAction* Copiarinformaestcnicas1_ = nullptr;
    QAction* Fechar1_ = nullptr;
};

}  // namespace zentro::session
