#pragma once

#include <QImage>
#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/ReportDefinition.h"

namespace zentro::schedule {

// One printed column of a notice: an optional caption shared with its neighbours
// ("Machos", "Fêmeas"), the heading, the dataset column and its width in mm; numbers are
// right-aligned. A column without a dataset column prints its fill-in text, a blank
// to be written by hand.
struct ColunaComunicado {
    const char* grupo;
    const char* titulo;
    const char* campo;
    double largura;
    bool numero = false;
    const char* formato = "";
    const char* preencher = "";
};

// A captioned day total of the summary.
struct TotalComunicado {
    const char* rotulo;
    const char* campo;
};

// What tells one notice to the inspection service from another.
struct ComunicadoEscala {
    QSizeF papel;                // portrait size in mm; printed landscape
    bool linhaProducao = false;  // the header names the production line
    std::vector<ColunaComunicado> colunas;
    std::vector<TotalComunicado> resumo;
};

// Builds the banded report of a notice over the dataset's rows (which must outlive it).
// The logo is asked for before the first page header prints and kept for every page.
// Columns are sized for their headings as `wording` words them and fit the paper; every
// field wraps within its column.
std::unique_ptr<report::Report> criaComunicado(const ComunicadoEscala& comunicado,
                                               const report::RowSource* linhas,
                                               std::function<QImage()> logotipo,
                                               const report::Report::Wording& wording = {});

}  // namespace zentro::schedule
