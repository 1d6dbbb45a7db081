#include "schedule/EscalaListingReport.h"

#include "platform/report/RowSource.h"

namespace zentro::schedule {

using report::Align;
using report::BandKind;
using report::Font;
using report::Printable;

namespace {

constexpr double kMargin = 6.35;
constexpr double kGap = 1.0;
constexpr double kRowHeight = 4.5;
const Font kRowFont{7.5};
const Font kHeadingFont{7.5, true};

struct Placed {
    const ColunaListagem* coluna;
    double left;
};

std::vector<Placed> place(const ListagemEscala& listagem) {
    std::vector<Placed> placed;
    double left = 0;
    for (const ColunaListagem& coluna : listagem.colunas) {
        placed.push_back({&coluna, left});
        left += coluna.largura + kGap;
    }
    return placed;
}

const Placed* find(const std::vector<Placed>& placed, const char* field) {
    for (const Placed& p : placed) {
        if (field != nullptr && QString::fromLatin1(p.coluna->campo) == QLatin1String(field)) {
            return &p;
        }
    }
    return nullptr;
}

void addHeader(report::Report& report, const ListagemEscala& listagem,
               const ImpressaoEscala& impressao, const std::vector<Placed>& placed, double width) {
    auto& header = report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 22);
    header.add(Printable::label(QStringLiteral("ppLabelTitulo"), {width - 150, 0, 150, 7},
                                listagem.titulo, Font{14, true}, Align::Right));
    if (listagem.dataFormato.isEmpty()) {
        const QString text = listagem.rotuloData;
        header.add(
            Printable::label(QStringLiteral("Label14"), {0, 8, 100, 5}, text, Font{9, true}));
        // The label copies the screen's date text before each page header prints.
        header.setBeforePrint(
            [text, date = impressao.dataTexto](report::Band& band, const report::PrintContext&) {
                band.printable(QStringLiteral("Label14"))->text = text + date;
            });
    } else {
        header.add(Printable::label(QStringLiteral("ppLabelData"), {0, 8, 28, 5},
                                    QStringLiteral("Data de Abate:"), Font{9, true}));
        Printable date = Printable::data(QStringLiteral("P_DATA_ABATE"), {29, 8, 30, 5},
                                         QStringLiteral("P_DATA_ABATE"), Font{9, true}, Align::Left,
                                         listagem.dataFormato);
        header.add(date);
    }
    const Placed* first = find(placed, listagem.primeiraCategoria);
    const Placed* last = find(placed, listagem.ultimaCategoria);
    if (!listagem.legendaCategorias.isEmpty() && first && last) {
        header.add(
            Printable::label(QStringLiteral("ppLabelCategorias"),
                             {first->left, 14, last->left + last->coluna->largura - first->left, 4},
                             listagem.legendaCategorias, kHeadingFont, Align::Center));
    }
    header.add(Printable::line(QStringLiteral("ppLineTopo"), {0, 18.5, width, 0}));
    for (const Placed& p : placed) {
        header.add(Printable::label(QStringLiteral("ppTitulo_") + QLatin1String(p.coluna->campo),
                                    {p.left, 18.8, p.coluna->largura, 3.2},
                                    QString::fromUtf8(p.coluna->titulo), kHeadingFont,
                                    p.coluna->numero ? Align::Right : Align::Left));
    }
    header.add(Printable::line(QStringLiteral("ppLineTitulos"), {0, 21.8, width, 0}));
}

void addDetail(report::Report& report, const ListagemEscala& listagem,
               const std::vector<Placed>& placed, double width) {
    auto& detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), kRowHeight);
    for (const Placed& p : placed) {
        const ColunaListagem& c = *p.coluna;
        const double firstWidth = c.segundoCampo ? c.largura * 0.4 : c.largura;
        detail.add(Printable::data(QString::fromLatin1(c.campo), {p.left, 0.5, firstWidth, 4},
                                   QString::fromLatin1(c.campo), kRowFont,
                                   c.numero ? Align::Right : Align::Left,
                                   QString::fromLatin1(c.formato)));
        if (c.segundoCampo) {
            detail.add(Printable::data(QString::fromLatin1(c.segundoCampo),
                                       {p.left + firstWidth, 0.5, c.largura - firstWidth, 4},
                                       QString::fromLatin1(c.segundoCampo), kRowFont, Align::Right,
                                       QString::fromLatin1(c.segundoFormato)));
        }
    }
    if (!listagem.linhaObservacao) {
        return;
    }
    detail.add(Printable::label(QStringLiteral("ppLabelObservacao"), {0, kRowHeight, 20, 4},
                                QStringLiteral("Observação:"), kHeadingFont));
    Printable observacoes =
        Printable::data(QStringLiteral("OBSERVACOES"), {21, kRowHeight, width - 21, 4},
                        QStringLiteral("OBSERVACOES"), kRowFont);
    observacoes.stretch = true;
    detail.add(observacoes);
    // The observation line shows only under a row that has observations.
    detail.setBeforePrint([](report::Band& band, const report::PrintContext& context) {
        const bool shown = !context.value(QStringLiteral("OBSERVACOES")).isNull();
        band.printable(QStringLiteral("ppLabelObservacao"))->visible = shown;
        band.printable(QStringLiteral("OBSERVACOES"))->visible = shown;
        band.setHeight(shown ? 2 * kRowHeight : kRowHeight);
    });
}

void addSummary(report::Report& report, const ListagemEscala& listagem,
                const std::vector<Placed>& placed, double width) {
    auto& summary = report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 16);
    summary.add(Printable::line(QStringLiteral("ppLineResumo"), {0, 0.5, width, 0}));
    for (const auto& [column, total] : listagem.totaisSob) {
        if (const Placed* p = find(placed, column)) {
            const double firstWidth =
                p->coluna->segundoCampo ? p->coluna->largura * 0.4 : p->coluna->largura;
            summary.add(Printable::data(QString::fromLatin1(total), {p->left, 1, firstWidth, 4},
                                        QString::fromLatin1(total), kHeadingFont, Align::Right));
        }
    }
    double left[2] = {0, 0};
    for (const RotuloTotal& r : listagem.rotulos) {
        const double top = 6 + 4.5 * r.linha;
        double& x = left[r.linha];
        summary.add(Printable::label(QStringLiteral("ppRotulo_%1_%2").arg(r.linha).arg(x),
                                     {x, top, 40, 4}, QString::fromUtf8(r.rotulo), kHeadingFont));
        summary.add(Printable::data(QStringLiteral("ppTotal_%1_%2").arg(r.linha).arg(x),
                                    {x + 40, top, 15, 4}, QString::fromLatin1(r.campo),
                                    kHeadingFont, Align::Right));
        x += 65;
    }
}

void addFooter(report::Report& report, const ListagemEscala& listagem,
               const ImpressaoEscala& impressao, double width) {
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
    auto report = std::make_unique<report::Report>();
    report->setTitle(listagem.titulo);
    report->setPaperMm(listagem.papel);
    report->setOrientation(QPageLayout::Landscape);
    report->setMarginsMm({kMargin, kMargin, kMargin, kMargin});
    report->setRows(linhas);
    report->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const double width = report->printableWidthMm();
    const std::vector<Placed> placed = place(listagem);
    addHeader(*report, listagem, impressao, placed, width);
    addDetail(*report, listagem, placed, width);
    addSummary(*report, listagem, placed, width);
    addFooter(*report, listagem, impressao, width);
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
