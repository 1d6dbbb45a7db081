#pragma once

#include <QString>
#include <functional>

#include "platform/report/PageModel.h"
#include "session/ErrorWindowInconsistencyLayout.h"

namespace zentro::session {

// The list of what the suite's online accounting could not post, opened in place of the
// error window when an error comes from it. Created for one error and released after it.
class TF_ProcessarContabilizacaoInconsistencia : public TCF_ProcessarContabilizacaoInconsistencia {
  public:
    // Opens the list and reads the company and the period for the report's header.
    TF_ProcessarContabilizacaoInconsistencia(db::Database& database, QWidget* parent = nullptr);

    const QString& sEmpresaContabil() const noexcept { return sEmpresaContabil_; }
    const QString& sPeriodoContabil() const noexcept { return sPeriodoContabil_; }

    void B_SairClick();
    // Prints the list through the system's print dialog (or the printer set for it).
    void B_ImprimeClick();
    // Where the laid-out pages go; by default the system's print dialog and printer.
    using PageSink = std::function<void(const report::PageModel&)>;
    void setPrinter(PageSink printer) { printer_ = std::move(printer); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate(db::Database& database);
    void selectNextColumn();
    void guardedPrint();

    QString sEmpresaContabil_;
    QString sPeriodoContabil_;
    PageSink printer_;
};

// The window of the accounting error being handled, null at any other time.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia() noexcept;

// Handles an error of the online accounting: records its inconsistencies, lists them in
// a modal window when there are any, and resets the accounting's record of them and
// empties the table afterwards, also when listing them fails. Errors of the database
// reach the caller once that clean-up is done (a failed recording stops at once).
void ProcessarContabilizacaoInconsistencia(db::Database& database);

}  // namespace zentro::session
