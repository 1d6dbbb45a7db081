/*
 * Builds the fixed-size, frameless error dialog: a painted card filling the window, the style's
 * warning icon, a read-only message box, an OK button at the lower right, and a context menu on
 * the message. Each piece is placed by absolute geometry within the 479 by 208 window, with no
 * layout. The Fechar command carries Return and Enter as window shortcuts. No code in this file
 * fills the message or connects the copy command or the button.
 */
#include "session/ErrorWindowLayout.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>

#include "platform/ui/SpeedButton.h"

namespace zentro::session {
namespace {

const QColor kNavy(0x00, 0x00, 0x80);

// A white card with a navy frame and a pale band along the bottom, behind everything.
QPixmap backgroundArtwork() {
    // The pixmap has the window's size, so the label showing it covers the whole dialog.
    QPixmap artwork(TCF_Erro::kWidth, TCF_Erro::kHeight);
    artwork.fill(Qt::white);
    QPainter painter(&artwork);
    // The band is the bottom 48 pixels, rows 160 to 207 of 208, where the OK button sits.
    painter.fillRect(QRect(0, TCF_Erro::kHeight - 48, TCF_Erro::kWidth, 48),
                     QColor(0xE8, 0xEE, 0xF7));
    painter.setPen(kNavy);
    // Drawing with a one-pixel pen, a rect one pixel smaller than the pixmap puts the right and
    // bottom edges on its last column and row.
    painter.drawRect(QRect(0, 0, TCF_Erro::kWidth - 1, TCF_Erro::kHeight - 1));
    return artwork;
}

}  // namespace

TCF_Erro::TCF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    // Frameless, so the painted frame is the only border. Modal, so the dialog must be closed
    // before the window behind it can be used.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    buildImages();
    buildButton();
    buildMessage();
    buildMenu();
}

void TCF_Erro::buildImages() {
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(0, 0, kWidth, kHeight);
    Image1_->setPixmap(backgroundArtwork());
    // Lowered so every other widget is drawn over the artwork.
    Image1_->lower();

    Image2_ = new QLabel(this);
    Image2_->setObjectName(QStringLiteral("Image2"));
    Image2_->setGeometry(24, 28, 53, 57);
    Image2_->setAlignment(Qt::AlignCenter);
    Image2_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
}

void TCF_Erro::buildButton() {
    SpeedButton1_ =
        new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&OK"), this);
    SpeedButton1_->setFixedSize(100, 25);
    // Places the button 16 pixels from the right and 12 from the bottom: x = 479 - 100 - 16 = 363,
    // y = 208 - 25 - 12 = 171.
    SpeedButton1_->move(kWidth - 100 - 16, kHeight - 25 - 12);
    SpeedButton1_->setCursor(Qt::PointingHandCursor);
}

void TCF_Erro::buildMessage() {
    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setGeometry(96, 28, 305, 90);
    Memo1_->setReadOnly(true);
    // With no frame and a white base, the message reads as navy text on the card.
    Memo1_->setFrameShape(QFrame::NoFrame);
    QPalette navyText = Memo1_->palette();
    navyText.setColor(QPalette::Text, kNavy);
    navyText.setColor(QPalette::Base, Qt::white);
    Memo1_->setPalette(navyText);
    // The custom policy replaces the edit's standard menu with PopupMenu1, which buildMenu opens.
    Memo1_->setContextMenuPolicy(Qt::CustomContextMenu);
}

// The menu's commands also live on the window, so Enter closes it without the menu open.
void TCF_Erro::buildMenu() {
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));

    Copiarinformaestcnicas1_ = new QAction(QStringLiteral("Copiar informações técnicas"), this);
    Copiarinformaestcnicas1_->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));

    Fechar1_ = new QAction(QStringLiteral("Fechar"), this);
    Fechar1_->setObjectName(QStringLiteral("Fechar1"));
    // Return is the main keyboard's key and Enter the keypad's, so both close the window.
    Fechar1_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1_->setShortcutContext(Qt::WindowShortcut);

    PopupMenu1_->addAction(Copiarinformaestcnicas1_);
    PopupMenu1_->addAction(Fechar1_);
    addAction(Fechar1_);

    // The click point is in Memo1's coordinates, so it is mapped from Memo1 to the screen.
    connect(Memo1_, &QWidget::customContextMenuRequested, PopupMenu1_,
            [this](const QPoint& at) { PopupMenu1_->popup(Memo1_->mapToGlobal(at)); });
}

}  // namespace zentro::session
