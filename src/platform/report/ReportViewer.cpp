/*
 * Shows a laid-out report on screen one page at a time and sends it to a printer. The viewer keeps
 * the page model and a current page counted from 1, where 0 means no page. Every navigation call
 * is clamped to the pages there are and goes through showPage, which reapplies the zoom, scrolls
 * to the top, updates the status and signals only when the page number actually changes. applyZoom
 * passes the current page and a pixels-per-millimetre scale to the inner PageWidget, which resizes
 * itself to that page plus a grey margin and paints it with paintPage.
 */
#include "platform/report/ReportViewer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>

#include "platform/report/PageOutput.h"
#include "platform/report/PagePainter.h"

namespace zentro::report {

namespace {
constexpr int kPageMargin = 30;  // screen pixels of grey around the page
}

// The white page, painted through the common paint routine.
class PageWidget : public QWidget {
  public:
    explicit PageWidget(QWidget* parent) : QWidget(parent) {}

    // Fixes the widget to the page in pixels plus the margin on every side; with no page it
    // shrinks to the margins alone. Example: A4 (210 x 297 mm) at 2 px/mm is 420 x 594, plus 60
    // each way, giving 480 x 654.
    void show(const Page* page, double pixelsPerMm) {
        page_ = page;
        pixelsPerMm_ = pixelsPerMm;
        const QSizeF size = page ? page->sizeMm * pixelsPerMm : QSizeF();
        setFixedSize(size.toSize() + QSize(2 * kPageMargin, 2 * kPageMargin));
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        if (page_ == nullptr) {
            return;
        }
        const QRectF paper(kPageMargin, kPageMargin, page_->sizeMm.width() * pixelsPerMm_,
                           page_->sizeMm.height() * pixelsPerMm_);
        painter.fillRect(paper, Qt::white);
        // Moves the origin to the paper's corner, so paintPage draws in page coordinates starting
        // at 0,0.
        painter.translate(paper.topLeft());
        paintPage(painter, *page_, pixelsPerMm_);
    }

  private:
    const Page* page_ = nullptr;
    double pixelsPerMm_ = 1;
};

ReportViewer::ReportViewer(QWidget* parent)
    : QScrollArea(parent), pageWidget_(new PageWidget(this)) {
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(pageWidget_);
    // The page widget keeps the size show() gives it, and scroll bars appear when that is larger
    // than the viewport.
    setWidgetResizable(false);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::generate() {
    setStatus(tr("Gerando o relatório..."));
    // Without a producer the model is empty, so no page is shown and the current page stays 0.
    setPages(producer_ ? producer_() : PageModel());
    generated_ = true;
}

void ReportViewer::setPages(PageModel pages) {
    model_ = std::move(pages);
    // Resetting to 0 first makes showing page 1 of a new model count as a change, so pageChanged
    // is emitted even when page 1 was showing before.
    page_ = 0;
    showPage(model_.pages.empty() ? 0 : 1);
}

void ReportViewer::firstPage() {
    gotoPage(1);
}

void ReportViewer::priorPage() {
    gotoPage(page_ - 1);
}

void ReportViewer::nextPage() {
    gotoPage(page_ + 1);
}

void ReportViewer::lastPage() {
    gotoPage(pageCount());
}

void ReportViewer::gotoPage(int page) {
    // With no pages the upper bound 0 would be below the lower bound 1, which std::clamp does not
    // allow.
    if (pageCount() == 0) {
        return;
    }
    showPage(std::clamp(page, 1, pageCount()));
}

void ReportViewer::showPage(int page) {
    const bool changed = page != page_;
    page_ = page;
    applyZoom();
    verticalScrollBar()->setValue(0);
    if (page_ > 0) {
        setStatus(tr("Página %1 de %2").arg(page_).arg(pageCount()));
    }
    if (changed) {
        emit pageChanged(page_);
    }
}

void ReportViewer::setZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    applyZoom();
}

void ReportViewer::setZoomPercentage(int percent) {
    zoomSetting_ = ZoomSetting::Percentage;
    zoomPercentage_ = std::max(1, percent);
    applyZoom();
}

double ReportViewer::pixelsPerMm() const {
    // Percentage zoom is measured against the screen's true size: logical DPI over 25.4 mm per
    // inch. At 96 DPI that is about 3.78 px/mm, so 150% gives about 5.67.
    const double actualSize = logicalDpiX() / 25.4;
    // Before any page is shown, the fit settings assume an A4 sheet.
    const QSizeF pageMm = page_ > 0 ? model_.pages[page_ - 1].sizeMm : QSizeF(210, 297);
    const QSize room = viewport()->size() - QSize(2 * kPageMargin, 2 * kPageMargin);
    switch (zoomSetting_) {
        case ZoomSetting::PageWidth:
            // Fit settings use the viewport minus its margins, with a floor of 0.1 px/mm. Example:
            // a 900 px viewport leaves 840 px, and 840 / 210 mm = 4 px/mm.
            return std::max(0.1, room.width() / pageMm.width());
        case ZoomSetting::WholePage:
            // Taking the smaller of the two ratios keeps both the width and the height inside the
            // viewport.
            return std::max(
                0.1, std::min(room.width() / pageMm.width(), room.height() / pageMm.height()));
        case ZoomSetting::Percentage:
            return actualSize * zoomPercentage_ / 100.0;
    }
    return actualSize;
}

void ReportViewer::applyZoom() {
    pageWidget_->show(page_ > 0 ? &model_.pages[page_ - 1] : nullptr, pixelsPerMm());
}

void ReportViewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Only the fit settings depend on the viewport size; a percentage zoom keeps its scale when
    // the viewer is resized.
    if (zoomSetting_ != ZoomSetting::Percentage) {
        applyZoom();
    }
}

void ReportViewer::setStatus(const QString& status) {
    // Emits only on a real change, so setting the same text again sends no signal.
    if (status != status_) {
        status_ = status;
        emit statusChanged(status_);
    }
}

void ReportViewer::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog's range is 1 to the page count, and never below 1 even when there are no pages.
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (dialog.exec() == QDialog::Accepted) {
        printTo(printer);
    }
}

void ReportViewer::printTo(QPrinter& printer) {
    setStatus(tr("Imprimindo..."));
    // Once the pages have been sent, the status goes back to the position of the page on screen.
    printPages(model_, printer);
    setStatus(tr("Página %1 de %2").arg(page_).arg(pageCount()));
}

}  // namespace zentro::report
