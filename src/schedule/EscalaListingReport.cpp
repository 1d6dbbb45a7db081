/*
 * Turns a `ListagemEscala` into a banded report. `Texts` measures fixed texts in the wording the
 * reader will see, and `place` fits column widths to the printable width. The `Placed` list it
 * returns feeds the header, detail and summary, so headings, cells and totals line up.
 * `criaListagem` adds the page header, detail, optional observation, summary and footer bands in
 * that order. It switches off wording afterwards when the listing prints its texts as written.
 */
#include "schedule/EscalaListingReport.h"

#include <algorithm>

#include "platform/report/ColumnFit.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/ReportFont.h"
#include "platform/report/RowSource.h"

namespace zentro::schedule {

using report::Align;
using report::BandKind;
using report::Font;
using report::Printable;

namespace {

// Margin in mm on all four sides; `kGap` is the space between columns, and `kRowHeight` is the
// base height of a detail band before stretching.
constexpr double kMargin = 6.35;
constexpr double kGap = 1.0;
constexpr double kRowHeight = 4.5;
// A text column keeps at least this much, so a long word still breaks into few lines.
constexpr double kLeastTextWidth = 10.0;
// Room left beside a measured text, so rounding never tips it over its box.
constexpr double kTextPad = 0.5;
const Font kRowFont{7.5};
const Font kHeadingFont{7.5, true};
// Dataset field holding the lot's position within its purchase order: 1 for the first lot.
const QString kLoteDaOrdem = QStringLiteral("LOTE_DA_ORDEM");

// A column's position: `left` and `width` in mm from the printable left edge. `coluna` points into
// the listing's `colunas`.
struct Placed {
    const ColunaListagem* coluna;
    double left;
    double width;

    // A count and its price share the cell: the count takes the left part.
    double firstWidth() const { return coluna->segundoCampo ? width * 0.4 : width; }
};

// Sizes and places a listing's fixed texts as the reader will read them.
class Texts {
  public:
    // Keeps references, so the listing and the print settings must outlive it.
    Texts(const ListagemEscala& listagem, const ImpressaoEscala& impressao)
        : listagem_(listagem), impressao_(impressao) {}

    // Texts stay as written when the listing asks for that or when no wording function is set.
    QString worded(const QString& text) const {
        return listagem_.textosComoEscritos || !impressao_.wording ? text
                                                                   : impressao_.wording(text);
    }
    double width(const QString& text, const Font& font) const {
        return report::textWidthMm(font, worded(text)) + kTextPad;
    }

  private:
    const ListagemEscala& listagem_;
    const ImpressaoEscala& impressao_;
};

// A text after a right-aligned number stands this much further off, so the two never
// read as one.
constexpr double kNumberToTextGap = 2.0;

// For example, Lote (a number) followed by Curral (a text) gets 2 mm before Curral. Two numbers in
// a row, or a text followed by anything, get nothing extra.
double gapBefore(const std::vector<ColunaListagem>& colunas, std::size_t i) {
    return i > 0 && colunas[i - 1].numero && !colunas[i].numero ? kNumberToTextGap : 0.0;
}

// Numbers keep their width (grown to their heading); texts give up width when the
// columns are too wide for the paper, down to their heading's width.
std::vector<Placed> place(const ListagemEscala& listagem, const Texts& texts, double available) {
    // For each column: the least width is its heading's width (at least 10 mm for text), and the
    // preferred width is the larger of `largura` and that least. Only text columns may shrink.
    std::vector<report::ColumnSpace> spaces;
    double extraGaps = 0;
    for (std::size_t i = 0; i < listagem.colunas.size(); ++i) {
        const ColunaListagem& coluna = listagem.colunas[i];
        const double heading = texts.width(QString::fromUtf8(coluna.titulo), kHeadingFont);
        const double least = coluna.numero ? heading : std::max(heading, kLeastTextWidth);
        spaces.push_back({std::max(coluna.largura, least), least, !coluna.numero});
        extraGaps += gapBefore(listagem.colunas, i);
    }
    // The extra number-to-text gaps are taken off before fitting, so the fitted widths plus all
    // gaps stay within `available`. The i-th width belongs to the i-th column.
    const std::vector<double> widths = report::fitColumns(spaces, available - extraGaps, kGap);
    std::vector<Placed> placed;
    double left = 0;
    for (std::size_t i = 0; i < listagem.colunas.size(); ++i) {
        left += gapBefore(listagem.colunas, i);
        placed.push_back({&listagem.colunas[i], left, widths[i]});
        left += widths[i] + kGap;
    }
    return placed;
}

// Matches a column by field name. A null field finds nothing.
const Placed* find(const std::vector<Placed>& placed, const char* field) {
    for (const Placed& p : placed) {
        if (field != nullptr && QString::fromLatin1(p.coluna->campo) == QLatin1String(field)) {
            return &p;
        }
    }
    return nullptr;
}

// The screen-date branch sets the label text again before each header prints, joining the fixed
// caption and the date text. The dataset branch sizes its caption by measurement and places the
// date 1 mm after it.
void addDate(report::Band& header, const ListagemEscala& listagem, const ImpressaoEscala& impressao,
             const Texts& texts) {
    const Font font{9, true};
    if (!listagem.dataDoDataset) {
        const QString text = listagem.rotuloData;
        header.add(Printable::label(QStringLiteral("Label14"), {0, 8, 100, 5}, text, font));
        // The label copies the screen's date text before each page header prints.
        header.setBeforePrint(
            [text, date = impressao.dataTexto](report::Band& band, const report::PrintContext&) {
                band.printable(QStringLiteral("Label14"))->text = text + date;
            });
        return;
    }
    const QString caption = QStringLiteral("Data de Abate:");
    const double captionWidth = texts.width(caption, font);
    header.add(
        Printable::label(QStringLiteral("ppLabelData"), {0, 8, captionWidth, 5}, caption, font));
    Printable date = Printable::data(QStringLiteral("P_DATA_ABATE"), {captionWidth + 1, 8, 40, 5},
                                     QStringLiteral("P_DATA_ABATE"), font);
    // A day without rows still dates its header, as the screen's date filter shows it.
    date.compute = [texto = impressao.dataTexto,
                    formato = impressao.formatoData](const report::PrintContext& context) {
        const db::Value value = context.value(QStringLiteral("P_DATA_ABATE"));
        // With no rows, P_DATA_ABATE is null, so the screen's date text prints instead. Otherwise
        // the value is formatted in the session format with the pt-BR locale.
        return value.isNull() ? texto
                              : report::formatValue(value, formato,
                                                    QLocale(QLocale::Portuguese, QLocale::Brazil));
    };
    header.add(date);
}

void addHeader(report::Report& report, const ListagemEscala& listagem,
               const ImpressaoEscala& impressao, const Texts& texts,
               const std::vector<Placed>& placed, double width) {
    // The band is 22 mm tall: title at the top, date at 8 mm, category caption at 14 mm, and
    // headings between the lines at 18.5 and 21.8 mm.
    auto& header = report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 22);
    header.add(Printable::label(QStringLiteral("ppLabelTitulo"), {width - 150, 0, 150, 7},
                                listagem.titulo, Font{14, true}, Align::Right));
    addDate(header, listagem, impressao, texts);
    const Placed* first = find(placed, listagem.primeiraCategoria);
    const Placed* last = find(placed, listagem.ultimaCategoria);
    // The caption runs from the first category's left edge to the last one's right edge. In the
    // forecast, Bois to Ovinos spans four 24 mm columns and three 1 mm gaps, 99 mm, when nothing
    // shrinks.
    if (!listagem.legendaCategorias.isEmpty() && first && last) {
        header.add(Printable::label(QStringLiteral("ppLabelCategorias"),
                                    {first->left, 14, last->left + last->width - first->left, 4},
                                    listagem.legendaCategorias, kHeadingFont, Align::Center));
    }
    header.add(Printable::line(QStringLiteral("ppLineTopo"), {0, 18.5, width, 0}));
    // Headings use the same alignment as their cells: right for numbers, left for text.
    for (const Placed& p : placed) {
        header.add(Printable::label(QStringLiteral("ppTitulo_") + QLatin1String(p.coluna->campo),
                                    {p.left, 18.8, p.width, 3.2},
                                    QString::fromUtf8(p.coluna->titulo), kHeadingFont,
                                    p.coluna->numero ? Align::Right : Align::Left));
    }
    header.add(Printable::line(QStringLiteral("ppLineTitulos"), {0, 21.8, width, 0}));
}

// Prints an order's figure on its first lot only.
void printOncePerOrder(Printable& printable, const QLocale& locale) {
    // Captures the field and format when called, so it must run after the cell's field and format
    // are set. When LOTE_DA_ORDEM is null, the value prints on every row.
    printable.compute = [field = printable.field, format = printable.displayFormat,
                         locale](const report::PrintContext& context) {
        const db::Value lote = context.value(kLoteDaOrdem);
        if (!lote.isNull() && lote.asFloat() > 1) {
            return QString();
        }
        return report::formatValue(context.value(field), format, locale);
    };
}

Printable cellField(const QString& field, const QRectF& rect, Align align, const char* format) {
    Printable data =
        Printable::data(field, rect, field, kRowFont, align, QString::fromLatin1(format));
    data.stretch = true;  // a long text wraps inside its column and the row grows
    return data;
}

// The count takes `firstWidth`. A second field, such as a price, fills the rest and is always
// right-aligned. Both halves print once per order when the column is marked.
void addDetail(report::Report& report, const std::vector<Placed>& placed) {
    auto& detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), kRowHeight);
    for (const Placed& p : placed) {
        const ColunaListagem& c = *p.coluna;
        Printable& first =
            detail.add(cellField(QString::fromLatin1(c.campo), {p.left, 0.5, p.firstWidth(), 4},
                                 c.numero ? Align::Right : Align::Left, c.formato));
        if (c.daOrdem) {
            printOncePerOrder(first, report.locale());
        }
        if (c.segundoCampo) {
            Printable& second =
                detail.add(cellField(QString::fromLatin1(c.segundoCampo),
                                     {p.left + p.firstWidth(), 0.5, p.width - p.firstWidth(), 4},
                                     Align::Right, c.segundoFormato));
            if (c.daOrdem) {
                printOncePerOrder(second, report.locale());
            }
        }
    }
}

// The observation line prints under a row that has observations, below its tallest cell.
void addObservation(report::Report& report, const Texts& texts, double width) {
    // A second detail band, so it prints below the row's band after any stretching.
    auto& band =
        report.addBand(BandKind::Detail, QStringLiteral("ppDetailBandObservacao"), kRowHeight);
    const QString caption = QStringLiteral("Observação:");
    const double captionWidth = texts.width(caption, kHeadingFont);
    band.add(Printable::label(QStringLiteral("ppLabelObservacao"), {0, 0, captionWidth, 4}, caption,
                              kHeadingFont));
    Printable observacoes = Printable::data(QStringLiteral("OBSERVACOES"),
                                            {captionWidth + 1, 0, width - captionWidth - 1, 4},
                                            QStringLiteral("OBSERVACOES"), kRowFont);
    observacoes.stretch = true;
    band.add(observacoes);
    // Shown only for rows whose OBSERVACOES is not null.
    band.setBeforePrint([](report::Band& self, const report::PrintContext& context) {
        self.setVisible(!context.value(QStringLiteral("OBSERVACOES")).isNull());
    });
}

void addSummary(report::Report& report, const ListagemEscala& listagem, const Texts& texts,
                const std::vector<Placed>& placed, double width) {
    auto& summary = report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 16);
    summary.add(Printable::line(QStringLiteral("ppLineResumo"), {0, 0.5, width, 0}));
    // Totals sit under the count part of the column (`firstWidth`), so they line up with counts,
    // not prices. Totals whose column is absent are skipped.
    for (const auto& [column, total] : listagem.totaisSob) {
        if (const Placed* p = find(placed, column)) {
            summary.add(Printable::data(QString::fromLatin1(total),
                                        {p->left, 1, p->firstWidth(), 4},
                                        QString::fromLatin1(total), kHeadingFont, Align::Right));
        }
    }
    // Captions as wide as the widest of them, so each total stands clear of its caption.
    double captionWidth = 0;
    for (const RotuloTotal& r : listagem.rotulos) {
        captionWidth =
            std::max(captionWidth, texts.width(QString::fromUtf8(r.rotulo), kHeadingFont));
    }
    constexpr double kTotalWidth = 15;
    double left[2] = {0, 0};
    for (const RotuloTotal& r : listagem.rotulos) {
        const double top = 6 + 4.5 * r.linha;
        double& x = left[r.linha];
        // Names combine the line and the x offset so that each is unique.
        summary.add(Printable::label(QStringLiteral("ppRotulo_%1_%2").arg(r.linha).arg(x),
                                     {x, top, captionWidth, 4}, QString::fromUtf8(r.rotulo),
                                     kHeadingFont));
        summary.add(Printable::data(QStringLiteral("ppTotal_%1_%2").arg(r.linha).arg(x),
                                    {x + captionWidth, top, kTotalWidth, 4},
                                    QString::fromLatin1(r.campo), kHeadingFont, Align::Right));
        // The next pair on the same line starts one caption, one 15 mm total and 10 mm further
        // right. In the received-cattle listing, the second caption starts at captionWidth + 25.
        x += captionWidth + kTotalWidth + 10;
    }
}

void addFooter(report::Report& report, const ListagemEscala& listagem,
               const ImpressaoEscala& impressao, double width) {
    // The footer items sit at fixed offsets of 0, 72, 145 and 161 mm. Only the page number follows
    // the printable width, right-aligned in its last 30 mm.
    auto& footer = report.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 7);
    const Font font{8};
    footer.add(Printable::line(QStringLiteral("ppLineRodape"), {0, 0.5, width, 0}));
    footer.add(Printable::label(QStringLiteral("ppLabelSistema"), {0, 1.5, 70, 4},
                                listagem.rotuloSistema, font));
    footer.add(Printable::label(QStringLiteral("NomeUsuario"), {72, 1.5, 70, 4},
                                QStringLiteral("Usuário: ") + impressao.usuario, font));
    footer.add(Printable::label(QStringLiteral("ppLabelEmissao"), {145, 1.5, 16, 4},
                                listagem.rotuloEmissao, font));
    footer.add(Printable::systemData(QStringLiteral("ppSystemVariableData"), {161, 1.5, 40, 4},
                                     report::SysData::PrintDateTime, font));
    footer.add(Printable::systemData(QStringLiteral("ppSystemVariablePagina"),
                                     {width - 30, 1.5, 30, 4}, report::SysData::PageNumber, font,
                                     Align::Right,
                                     listagem.rotuloPagina ? QStringLiteral("Pag.: ") : QString()));
}

}  // namespace

std::unique_ptr<report::Report> criaListagem(const ListagemEscala& listagem,
                                             const ImpressaoEscala& impressao,
                                             const report::RowSource* linhas) {
    // Fonts are set up before any text is measured in `place` and the band builders.
    report::ensureReportFonts();
    auto report = std::make_unique<report::Report>();
    report->setTitle(listagem.titulo);
    report->setPaperMm(listagem.papel);
    report->setOrientation(QPageLayout::Landscape);
    report->setMarginsMm({kMargin, kMargin, kMargin, kMargin});
    // The rows must outlive the returned report.
    report->setRows(linhas);
    report->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    report->setDateFormat(impressao.formatoData);
    report->setWording(impressao.wording);
    // Read only after paper, orientation and margins are set, and before anything is placed.
    const double width = report->printableWidthMm();
    const Texts texts(listagem, impressao);
    const std::vector<Placed> placed = place(listagem, texts, width);
    addHeader(*report, listagem, impressao, texts, placed, width);
    addDetail(*report, placed);
    if (listagem.linhaObservacao) {
        addObservation(*report, texts, width);
    }
    addSummary(*report, listagem, texts, placed, width);
    addFooter(*report, listagem, impressao, width);
    // Texts were measured unworded in `Texts`, so every printable must print unworded to fit its
    // box.
    if (listagem.textosComoEscritos) {
        for (auto& band : report->bands()) {
            for (report::Printable& printable : band->printables()) {
                printable.worded = false;
            }
        }
    }
    return report;
}

}  // namespace zentro::schedule
