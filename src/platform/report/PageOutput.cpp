/*
 * Sends a laid-out page model to a PDF file or a printer through one template. That template sets
 * each page's own size and orientation, then paints the page with paintPage. Layouts get zero
 * margins, and the printer is put in full-page mode, so millimetres measured from the page corner
 * land where laid out.
 */
#include "platform/report/PageOutput.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/report/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportError.h"

namespace zentro::report {

namespace {

QPageLayout layoutOf(const Page& page) {
    // A page wider than tall is described as its portrait size turned landscape: 297×210 becomes
    // 210×297, landscape.
    const bool landscape = page.sizeMm.width() > page.sizeMm.height();
    const QSizeF portrait = landscape ? page.sizeMm.transposed() : page.sizeMm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Paints pages [from, to] (from 0) on a paged device that is already set to the first.
template <typename Device>
void paintRange(const PageModel& model, Device& device, int from, int to, const QString& failure) {
    if (model.pages.empty()) {
        return;
    }
    // The first page's layout is set before begin(), so the first page opens with its own size;
    // later pages set theirs before newPage().
    device.setPageLayout(layoutOf(model.pages[from]));
    QPainter painter;
    if (!painter.begin(&device)) {
        throw ReportError(failure.toStdString());
    }
    for (int i = from; i <= to; ++i) {
        if (i > from) {
            device.setPageLayout(layoutOf(model.pages[i]));
            device.newPage();
        }
        // The resolution is in dots per inch, and 25.4 mm make an inch: 300 dpi gives about 11.8
        // pixels per mm.
        const double pixelsPerMm = device.resolution() / 25.4;
        paintPage(painter, model.pages[i], pixelsPerMm);
    }
    painter.end();
}

}  // namespace

void writePdf(const PageModel& model, const QString& path, const QString& title) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("ZENTRO - Sistemas Corporativos"));
    if (model.pages.empty()) {
        throw ReportError("O relatório não tem páginas para gravar.");
    }
    paintRange(model, writer, 0, model.pageCount() - 1,
               QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
}

void printPages(const PageModel& model, QPrinter& printer) {
    int from = 0;
    int to = model.pageCount() - 1;
    // The dialog's page numbers count from 1. They are turned to 0-based and clamped to the model,
    // and an unset end page means the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage() - 1, 0, to);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : to, from, to);
    }
    printer.setFullPage(true);
    paintRange(model, printer, from, to, QStringLiteral("Não foi possível imprimir o relatório."));
}

}  // namespace zentro::report
