#pragma once

#include <QDialog>
#include <functional>

#include "framework/FormServices.h"
#include "platform/report/PageModel.h"
#include "platform/ui/CommandGuard.h"

class QComboBox;
class QLabel;
class QMenu;

namespace zentro::report {
class Report;
class ReportViewer;
}  // namespace zentro::report
namespace zentro::ui {
class SpeedButton;
}

namespace zentro::framework {

class TNumEdit;

// The preview window of the reports.
//   B_Sair           close the window
//   B_Imprime        print through the system's print dialog
//   B_SalvaPdf       save the pages as a PDF file
//   SpeedButton3..6  first, previous, next, last page
//   NumEdit1         the page shown; Enter or leaving it goes to the page typed
//   AdrockComboBox1  zoom
//   ppViewer1        the page area; L_Status its status line
class TF_Preview : public QDialog {
    Q_OBJECT

  public:
    // The zoom list's items, in order.
    static const QStringList& zoomItems();

    TF_Preview(ui::ErrorHandler& errors, QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report (laid out when the window first needs its pages) and shows the
    // window modally. The report must outlive the call.
    void Execute(report::Report& report);
    // Attaches a report without showing the window.
    void attach(report::Report& report);
    void attach(std::function<report::PageModel()> producer);

    bool Executed() const noexcept { return executed_; }
    report::ReportViewer* ppViewer1() const noexcept { return ppViewer1_; }
    TNumEdit* NumEdit1() const noexcept { return NumEdit1_; }
    QComboBox* AdrockComboBox1() const noexcept { return AdrockComboBox1_; }
    QLabel* L_Status() const noexcept { return L_Status_; }
    ui::SpeedButton* B_Sair() const noexcept { return B_Sair_; }
    ui::SpeedButton* B_Imprime() const noexcept { return B_Imprime_; }
    ui::SpeedButton* B_SalvaPdf() const noexcept { return B_SalvaPdf_; }
    QMenu* PopupMenu1() const noexcept { return PopupMenu1_; }

    // The zoom the window starts with at each show (the list's first item by default).
    void setStartZoom(int item) { startZoom_ = item; }
    // Writes the pages to a PDF file.
    void saveAsPdf(const QString& path);
    // Turns NumEdit1's value into a whole page number and shows that page.
    void goToTypedPage();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolBar(QWidget* bar);
    void buildMenu();
    void generateOnce();
    void zoomChanged(int item);
    bool pageKey(QKeyEvent& key);
    void askPdfPath();

    ui::CommandGuard guard_;
    report::ReportViewer* ppViewer1_;
    TNumEdit* NumEdit1_ = nullptr;
    QComboBox* AdrockComboBox1_ = nullptr;
    QLabel* L_Status_;
    ui::SpeedButton* B_Sair_ = nullptr;
    ui::SpeedButton* B_Imprime_ = nullptr;
    ui::SpeedButton* B_SalvaPdf_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QString title_;
    bool executed_ = false;
    int startZoom_ = 0;
};

}  // namespace zentro::framework
