#pragma once

#include <QScrollArea>
#include <functional>

#include "platform/report/PageModel.h"

class QPrinter;

namespace zentro::report {

class PageWidget;

// The screen viewer of a laid-out report: one page at a time in a scrolling area on a grey
// background, with page navigation, zoom by setting or percentage, and notices when the
// page or the status text changes.
class ReportViewer : public QScrollArea {
    Q_OBJECT

  public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Lays the report out; called when the viewer first needs its pages.
    void setProducer(std::function<PageModel()> producer) { producer_ = std::move(producer); }
    // Generates the pages onto the screen and shows the first.
    void generate();
    void setPages(PageModel pages);
    const PageModel& pages() const noexcept { return model_; }
    bool generated() const noexcept { return generated_; }

    int pageCount() const noexcept { return model_.pageCount(); }
    // From 1; 0 when there are no pages.
    int absolutePageNo() const noexcept { return page_; }
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Clamped to the pages there are.
    void gotoPage(int page);

    ZoomSetting zoomSetting() const noexcept { return zoomSetting_; }
    int zoomPercentage() const noexcept { return zoomPercentage_; }
    void setZoomSetting(ZoomSetting setting);
    void setZoomPercentage(int percent);
    // Screen pixels per millimetre at the current zoom.
    double pixelsPerMm() const;

    QString status() const { return status_; }

    // Prints through the system's print dialog, or straight to the printer given.
    void print();
    void printTo(QPrinter& printer);

  signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showPage(int page);
    void applyZoom();
    void setStatus(const QString& status);

    std::function<PageModel()> producer_;
    PageModel model_;
    bool generated_ = false;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int zoomPercentage_ = 100;
    QString status_;
    PageWidget* pageWidget_;
};

}  // namespace zentro::report
