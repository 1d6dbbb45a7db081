#include "module/ScheduleScreenFactory.h"

#include "framework/FormServices.h"
#include "schedule/U_AlteraEscalaAbate.h"
#include "session/ModuleSettings.h"

namespace zentro::schedule {

std::unique_ptr<QDialog> createScheduleScreen(QWidget* owner) {
    TF_AlteraEscalaAbate::Options options;
    options.settingsFile = QString::fromStdString(session::windowStateFile());
    return std::make_unique<TF_AlteraEscalaAbate>(framework::FormServices::fromModule(),
                                                  std::move(options), owner);
}

}  // namespace zentro::schedule
