/*
 * A report preview dialog with a toolbar (exit, print, PDF), a paging group whose four move
 * buttons surround the page-number field, a zoom list, a ReportViewer and a bold status line, plus
 * a context menu whose actions carry window-wide shortcuts. A report is attached as a producer
 * function, and the viewer generates pages at most once per show: the first time the page field
 * receives focus, or at once when the focus cannot be given. Button and menu handlers run through
 * guard_, which is built on the given ErrorHandler. The viewer's page and status signals keep the
 * field and the status line in step, and an event filter on the field turns Enter and the paging
 * and scroll keys into viewer moves.
 */
#include "framework/U_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "framework/NumEdit.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::framework {

using report::ReportViewer;

// The order matters to zoomChanged: items 0 to 2 are mapped by index, and every later item is read
// as a number followed by a percent sign.
const QStringList& TF_Preview::zoomItems() {
    static const QStringList items{QStringLiteral("Largura da Página"),
                                   QStringLiteral("Página Inteira"),
                                   QStringLiteral("Tamanho Normal"),
                                   QStringLiteral("10%"),
                                   QStringLiteral("25%"),
                                   QStringLiteral("50%"),
                                   QStringLiteral("75%"),
                                   QStringLiteral("100%"),
                                   QStringLiteral("150%")};
    return items;
}

// Only the viewer and the status label are created here. buildToolBar creates NumEdit1_ and the
// buttons, so it must run before the connections and the event filter below, which use them.
TF_Preview::TF_Preview(ui::ErrorHandler& errors, QWidget* parent)
    : QDialog(parent),
      guard_(errors),
      ppViewer1_(new ReportViewer(this)),
      L_Status_(new QLabel(this)) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 700);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    column->addWidget(bar);
    buildToolBar(bar);
    ppViewer1_->setObjectName(QStringLiteral("ppViewer1"));
    column->addWidget(ppViewer1_, 1);
    L_Status_->setObjectName(QStringLiteral("L_Status"));
    QFont bold = L_Status_->font();
    bold.setBold(true);
    L_Status_->setFont(bold);
    column->addWidget(L_Status_);
    buildMenu();

    // Each page change in the viewer, including those made by the buttons, is written back into
    // the page field.
    connect(ppViewer1_, &ReportViewer::pageChanged, this,
            [this](int page) { NumEdit1_->setValue(page); });
    connect(ppViewer1_, &ReportViewer::statusChanged, L_Status_,
            [this](const QString& status) { ui::showTranslatedText(*L_Status_, "text", status); });
    // The filter lets eventFilter see the field's focus and key events before the field does.
    NumEdit1_->installEventFilter(this);
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::buildToolBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    auto* strip = new ui::ToolBarStrip(bar);
    row->addWidget(strip);
    B_Sair_ = strip->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair_->setHint(QStringLiteral("Fechar a janela"));
    B_Imprime_ = strip->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Imprime_->setHint(QStringLiteral("Imprimir o relatório"));
    B_SalvaPdf_ = strip->addButton(QStringLiteral("B_SalvaPdf"), QStringLiteral("&PDF"));
    B_SalvaPdf_->setHint(QStringLiteral("Salvar o relatório em PDF"));
    // One entry per paging button: its name, its hint and the viewer member function it calls,
    // invoked through the pointer-to-member in the bound lambda.
    const struct {
        const char* name;
        const char* hint;
        void (ReportViewer::*move)();
    } moves[] = {{"SpeedButton3", "Primeira página", &ReportViewer::firstPage},
                 {"SpeedButton4", "Página anterior", &ReportViewer::priorPage},
                 {"SpeedButton5", "Próxima página", &ReportViewer::nextPage},
                 {"SpeedButton6", "Última página", &ReportViewer::lastPage}};
    auto* paging = new QGroupBox(QStringLiteral("Paginação"), bar);
    auto* pagingRow = new QHBoxLayout(paging);
    NumEdit1_ = new TNumEdit(paging);
    NumEdit1_->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1_->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1_->setDecimals(0);
    NumEdit1_->setAlignment(Qt::AlignCenter);
    QFont bold = NumEdit1_->font();
    bold.setBold(true);
    NumEdit1_->setFont(bold);
    NumEdit1_->setValue(1);
    NumEdit1_->setFixedWidth(60);
    // Inserting the field after the second button gives the order |< < [page] > >|.
    for (int i = 0; i < 4; ++i) {
        auto* button = new ui::SpeedButton(QString::fromLatin1(moves[i].name),
                                           QString::fromUtf8(i == 0   ? "|<"
                                                             : i == 1 ? "<"
                                                             : i == 2 ? ">"
                                                                      : ">|"),
                                           paging);
        button->setHint(QString::fromUtf8(moves[i].hint));
        button->setShowHint(true);
        const auto move = moves[i].move;
        guard_.bind(button, [this, move] { (ppViewer1_->*move)(); });
        pagingRow->addWidget(button);
        if (i == 1) {
            pagingRow->addWidget(NumEdit1_);
        }
    }
    row->addWidget(paging);
    auto* zoom = new QGroupBox(QStringLiteral("Zoom"), bar);
    auto* zoomRow = new QHBoxLayout(zoom);
    AdrockComboBox1_ = new QComboBox(zoom);
    AdrockComboBox1_->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1_->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1_->addItems(zoomItems());
    zoomRow->addWidget(AdrockComboBox1_);
    row->addWidget(zoom);
    row->addStretch(1);
    for (auto* button : {B_Sair_, B_Imprime_, B_SalvaPdf_}) {
        button->setShowHint(true);
    }
    guard_.bind(B_Sair_, [this] { close(); });
    guard_.bind(B_Imprime_, [this] { ppViewer1_->print(); });
    guard_.bind(B_SalvaPdf_, [this] { askPdfPath(); });
    // activated fires only on a user's choice, not on setCurrentIndex, which is why showEvent
    // calls zoomChanged itself.
    connect(AdrockComboBox1_, &QComboBox::activated, this, [this](int item) { zoomChanged(item); });
    // Leaving the field goes to the page typed, as Enter does in pageKey.
    connect(NumEdit1_, &TNumEdit::exited, this,
            [this] { guard_.run([this] { goToTypedPage(); }); });
}

void TF_Preview::buildMenu() {
    PopupMenu1_ = new QMenu(this);
    // Each action is added both to the popup menu and to the window, so its shortcut works without
    // the menu being open. Its handler runs through guard_.
    const auto item = [this](const char* name, const QString& caption, const QKeySequence& keys,
                             std::function<void()> action) {
        auto* act = PopupMenu1_->addAction(caption);
        act->setObjectName(QString::fromLatin1(name));
        act->setShortcut(keys);
        act->setShortcutContext(Qt::WindowShortcut);
        addAction(act);
        connect(act, &QAction::triggered, this, [this, action] { guard_.run(action); });
    };
    item("Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { B_Imprime_->click(); });
    item("Irparapgina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G),
         [this] { NumEdit1_->setFocus(Qt::ShortcutFocusReason); });
    item("Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         [this] { AdrockComboBox1_->setFocus(Qt::ShortcutFocusReason); });
    item("Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape),
         [this] { B_Sair_->click(); });
    // Right-clicking the window pops the menu up at the cursor.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_->popup(mapToGlobal(at)); });
}

// The title is kept as the PDF's default file name and document title. The producer holds the
// report by reference and lays it out only when the viewer asks for pages, so the report must
// outlive that request.
void TF_Preview::attach(report::Report& report) {
    title_ = report.title();
    attach([&report] { return report::layoutReport(report); });
}

void TF_Preview::attach(std::function<report::PageModel()> producer) {
    ppViewer1_->setProducer(std::move(producer));
}

void TF_Preview::Execute(report::Report& report) {
    attach(report);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// The flag is reset on each show, so a dialog shown again generates its pages again.
void TF_Preview::showEvent(QShowEvent* event) {
    executed_ = false;
    // The zoom is set to startZoom_ on each show, whatever the user chose the last time.
    AdrockComboBox1_->setCurrentIndex(startZoom_);
    zoomChanged(startZoom_);
    QDialog::showEvent(event);
    NumEdit1_->setFocus(Qt::ActiveWindowFocusReason);
    // Without a window system the focus never arrives: generate now.
    if (!NumEdit1_->hasFocus()) {
        generateOnce();
    }
}

// The flag is set before generating, so generation that fails through guard_ is not retried on
// every later focus-in.
void TF_Preview::generateOnce() {
    if (executed_) {
        return;
    }
    executed_ = true;
    guard_.run([this] {
        ppViewer1_->generate();
        // The field shows the page the viewer opened on.
        NumEdit1_->setValue(ppViewer1_->absolutePageNo());
    });
}

void TF_Preview::zoomChanged(int item) {
    switch (item) {
        case 0:
            ppViewer1_->setZoomSetting(ReportViewer::ZoomSetting::PageWidth);
            break;
        case 1:
            ppViewer1_->setZoomSetting(ReportViewer::ZoomSetting::WholePage);
            break;
        case 2:
            ppViewer1_->setZoomPercentage(100);
            break;
        default:
            // For example, item 6 is "75%", which chopped(1) turns into "75" and so 75. An index
            // past the list gives an empty string and so 0.
            ppViewer1_->setZoomPercentage(zoomItems().value(item).chopped(1).toInt());
            break;
    }
    // Focus goes back to the page field, and on the first focus this also starts generation
    // through the event filter.
    NumEdit1_->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::goToTypedPage() {
    // Rounded and clamped to the pages there are.
    const int page = static_cast<int>(std::lround(NumEdit1_->Value()));
    ppViewer1_->gotoPage(page);
    // The field is rewritten with the page the viewer actually shows.
    NumEdit1_->setValue(ppViewer1_->absolutePageNo());
}

void TF_Preview::saveAsPdf(const QString& path) {
    // Writes the pages the viewer holds, under the title taken from the attached report.
    report::writePdf(ppViewer1_->pages(), path, title_);
    ui::showTranslatedText(
        *L_Status_, "text",
        QStringLiteral("Relatório gravado em %1.").arg(QDir::toNativeSeparators(path)));
}

void TF_Preview::askPdfPath() {
    const ui::Language language = ui::languageOf(*this);
    // The caption and filter are translated into the window's language, and the suggested name is
    // the report title with ".pdf".
    const QString path = QFileDialog::getSaveFileName(
        this, ui::translated(language, QStringLiteral("Salvar como PDF")), title_ + ".pdf",
        ui::translated(language, QStringLiteral("PDF (*.pdf)")));
    // A cancelled dialog returns an empty path and saves nothing.
    if (!path.isEmpty()) {
        saveAsPdf(path);
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1_) {
        // The first focus-in starts generation.
        if (event->type() == QEvent::FocusIn) {
            generateOnce();
        } else if (event->type() == QEvent::KeyPress && pageKey(*static_cast<QKeyEvent*>(event))) {
            // Returning true keeps consumed keys away from the field itself.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The paging keys of the go-to-page field; answers true when the key is consumed.
bool TF_Preview::pageKey(QKeyEvent& key) {
    QScrollBar* vertical = ppViewer1_->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1_->horizontalScrollBar();
    // Exactly Ctrl. Ctrl+Shift+End therefore scrolls like a plain End.
    const bool ctrlAlone = key.modifiers() == Qt::ControlModifier;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            guard_.run([this] { goToTypedPage(); });
            return true;
        case Qt::Key_PageUp:
            // PageUp scrolls up ten steps. When the view is already at the top and this is not
            // page 1, it shows the previous page scrolled to its bottom: from the top of page 3,
            // it lands at the bottom of page 2. At the top of page 1 the key is consumed and does
            // nothing.
            if (vertical->value() > vertical->minimum()) {
                vertical->setValue(vertical->value() - 10 * vertical->singleStep());
            } else if (ppViewer1_->absolutePageNo() > 1) {
                ppViewer1_->priorPage();
                vertical->setValue(vertical->maximum());
            }
            return true;
        case Qt::Key_PageDown:
            // PageDown at the bottom moves to the next page's top, and otherwise scrolls down ten
            // steps.
            if (vertical->value() >= vertical->maximum()) {
                ppViewer1_->nextPage();
                vertical->setValue(vertical->minimum());
            } else {
                vertical->setValue(vertical->value() + 10 * vertical->singleStep());
            }
            return true;
        case Qt::Key_End:
            if (ctrlAlone) {
                ppViewer1_->lastPage();
            } else {
                vertical->setValue(vertical->maximum());
            }
            return true;
        case Qt::Key_Home:
            if (ctrlAlone) {
                ppViewer1_->firstPage();
            } else {
                vertical->setValue(vertical->minimum());
            }
            return true;
        // The arrow keys scroll the page view one step instead of moving the field's cursor.
        case Qt::Key_Left:
            horizontal->setValue(horizontal->value() - horizontal->singleStep());
            return true;
        case Qt::Key_Right:
            horizontal->setValue(horizontal->value() + horizontal->singleStep());
            return true;
        case Qt::Key_Up:
            vertical->setValue(vertical->value() - vertical->singleStep());
            return true;
        case Qt::Key_Down:
            vertical->setValue(vertical->value() + vertical->singleStep());
            return true;
        // All other keys, digits included, reach the field.
        default:
            return false;
    }
}

}  // namespace zentro::framework
