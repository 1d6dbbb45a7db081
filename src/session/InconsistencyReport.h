#pragma once

#include <QString>
#include <memory>

#include "platform/report/ReportDefinition.h"
#include "platform/report/RowSource.h"

namespace zentro::db {
class DataSet;
}

namespace zentro::session {

// The printed list of the accounting inconsistencies: title, company and period in the
// header, one row per inconsistency with its description in full (wrapping and growing
// the row), the suite's name, the date and the page number at the foot.
//   pplbEmpresa, pplbPeriodo  the header's company and period, set before printing
class InconsistencyReport {
  public:
    explicit InconsistencyReport(const db::DataSet& inconsistencies);

    report::Report& Relatorio() noexcept { return report_; }
    // RelatorioBeforePrint reads these into pplbEmpresa and pplbPeriodo.
    void setHeader(const QString& empresa, const QString& periodo);

  private:
    void buildHeader();
    void buildDetail();
    void buildFooter();

    report::DataSetRows rows_;
    report::Report report_;
    QString empresa_;
    QString periodo_;
};

}  // namespace zentro::session
