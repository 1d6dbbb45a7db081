/*
 * Builds the printed slaughter notice as a landscape banded report measured in millimetres. place
 * first fits the notice's columns to the printable width, and that one list of positions drives
 * both the header's column headings and the detail band's cells, so titles and values line up. The
 * page header stacks the title, logo, company data, the inspection sentence and the grouped
 * headings. The detail band has one printable per column, either a dataset field or a fixed
 * fill-in label. The summary prints the configured day totals, an observation box, the legend and
 * a signature line, and the footer prints the user, print time and page number.
 */
#include "schedule/EscalaComunicadoReport.h"

#include <QLocale>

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

// 6.35 mm, a quarter inch, on all four sides.
constexpr double kMargin = 6.35;
// Space after every column; fitColumns reserves it too, so the widths and the left offsets agree.
constexpr double kGap = 1.0;
// Texts keep clear of the number printed right-aligned before them.
constexpr double kTextInset = 1.0;
// Room left beside a measured text, so rounding never tips it over its box.
constexpr double kTextPad = 0.5;
constexpr double kRowHeight = 4.5;
constexpr double kLogoWidth = 36;
constexpr double kLogoHeight = 18;
// Header rows: group captions at 36.3 mm and titles at 40.3 mm, with the band ending at 44.5 mm
// just under the closing rule at 44 mm.
constexpr double kGroupTop = 36.3;
constexpr double kHeadingTop = 40.3;
constexpr double kHeaderHeight = 44.5;
const Font kRowFont{7.5};
const Font kHeadingFont{7, true};
const Font kCompanyFont{10, true};
const Font kTextFont{9};
const Font kLabelFont{9, true};

// A column after fitting: left is its offset from the printable left edge, width is its fitted
// width, and index is its position in the notice, used to name its printables.
struct Placed {
    const ColunaComunicado* coluna;
    double left;
    double width;
    int index;

    QRectF cell(double top, double height) const {
        // A text cell starts kTextInset in and loses the same width, so its right edge stays where
        // fitting put it.
        const double inset = coluna->numero ? 0 : kTextInset;
        return {left + inset, top, width - inset, height};
    }
};

// A text after a right-aligned number stands this much further off (beyond its inset), so
// the two never read as one.
constexpr double kNumberToTextGap = 1.5;

// Extra space before a text column that follows a number column: for the pair [number, text] the
// text column gets 1.5 mm, and any other pair gets none.
double gapBefore(const std::vector<ColunaComunicado>& colunas, std::size_t i) {
    return i > 0 && colunas[i - 1].numero && !colunas[i].numero ? kNumberToTextGap : 0.0;
}

// Numbers keep their width (grown to their heading); names, farms and marks give up width
// when the columns are too wide for the paper, down to their heading's width.
std::vector<Placed> place(const ComunicadoEscala& comunicado,
                          const report::Report::Wording& wording, double available) {
    std::vector<report::ColumnSpace> spaces;
    double extraGaps = 0;
    for (std::size_t i = 0; i < comunicado.colunas.size(); ++i) {
        const ColunaComunicado& coluna = comunicado.colunas[i];
        const QString titulo = QString::fromUtf8(coluna.titulo);
        const double inset = coluna.numero ? 0 : kTextInset;
        // The minimum a column may shrink to is its heading as the reader sees it, measured in the
        // heading font plus pad and inset; a 10 mm heading on a text column gives 11.5 mm.
        const double heading =
            report::textWidthMm(kHeadingFont, wording ? wording(titulo) : titulo) + kTextPad +
            inset;
        // Only text columns bound to a field give up width; numbers and hand-written blanks keep
        // theirs.
        const bool shrinks = !coluna.numero && coluna.campo != nullptr;
        spaces.push_back({std::max(coluna.largura, heading), heading, shrinks});
        extraGaps += gapBefore(comunicado.colunas, i);
    }
    // The number-to-text gaps come off the available width first, since fitColumns only knows the
    // uniform kGap.
    const std::vector<double> widths = report::fitColumns(spaces, available - extraGaps, kGap);
    std::vector<Placed> placed;
    double left = 0;
    for (std::size_t i = 0; i < comunicado.colunas.size(); ++i) {
        // left advances by the gap, then the width and kGap in turn, matching what was subtracted
        // above.
        left += gapBefore(comunicado.colunas, i);
        placed.push_back({&comunicado.colunas[i], left, widths[i], static_cast<int>(i)});
        left += widths[i] + kGap;
    }
    return placed;
}

bool sameGroup(const ColunaComunicado& a, const ColunaComunicado& b) {
    // Columns without a group never join one another, even when both are ungrouped.
    return a.grupo != nullptr && b.grupo != nullptr && QString::fromUtf8(a.grupo) == b.grupo;
}

// The logo keeps its proportions inside the space the header leaves it.
QRectF logoRect(const QImage& image) {
    // A missing image, or one of zero height, keeps the full box, so the division below never sees
    // zero.
    if (image.isNull() || image.height() == 0) {
        return {0, 0, kLogoWidth, kLogoHeight};
    }
    const double ratio = static_cast<double>(image.width()) / image.height();
    // Fits the ratio inside 36×18 mm: a 200×50 image (ratio 4) gets 36×9, and a 50×100 image
    // (ratio 0.5) gets 9×18.
    const double width = std::min(kLogoWidth, kLogoHeight * ratio);
    return {0, 0, width, width / ratio};
}

void addLogo(report::Band& header, std::function<QImage()> logotipo) {
    header.add(Printable::picture(QStringLiteral("ppImageLogo"), {0, 0, kLogoWidth, kLogoHeight}));
    // The logo is read once, before the first page header prints; a missing or unreadable
    // one leaves the image empty.
    auto carregado = std::make_shared<bool>(false);
    header.setBeforePrint([carregado, logotipo = std::move(logotipo)](report::Band& band,
                                                                      const report::PrintContext&) {
        Printable* logo = band.printable(QStringLiteral("ppImageLogo"));
        // A hidden or absent logo printable never triggers the fetch, and a later header with the
        // logo visible still can.
        if (logo == nullptr || !logo->visible || *carregado) {
            return;
        }
        *carregado = true;
        try {
            logo->image = logotipo ? logotipo() : QImage();
            logo->rect = logoRect(logo->image);
        } catch (const std::exception&) {
            // Only the image is cleared; the rect keeps the full 36×18 box it was added with.
            logo->image = QImage();
        }
    });
}

void addCompany(report::Band& header, const ComunicadoEscala& comunicado,
                const report::Report::Wording& wording, double width) {
    // The company name starts 4 mm past the logo and stops 84 mm short of the right edge, where
    // the 78 mm city field sits.
    header.add(Printable::data(QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
                               {kLogoWidth + 4, 9, width - kLogoWidth - 84, 5},
                               QStringLiteral("RAZAO_SOCIAL_EMPRESA"), kCompanyFont));
    header.add(Printable::data(QStringLiteral("CIDADE_ESTADO_EMPRESA"), {width - 78, 9, 78, 5},
                               QStringLiteral("CIDADE_ESTADO_EMPRESA"), kCompanyFont,
                               Align::Right));
    header.add(Printable::data(QStringLiteral("ENDERECO_EMPRESA"),
                               {kLogoWidth + 4, 14, width - kLogoWidth - 4, 4.5},
                               QStringLiteral("ENDERECO_EMPRESA"), kTextFont));
    header.add(Printable::data(QStringLiteral("SIF"), {kLogoWidth + 4, 18.5, 60, 4.5},
                               QStringLiteral("SIF"), kTextFont));
    // Captions as wide as the reader's wording of them; the values follow.
    const auto caption = [&wording](const char* text) {
        const QString portuguese = QString::fromUtf8(text);
        return std::pair{
            portuguese,
            report::textWidthMm(kLabelFont, wording ? wording(portuguese) : portuguese) + kTextPad};
    };
    const auto [data, dataWidth] = caption("Data do Abate:");
    header.add(Printable::label(QStringLiteral("ppLabelDataAbate"), {0, 24, dataWidth, 5}, data,
                                kLabelFont));
    // The date starts 1 mm after its caption and is 24 mm wide.
    header.add(Printable::data(QStringLiteral("DATA_ABATE"), {dataWidth + 1, 24, 24, 5},
                               QStringLiteral("DATA_ABATE"), kTextFont));
    if (comunicado.linhaProducao) {
        // The line caption starts 33 mm past the date caption: a 1 mm gap, the 24 mm date, then 8
        // mm clear.
        const double left = dataWidth + 33;
        const auto [linha, linhaWidth] = caption("Linha Produção: ");
        header.add(Printable::label(QStringLiteral("ppLabelLinha"), {left, 24, linhaWidth, 5},
                                    linha, kLabelFont));
        Printable valor = Printable::data(QStringLiteral("LINHA_PRODUCAO"),
                                          {left + linhaWidth, 24, width - left - linhaWidth, 5},
                                          QStringLiteral("LINHA_PRODUCAO"), kTextFont);
        header.add(valor);
    }
    Printable frase = Printable::data(QStringLiteral("ppFraseSif"), {0, 30, width, 5},
                                      QStringLiteral("SIF_EMPRESA"), kTextFont);
    // The field's text is replaced by the sentence, with the SIF number formatted in Brazilian
    // Portuguese and no format string.
    frase.compute = [](const report::PrintContext& context) {
        const QString sif =
            report::formatValue(context.value(QStringLiteral("SIF_EMPRESA")), QString(),
                                QLocale(QLocale::Portuguese, QLocale::Brazil));
        return QStringLiteral("Comunicamos ao Serviço de Inspeção Federal ") + sif +
               QStringLiteral(" que serão abatidos os animais abaixo discriminados:");
    };
    header.add(frase);
}

void addHeadings(report::Band& header, const std::vector<Placed>& placed, double width) {
    header.add(Printable::line(QStringLiteral("ppLineTopo"), {0, kGroupTop - 0.3, width, 0}));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const ColunaComunicado& c = *placed[i].coluna;
        // A group caption opens at the first column, or wherever the group name differs from the
        // column before; the same name appearing again after a column outside it opens a second
        // caption.
        const bool opensGroup =
            c.grupo != nullptr && (i == 0 || !sameGroup(*placed[i - 1].coluna, c));
        if (opensGroup) {
            std::size_t last = i;
            // The caption spans to the last adjacent column of the group: a first column at 40 mm
            // and a last column at 54 mm that is 12 mm wide give a 26 mm span.
            while (last + 1 < placed.size() && sameGroup(*placed[last + 1].coluna, c)) {
                ++last;
            }
            const double span = placed[last].left + placed[last].width - placed[i].left;
            // Named after the opening column's index, so repeated group names still give unique
            // printable names.
            const QString name = QStringLiteral("ppGrupo_%1").arg(i);
            header.add(Printable::label(name, {placed[i].left, kGroupTop, span, 3.5},
                                        QString::fromUtf8(c.grupo), kHeadingFont, Align::Center));
            header.add(Printable::line(name + QStringLiteral("_linha"),
                                       {placed[i].left, kHeadingTop - 0.2, span, 0}));
        }
        // Titles use the same cell and alignment rule as the detail values, so each heading sits
        // over its values.
        header.add(Printable::label(QStringLiteral("ppTitulo_%1").arg(i),
                                    placed[i].cell(kHeadingTop, 3.5), QString::fromUtf8(c.titulo),
                                    kHeadingFont, c.numero ? Align::Right : Align::Left));
    }
    header.add(
        Printable::line(QStringLiteral("ppLineTitulos"), {0, kHeaderHeight - 0.5, width, 0}));
}

void addHeader(report::Report& report, const ComunicadoEscala& comunicado,
               const std::vector<Placed>& placed, std::function<QImage()> logotipo,
               const report::Report::Wording& wording, double width) {
    auto& header =
        report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), kHeaderHeight);
    // The title spans the full printable width at the top of each page header.
    header.add(Printable::label(QStringLiteral("ppLabelTitulo"), {0, 0, width, 8},
                                QStringLiteral("Escala de Abate"), Font{14, true}, Align::Center));
    addLogo(header, std::move(logotipo));
    addCompany(header, comunicado, wording, width);
    addHeadings(header, placed, width);
}

void addDetail(report::Report& report, const std::vector<Placed>& placed) {
    auto& detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), kRowHeight);
    for (const Placed& p : placed) {
        const ColunaComunicado& c = *p.coluna;
        // Cells run from 0.5 to 4.5 mm in the 4.5 mm row.
        const QRectF rect = p.cell(0.5, 4);
        // A column without a field prints its fill-in text centred in every row.
        if (c.campo == nullptr) {
            detail.add(Printable::label(QStringLiteral("ppBranco_%1").arg(p.index), rect,
                                        QString::fromUtf8(c.preencher), kRowFont, Align::Center));
            continue;
        }
        Printable data = Printable::data(
            QString::fromLatin1(c.campo), rect, QString::fromLatin1(c.campo), kRowFont,
            c.numero ? Align::Right : Align::Left, QString::fromLatin1(c.formato));
        data.stretch = true;  // every field wraps within its column and the row grows
        detail.add(data);
    }
}

void addLegend(report::Band& summary, double width) {
    summary.add(Printable::label(QStringLiteral("ppLabelObs"), {0, 16, 12, 5},
                                 QStringLiteral("OBS:"), kLabelFont));
    // An empty box, 14 mm high, to the right of the OBS: label.
    summary.add(Printable::box(QStringLiteral("ppBoxObs"), {12, 16, width - 12, 14}));
    summary.add(Printable::label(QStringLiteral("ppLabelLegenda"), {0, 33, 20, 5},
                                 QStringLiteral("Legenda:"), kLabelFont));
    const QString linhas[] = {QStringLiteral("R: Rastreados"),
                              QStringLiteral("R*: Rastreados com desclassificação Pré-Abate"),
                              QStringLiteral("R\"B\": Rastreados com Declaração Modelo B")};
    // Legend lines sit 4 mm apart starting at 38 mm, explaining the marks R, R* and R"B" that the
    // notice statement writes into OBS_RASTREADO.
    for (int i = 0; i < 3; ++i) {
        summary.add(Printable::label(QStringLiteral("ppLegenda_%1").arg(i),
                                     {0, 38.0 + 4 * i, 120, 4}, linhas[i], kTextFont));
    }
    // The signature line is 90 mm long and starts 100 mm from the right edge, with its caption
    // just below.
    summary.add(Printable::line(QStringLiteral("ppLineAssinatura"), {width - 100, 45, 90, 0}));
    summary.add(Printable::label(QStringLiteral("ppLabelAssinatura"), {width - 100, 46, 90, 5},
                                 QStringLiteral("Inspetor da Rastreabilidade"), kTextFont,
                                 Align::Center));
}

void addSummary(report::Report& report, const ComunicadoEscala& comunicado, double width) {
    auto& summary = report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 52);
    summary.add(Printable::line(QStringLiteral("ppLineResumo"), {0, 0.5, width, 0}));
    summary.add(Printable::label(QStringLiteral("ppLabelResumo"), {0, 2, 60, 5},
                                 QStringLiteral("Resumo do Abate"), kCompanyFont));
    double left = 0;
    // Each total takes a 50 mm slot, holding a 22 mm caption and an 18 mm right-aligned value, so
    // the third total starts at 100 mm.
    for (const TotalComunicado& total : comunicado.resumo) {
        summary.add(Printable::label(QStringLiteral("ppRotulo_") + QLatin1String(total.campo),
                                     {left, 8, 22, 5}, QString::fromUtf8(total.rotulo),
                                     kLabelFont));
        summary.add(Printable::data(QString::fromLatin1(total.campo), {left + 22, 8, 18, 5},
                                    QString::fromLatin1(total.campo), kTextFont, Align::Right));
        left += 50;
    }
    addLegend(summary, width);
}

void addFooter(report::Report& report, double width) {
    auto& footer = report.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 7);
    const Font font{8};
    footer.add(Printable::line(QStringLiteral("ppLineRodape"), {0, 0.5, width, 0}));
    footer.add(Printable::label(QStringLiteral("ppLabelSistema"), {0, 1.5, 70, 4},
                                QStringLiteral("Zentro - Sistemas Corporativos - RB"), font));
    footer.add(Printable::label(QStringLiteral("ppLabelUsuario"), {72, 1.5, 14, 4},
                                QStringLiteral("Usuário:"), font));
    footer.add(Printable::data(QStringLiteral("USUARIO"), {86, 1.5, 56, 4},
                               QStringLiteral("USUARIO"), font));
    footer.add(Printable::label(QStringLiteral("ppLabelEmissao"), {145, 1.5, 16, 4},
                                QStringLiteral("Emissão:"), font));
    // Print time and page number come from the report itself, not from the rows.
    footer.add(Printable::systemData(QStringLiteral("ppSystemVariableData"), {161, 1.5, 40, 4},
                                     report::SysData::PrintDateTime, font));
    footer.add(Printable::systemData(QStringLiteral("ppSystemVariablePagina"),
                                     {width - 30, 1.5, 30, 4}, report::SysData::PageNumber, font,
                                     Align::Right, QStringLiteral("Pag.: ")));
}

}  // namespace

std::unique_ptr<report::Report> criaComunicado(const ComunicadoEscala& comunicado,
                                               const report::RowSource* linhas,
                                               std::function<QImage()> logotipo,
                                               const report::Report::Wording& wording) {
    // Fonts are set up before place measures any heading or caption.
    report::ensureReportFonts();
    auto report = std::make_unique<report::Report>();
    report->setTitle(QStringLiteral("Escala de Abate"));
    report->setPaperMm(comunicado.papel);
    report->setOrientation(QPageLayout::Landscape);
    report->setMarginsMm({kMargin, kMargin, kMargin, kMargin});
    report->setRows(linhas);
    report->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Read after the paper, orientation and margins are set, since it depends on all three; every
    // layout width below comes from it.
    const double width = report->printableWidthMm();
    report->setWording(wording);
    const std::vector<Placed> placed = place(comunicado, wording, width);
    addHeader(*report, comunicado, placed, std::move(logotipo), wording, width);
    addDetail(*report, placed);
    addSummary(*report, comunicado, width);
    addFooter(*report, width);
    return report;
}

}  // namespace zentro::schedule
