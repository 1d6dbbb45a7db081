/*
 * Builds a fixed report layout of header, detail and footer bands over a dataset of
 * inconsistencies. One shared column table places both the column titles and the detail fields.
 * The constructor lays out every band once. setHeader only stores the company and period texts,
 * and a before-print hook copies them into two named header labels each time the report prints.
 */
#include "session/InconsistencyReport.h"

namespace zentro::session {

using report::Align;
using report::BandKind;
using report::Font;
using report::Printable;

namespace {

// Printable width in millimetres: 210 less the two 6.35 side margins the constructor sets, which
// gives 197.3.
constexpr double kWidth = 210.0 - 2 * 6.35;
const Font kColumnFont{8};

struct Column {
    const char* title;
    const char* field;
    double left;
    double width;
    Align align;
};

// Each entry drives a header title and a detail field at the same left and width, so the two stay
// aligned. Every column ends two or three units before the next one starts, and the description
// takes what is left: 197.3 - 104 = 93.3.
const Column kColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 14, Align::Right},
    {"Data", "DATA", 17, 18, Align::Left},
    {"Chave", "CHAVE", 37, 16, Align::Right},
    {"Espécie", "ESPECIE", 56, 16, Align::Left},
    {"Documento", "DOCUMENTO", 74, 28, Align::Left},
    {"Descrição", "DESCRICAO_ERRO", 104, kWidth - 104, Align::Left},
};

}  // namespace

InconsistencyReport::InconsistencyReport(const db::DataSet& inconsistencies)
    : rows_(inconsistencies) {
    report_.setTitle(QStringLiteral("Relação Inconsistências Contabilização"));
    report_.setMarginsMm({6.35, 6.35, 6.35, 19.05});
    // The report keeps the address of rows_ and the hook below captures this, so the object must
    // stay where it was built while the report is in use; rows_ is declared before report_, so it
    // already exists here.
    report_.setRows(&rows_);
    buildHeader();
    buildDetail();
    buildFooter();
    report_.setBeforePrint([this](report::Report& report) {
        // These names must match the labels that buildHeader creates, or the lookup finds nothing
        // to fill.
        report.printable(QStringLiteral("pplbEmpresa"))->text = empresa_;
        report.printable(QStringLiteral("pplbPeriodo"))->text = periodo_;
    });
}

void InconsistencyReport::setHeader(const QString& empresa, const QString& periodo) {
    empresa_ = empresa;
    periodo_ = periodo;
}

void InconsistencyReport::buildHeader() {
    // A height of 27 holds the title, two info lines, a rule at 20, the column titles from 21 to
    // 25 and a rule at 26.
    auto& band = report_.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 27);
    band.add(Printable::label(QStringLiteral("ppLabelTitulo"), {0, 0, kWidth, 7},
                              QStringLiteral("Relação Inconsistências Contabilização"),
                              Font{14, true}, Align::Right));
    const Font italic{9, false, true};
    band.add(Printable::label(QStringLiteral("ppLabelEmpresa"), {0, 9, 16, 5},
                              QStringLiteral("Empresa:"), italic));
    band.add(Printable::label(QStringLiteral("pplbEmpresa"), {17, 9, 120, 5}, {}, italic));
    band.add(Printable::label(QStringLiteral("ppLabelPeriodo"), {0, 14, 16, 5},
                              QStringLiteral("Período:"), italic));
    band.add(Printable::label(QStringLiteral("pplbPeriodo"), {17, 14, 120, 5}, {}, italic));
    band.add(Printable::line(QStringLiteral("ppLine1"), {0, 20, kWidth, 0}));
    for (const Column& column : kColumns) {
        band.add(Printable::label(QStringLiteral("ppTitulo_") + column.field,
                                  {column.left, 21, column.width, 4},
                                  QString::fromUtf8(column.title), kColumnFont, column.align));
    }
    band.add(Printable::line(QStringLiteral("ppLine2"), {0, 26, kWidth, 0}));
}

void InconsistencyReport::buildDetail() {
    auto& band = report_.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 4.5);
    for (const Column& column : kColumns) {
        Printable field =
            Printable::data(QString::fromLatin1(column.field), {column.left, 0.5, column.width, 4},
                            QString::fromLatin1(column.field), kColumnFont, column.align,
                            QString::fromLatin1(column.field) == QLatin1String("DATA")
                                ? QStringLiteral("dd/MM/yyyy")
                                : QString());
        // Only the description may stretch, which lets long texts wrap and grow the row past its
        // 4.5 height.
        field.stretch = QString::fromLatin1(column.field) == QLatin1String("DESCRICAO_ERRO");
        band.add(field);
    }
}

void InconsistencyReport::buildFooter() {
    auto& band = report_.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 7);
    const Font font{9};
    band.add(Printable::line(QStringLiteral("ppLine3"), {0, 0.5, kWidth, 0}));
    band.add(Printable::label(QStringLiteral("ppLabelSistema"), {0, 1.5, 80, 5},
                              QStringLiteral("Zentro - Sistemas Corporativos - RB"), font));
    band.add(Printable::systemData(QStringLiteral("ppSystemVariable1"), {90, 1.5, 50, 5},
                                   report::SysData::PrintDate, font, Align::Left,
                                   QStringLiteral("Emissão: ")));
    // Placed right-aligned in the last 30 units, so the page number ends at the printable edge.
    band.add(Printable::systemData(QStringLiteral("ppSystemVariable2"), {kWidth - 30, 1.5, 30, 5},
                                   report::SysData::PageNumber, font, Align::Right,
                                   QStringLiteral("Pag.: ")));
}

}  // namespace zentro::session
