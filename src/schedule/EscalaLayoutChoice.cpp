/*
 * Maps a layout letter and the report kind to one of eleven schedule reports, maps each report to
 * the dataset that fills it, and turns both enums into their spelled names. The result of
 * escolheRelatorio can be passed to datasetDo and nomeDo.
 */
#include "schedule/EscalaLayoutChoice.h"

namespace zentro::schedule {

std::optional<RelatorioEscala> escolheRelatorio(const QString& layout, TipoRelatorioEscala tipo,
                                                bool imprimeProcedencia) {
    using R = RelatorioEscala;
    const bool previsao = tipo == TipoRelatorioEscala::Previsao;
    // A and F share this forecast report. For example, A with Previsao and imprimeProcedencia true
    // gives ppReport2, and with false gives ppRelEscalaAbate_Prev.
    const R previsaoAF = imprimeProcedencia ? R::ppReport2 : R::ppRelEscalaAbate_Prev;
    if (layout == QLatin1String("A")) {
        return previsao             ? previsaoAF
               : imprimeProcedencia ? R::ppReport1
                                    : R::ppRelatorioEscalaAbate;
    }
    if (layout == QLatin1String("B")) {
        // B's forecast is A's forecast without farm detail, whatever imprimeProcedencia says.
        return previsao ? R::ppRelEscalaAbate_Prev : R::ppRelEscAbate_LB;
    }
    if (layout == QLatin1String("C")) {
        return previsao ? R::ppRelEscalaAbate_PrevC : R::ppRelEscAbate_LC;
    }
    if (layout == QLatin1String("D")) {
        return previsao ? R::ppRelEscalaAbate_Prev_D : R::ppRelatorioEscalaAbate_D;
    }
    if (layout == QLatin1String("E")) {
        // E shares C's forecast report; only their received reports differ.
        return previsao ? R::ppRelEscalaAbate_PrevC : R::ppRelEscAbate_LE;
    }
    if (layout == QLatin1String("F")) {
        return previsao ? previsaoAF : R::ppRelatorioLayout_F;
    }
    return std::nullopt;
}

DatasetEscala datasetDo(RelatorioEscala relatorio) {
    using R = RelatorioEscala;
    using D = DatasetEscala;
    // Every enumerator is handled. The farm-detail reports ppReport1 and ppReport2 read the same
    // datasets as their plain counterparts.
    switch (relatorio) {
        case R::ppRelatorioEscalaAbate:
        case R::ppReport1:
            return D::Q_EscalaAbate_Rec;
        case R::ppRelEscalaAbate_Prev:
        case R::ppReport2:
            return D::Q_EscalaAbate_Prev;
        case R::ppRelEscAbate_LB:
            return D::Q_EscAbate_LB;
        case R::ppRelEscAbate_LC:
            return D::Q_EscAbate_LC;
        case R::ppRelEscAbate_LE:
            return D::Q_EscAbate_LE;
        case R::ppRelEscalaAbate_PrevC:
            return D::Q_EscalaAbate_PrevC;
        case R::ppRelEscalaAbate_Prev_D:
            return D::Q_EscalaAbate_Prev_D;
        case R::ppRelatorioEscalaAbate_D:
            return D::Q_EscalaAbate_D;
        case R::ppRelatorioLayout_F:
            return D::Q_EscalaAbateLayout_F;
    }
    // Reached only for a value outside the named enumerators.
    return D::Q_EscalaAbate_Rec;
}

QString nomeDo(RelatorioEscala relatorio) {
    // Indexed by the enumerator's value, so this array must keep the enum's declaration order; a
    // new enumerator needs its name at the same position.
    static const char* const names[] = {"ppRelatorioEscalaAbate",  "ppReport1",
                                        "ppRelEscalaAbate_Prev",   "ppReport2",
                                        "ppRelEscAbate_LB",        "ppRelEscAbate_LC",
                                        "ppRelEscAbate_LE",        "ppRelEscalaAbate_PrevC",
                                        "ppRelEscalaAbate_Prev_D", "ppRelatorioEscalaAbate_D",
                                        "ppRelatorioLayout_F"};
    return QString::fromLatin1(names[static_cast<int>(relatorio)]);
}

QString nomeDo(DatasetEscala dataset) {
    // The same rule holds here, following DatasetEscala's declaration order, which differs from
    // RelatorioEscala's.
    static const char* const names[] = {
        "Q_EscalaAbate_Rec",    "Q_EscalaAbate_Prev", "Q_EscalaAbate_PrevC",
        "Q_EscalaAbate_Prev_D", "Q_EscalaAbate_D",    "Q_EscalaAbateLayout_F",
        "Q_EscAbate_LB",        "Q_EscAbate_LC",      "Q_EscAbate_LE"};
    return QString::fromLatin1(names[static_cast<int>(dataset)]);
}

}  // namespace zentro::schedule
