#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/db/DateTime.h"
#include "platform/db/Query.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/RowSource.h"
#include "platform/ui/Language.h"
#include "schedule/EscalaLayoutChoice.h"
#include "schedule/EscalaLogotipos.h"

namespace zentro::db {
class Database;
}

namespace zentro::schedule {

// The schedule whose report prints: day, company and line (0 for every line), the date
// as the screen shows it, and the language the report's texts print in.
struct SelecaoEscala {
    db::DateTime data;
    long long empresa = 0;
    long long linha = 0;
    QString dataTexto;
    ui::Language idioma = ui::Language::Portuguese;
};

// Prints the day's schedule in the layout the company's configuration chooses: reads the
// layout and the farm-detail parameter, opens the report's dataset for the selection and
// builds the report over it. The screen previews the report; the command line writes it.
// The notices take their company's logo from the logos given (the screen's, so each is
// read once per screen), or else read it for this printing.
class ImprimeEscala {
  public:
    ImprimeEscala(db::Database& database, SelecaoEscala selecao,
                  LogotiposEscala* logotipos = nullptr);
    ~ImprimeEscala();

    // The report the configuration chooses for the kind, none for an unknown layout.
    std::optional<RelatorioEscala> escolhe(TipoRelatorioEscala tipo);
    // Opens the report's dataset and builds the report; raises zentro::Error for a report
    // this build cannot print. The report and its dataset live as long as this object.
    report::Report& prepara(RelatorioEscala relatorio);
    db::Query& dataset() noexcept { return dataset_; }
    bool vazio() const { return dataset_.isEmpty(); }

  private:
    db::Database& database_;
    SelecaoEscala selecao_;
    LogotiposEscala proprios_;
    LogotiposEscala* logotipos_;
    db::Query dataset_;
    std::unique_ptr<report::RowSource> rows_;
    std::unique_ptr<report::Report> report_;
};

}  // namespace zentro::schedule
