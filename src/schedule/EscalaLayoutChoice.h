#pragma once

#include <QString>
#include <optional>

namespace zentro::schedule {

enum class TipoRelatorioEscala { Previsao, Recebimento };

// The eleven schedule reports.
enum class RelatorioEscala {
    ppRelatorioEscalaAbate,
    ppReport1,
    ppRelEscalaAbate_Prev,
    ppReport2,
    ppRelEscAbate_LB,
    ppRelEscAbate_LC,
    ppRelEscAbate_LE,
    ppRelEscalaAbate_PrevC,
    ppRelEscalaAbate_Prev_D,
    ppRelatorioEscalaAbate_D,
    ppRelatorioLayout_F,
};

// The datasets the reports are filled from.
enum class DatasetEscala {
    Q_EscalaAbate_Rec,
    Q_EscalaAbate_Prev,
    Q_EscalaAbate_PrevC,
    Q_EscalaAbate_Prev_D,
    Q_EscalaAbate_D,
    Q_EscalaAbateLayout_F,
    Q_EscAbate_LB,
    Q_EscAbate_LC,
    Q_EscAbate_LE,
};

// The report a layout family ("A" to "F", matched exactly) prints for the kind chosen;
// the company's imprime_procedencia picks the farm-detail listings of layouts A and F.
// Any other layout prints nothing.
std::optional<RelatorioEscala> escolheRelatorio(const QString& layout, TipoRelatorioEscala tipo,
                                                bool imprimeProcedencia);

DatasetEscala datasetDo(RelatorioEscala relatorio);
QString nomeDo(RelatorioEscala relatorio);
QString nomeDo(DatasetEscala dataset);

}  // namespace zentro::schedule
