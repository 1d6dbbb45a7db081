#pragma once

#include <QImage>
#include <functional>

#include "platform/report/ReportDefinition.h"

namespace zentro::framework {

// The framework's default report page: A4 portrait, 10 mm margins, the company's logo and
// the title in the page header, the suite's name, the time of issue and the page number
// in the footer; printed even without rows.
//   QRBand2  page header: QRImage1 logo, QRLabel1 title, QRShape2 line under both
//   QRBand4  page footer: ShapeRodape line, QRLabel4 suite, QRLabel5/QRSysData1 time of
//            issue, QRLabel6/QRSysData2 page number
class TF_Relatorio_Default5 {
  public:
    // `logo` gives the current company's logo (a null image when it has none).
    explicit TF_Relatorio_Default5(std::function<QImage()> logo);
    virtual ~TF_Relatorio_Default5() = default;

    report::Report& QuickRep() noexcept { return report_; }
    report::Band& QRBand2() { return *report_.band(QStringLiteral("QRBand2")); }
    report::Band& QRBand4() { return *report_.band(QStringLiteral("QRBand4")); }
    report::Printable& QRLabel1() { return *report_.printable(QStringLiteral("QRLabel1")); }
    report::Printable& QRImage1() { return *report_.printable(QStringLiteral("QRImage1")); }

    // Loads the logo into QRImage1 once per report object; errors leave it as it was.
    void CarregaLogotipo();
    bool logoLoaded() const noexcept { return logoTag_ == 1; }

  protected:
    static double mm(double units);

  private:
    void buildPageHeader();
    void buildPageFooter();

    report::Report report_;
    std::function<QImage()> logo_;
    int logoTag_ = 0;
};

}  // namespace zentro::framework
