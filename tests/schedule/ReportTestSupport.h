#pragma once

#include <QString>
#include <set>
#include <vector>

#include "ScheduleWorld.h"
#include "platform/db/DataSet.h"
#include "platform/report/ReportDefinition.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::schedule::testing {

// A company whose reports take every lot of the day, whole or not, whatever the closing.
inline void preparaEmpresaQueImprimeTudo(ScheduleWorld& world) {
    ui::testing::testApplication();
    world.addCompany({});
    world.exec(
        "UPDATE ZENTRO_PEC.PARAMETROS SET IMPRIME_SOMENTE_LOTE_INTEGRAL = 0, "
        "FECHAMENTO_ESCALA_ABATE = 0");
}

// The fields a report prints (upper case) and those of them its dataset lacks.
struct CamposImpressos {
    std::set<QString> impressos;
    std::vector<QString> ausentes;
};

inline CamposImpressos camposImpressos(report::Report& report, const db::DataSet& dataset) {
    std::set<QString> colunas;
    for (const std::string& name : dataset.fieldNames()) {
        colunas.insert(QString::fromStdString(name).toUpper());
    }
    CamposImpressos campos;
    for (const auto& band : report.bands()) {
        for (const report::Printable& p : band->printables()) {
            if (p.field.isEmpty()) {
                continue;
            }
            const QString field = p.field.toUpper();
            if (campos.impressos.insert(field).second && colunas.count(field) == 0) {
                campos.ausentes.push_back(field);
            }
        }
    }
    return campos;
}

inline std::string listados(const std::vector<QString>& campos) {
    QStringList lista(campos.begin(), campos.end());
    return lista.join(QLatin1Char(' ')).toStdString();
}

}  // namespace zentro::schedule::testing
