#pragma once

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "platform/report/ReportDefinition.h"

namespace zentro::schedule {

// One printed column of a schedule listing: heading, dataset column, width in mm;
// numbers are right-aligned. A second column prints beside the first in the same
// cell (a category's price per arroba beside its head count).
struct ColunaListagem {
    const char* titulo;
    const char* campo;
    double largura;
    bool numero = false;
    const char* formato = "";
    const char* segundoCampo = nullptr;
    const char* segundoFormato = "";
    // A figure of the lot's purchase order, printed on the order's first lot only (its
    // LOTE_DA_ORDEM is 1), so the column adds up to the day's total, which counts each
    // order once.
    bool daOrdem = false;
};

// A captioned day total of the summary, on the summary's first or second line.
struct RotuloTotal {
    const char* rotulo;
    const char* campo;
    int linha;
};

// What tells one schedule listing from another.
struct ListagemEscala {
    QString titulo;
    QSizeF papel;  // portrait size in mm; printed landscape
    QString rotuloSistema = QStringLiteral("Zentro - Sistemas Corporativos - RB");
    QString rotuloEmissao = QStringLiteral("Emissão:");
    bool rotuloPagina = true;  // "Pag.:" before the page number
    // The header's date: either a label "Data Abate: " followed by the screen's date text,
    // or "Data de Abate:" followed by the dataset's P_DATA_ABATE.
    QString rotuloData = QStringLiteral("Data Abate: ");
    bool dataDoDataset = false;
    QString legendaCategorias;  // caption over the category columns
    const char* primeiraCategoria = nullptr;
    const char* ultimaCategoria = nullptr;
    std::vector<ColunaListagem> colunas;
    // Day totals printed under the columns of these fields: {column field, total field}.
    std::vector<std::pair<const char*, const char*>> totaisSob;
    std::vector<RotuloTotal> rotulos;
    bool linhaObservacao = true;
    // A listing written in one language prints its texts as written in every language.
    bool textosComoEscritos = false;
};

// What a listing takes from the screen when it prints.
struct ImpressaoEscala {
    QString usuario;    // the database user, for the footer
    QString dataTexto;  // the date filter's text, for the date label
    // The session's short date, as a Qt format: every date the listing prints.
    QString formatoData = QStringLiteral("dd/MM/yyyy");
    // How fixed texts are worded in the reader's language; columns are sized for it.
    report::Report::Wording wording;
};

// Builds the banded report of a listing over the dataset's rows (which must outlive it).
// Columns too wide for the paper give up width from the text columns (never below their
// heading), and every field wraps within its column, so a row shows all it holds.
std::unique_ptr<report::Report> criaListagem(const ListagemEscala& listagem,
                                             const ImpressaoEscala& impressao,
                                             const report::RowSource* linhas);

}  // namespace zentro::schedule
