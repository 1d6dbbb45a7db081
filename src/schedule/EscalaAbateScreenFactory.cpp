#include "module/ScheduleScreenFactory.h"

#include "framework/FormServices.h"
#include "schedule/CorvaneEscala.h"
#include "schedule/EcoTraceEscala.h"
#include "schedule/U_AlteraEscalaAbate.h"
#include "session/ModuleSettings.h"

namespace zentro::schedule {

std::unique_ptr<QDialog> createScheduleScreen(QWidget* owner) {
    TF_AlteraEscalaAbate::Options options;
    options.corvaneAPI = [](db::Database& database, http::TransferRunner& transferencias) {
        return std::make_unique<CorvaneEscala>(database, transferencias);
    };
    options.ecoTrace = [](db::Database& database, http::TransferRunner& transferencias) {
        return std::make_unique<EcoTraceEscala>(database, transferencias);
    };
    options.settingsFile = QString::fromStdString(session::windowStateFile());
    return std::make_unique<TF_AlteraEscalaAbate>(framework::FormServices::fromModule(),
                                                  std::move(options), owner);
}

}  // namespace zentro::schedule
