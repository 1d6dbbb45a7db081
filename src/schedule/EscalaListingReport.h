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
    // or "Data de Abate:" followed by the dataset's P_DATA_ABATE in dataFormato.
    QString rotuloData = QStringLiteral("Data Abate: ");
    QString dataFormato;        // set: the date comes from P_DATA_ABATE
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
};

// Builds the banded report of a listing over the dataset's rows (which must outlive it).
std::unique_ptr<report::Report> criaListagem(const ListagemEscala& listagem,
                                             const ImpressaoEscala& impressao,
                                             const report::RowSource* linhas);

}  // namespace zentro::schedule
