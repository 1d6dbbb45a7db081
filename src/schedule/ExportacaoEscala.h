#pragma once

#include <QString>

#include "schedule/EscalaAbateQueries.h"

namespace zentro::ui {
class DialogService;
}

namespace zentro::schedule {

// Hands one day's schedule of a company to the meat institute's export procedure in the
// database, after the planner's confirmation. The screen and the command line run it.
class ExportacaoEscala {
  public:
    ExportacaoEscala(db::Database& database, ui::DialogService& dialogs);

    // Refuses in words, before asking, what the screen's button does not offer: a database
    // without the institute's user, a day already exported, a day without lots. Then asks
    // "Deseja exportar a escala de abate de <dataTexto> ?"; false when not confirmed
    // (nothing ran). Failures of the procedure are raised.
    bool executar(const db::DateTime& data, long long empresa, const QString& dataTexto);

  private:
    void verificaEstado(const db::DateTime& data, long long empresa, const QString& dataTexto);

    db::Database& database_;
    ui::DialogService& dialogs_;
};

}  // namespace zentro::schedule
