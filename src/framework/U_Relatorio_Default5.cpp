/*
 * Builds the default report page as a report::Report owned by this object: a title, 10 mm margins,
 * printing even without rows, a page header with the logo picture, the title label and an
 * underline, and a footer with the suite's name, the time of issue and the page number. Positions
 * are written in listing units and turned into report units by mm(). The logo is fetched lazily
 * through the given function, from both the report's and the header band's before-print hooks, and
 * the tag lets it load at most once per object.
 */
#include "framework/U_Relatorio_Default5.h"

#include "framework/ListingPlacement.h"

namespace zentro::framework {

using report::Align;
using report::BandKind;
using report::Font;
using report::Printable;

TF_Relatorio_Default5::TF_Relatorio_Default5(std::function<QImage()> logo)
    : logo_(std::move(logo)) {
    report_.setTitle(QStringLiteral("Visualização"));
    report_.setMarginsMm({10, 10, 10, 10});
    report_.setPrintIfEmpty(true);
    buildPageHeader();
    buildPageFooter();
    // Two hooks can ask for the logo. The tag makes the later call return at once.
    report_.setBeforePrint([this](report::Report&) { CarregaLogotipo(); });
    QRBand2().setBeforePrint(
        [this](report::Band&, const report::PrintContext&) { CarregaLogotipo(); });
}

double TF_Relatorio_Default5::mm(double units) {
    // For example, the 150-unit logo width becomes 150 × kMmPerListingUnit.
    return units * kMmPerListingUnit;
}

void TF_Relatorio_Default5::buildPageHeader() {
    auto& band = report_.addBand(BandKind::PageHeader, QStringLiteral("QRBand2"), mm(56));
    band.add(Printable::picture(QStringLiteral("QRImage1"), {0, 0, mm(150), mm(50)}));
    band.add(Printable::label(QStringLiteral("QRLabel1"), {mm(160), mm(18), mm(558), mm(26)},
                              QStringLiteral("Título do Relatório"), Font{14}, Align::Right));
    band.add(
        Printable::line(QStringLiteral("QRShape2"), {0, mm(53), mm(kListingPortraitWidth), 0}));
}

void TF_Relatorio_Default5::buildPageFooter() {
    auto& band = report_.addBand(BandKind::PageFooter, QStringLiteral("QRBand4"), mm(24));
    const Font font{10};
    // The report font is wider than the one these places were measured for: the captions
    // and values at fixed places take a point less, so each fits its box.
    const Font placed{9};
    band.add(Printable::line(QStringLiteral("ShapeRodape"), {0, 0, mm(kListingPortraitWidth), 0}));
    band.add(Printable::label(QStringLiteral("QRLabel4"), {0, mm(5), mm(300), mm(17)},
                              QStringLiteral(" ZENTRO - Sistemas Corporativos"), font));
    band.add(Printable::label(QStringLiteral("QRLabel5"), {mm(393), mm(5), mm(58), mm(17)},
                              QStringLiteral("Emissão:"), placed));
    band.add(Printable::systemData(QStringLiteral("QRSysData1"), {mm(451), mm(5), mm(170), mm(17)},
                                   report::SysData::PrintDateTime, placed));
    band.add(Printable::label(QStringLiteral("QRLabel6"), {mm(624), mm(5), mm(48), mm(17)},
                              QStringLiteral("Página:"), placed));
    band.add(Printable::systemData(QStringLiteral("QRSysData2"), {mm(672), mm(5), mm(46), mm(17)},
                                   report::SysData::PageNumber, placed, Align::Right));
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    Printable& image = QRImage1();
    // An invisible picture returns without setting the tag, so the logo can still load once the
    // picture is shown.
    if (!image.visible || logoTag_ == 1) {
        return;
    }
    // The tag is set before the call, so a logo function that throws or is empty is never called
    // again for this object.
    logoTag_ = 1;
    try {
        if (logo_) {
            image.image = logo_();
        }
    } catch (...) {
        // A logo that cannot be read leaves the picture as it was.
    }
}

}  // namespace zentro::framework
