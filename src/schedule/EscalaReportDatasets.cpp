/*
 * Maps each report dataset to its SQL statement: some are constants and others are built by
 * functions. Layouts LC and LE share one statement.
 */
#include "schedule/EscalaReportDatasets.h"

#include "schedule/EscalaComunicadoSql.h"
#include "schedule/EscalaLayoutFSql.h"
#include "schedule/EscalaReportSql.h"
#include "schedule/EscalaReportSqlLayoutsCD.h"

namespace zentro::schedule {

const char* statementDo(DatasetEscala dataset) {
    switch (dataset) {
        case DatasetEscala::Q_EscalaAbate_Rec:
            return kQ_EscalaAbate_Rec;
        case DatasetEscala::Q_EscalaAbate_Prev:
            return kQ_EscalaAbate_Prev;
        case DatasetEscala::Q_EscalaAbate_PrevC:
            return sqlEscalaAbatePrevC();
        case DatasetEscala::Q_EscalaAbate_Prev_D:
            return sqlEscalaAbatePrevD();
        case DatasetEscala::Q_EscalaAbate_D:
            return sqlEscalaAbateD();
        case DatasetEscala::Q_EscalaAbateLayout_F:
            return kQ_EscalaAbateLayout_F;
        case DatasetEscala::Q_EscAbate_LB:
            return kQ_EscAbate_LB;
        case DatasetEscala::Q_EscAbate_LC:
        case DatasetEscala::Q_EscAbate_LE:
            return kQ_EscAbate_LC;
        // Datasets with no statement here yield null, and callers must check for it.
        default:
            return nullptr;
    }
}

}  // namespace zentro::schedule
