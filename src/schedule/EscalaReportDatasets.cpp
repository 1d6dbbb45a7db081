#include "schedule/EscalaReportDatasets.h"

#include "schedule/EscalaReportSql.h"

namespace zentro::schedule {

const char* statementDo(DatasetEscala dataset) {
    switch (dataset) {
        case DatasetEscala::Q_EscalaAbate_Rec:
            return kQ_EscalaAbate_Rec;
        case DatasetEscala::Q_EscalaAbate_Prev:
            return kQ_EscalaAbate_Prev;
        default:
            return nullptr;
    }
}

}  // namespace zentro::schedule
