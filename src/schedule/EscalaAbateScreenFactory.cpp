/*
 * Creates the schedule editing dialog and fills its options with factories instead of ready
 * objects: each of the two service clients is built from a database and a transfer runner, and
 * each runner is built for a given window. The dialog decides when to call them. This function
 * fixes the window-state file, the form services, the interface language and the answer-size cap
 * those factories use.
 */
#include "module/ScheduleScreenFactory.h"

#include "framework/FormServices.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/ProgressTransferRunner.h"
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
    const framework::FormServices services = framework::FormServices::fromModule();
    // The outside services' answers are bounded by the module's setting.
    options.transferencias = [languages = services.languages,
                              limit = session::ModuleSettings::load().maxAnswerBytes()](
                                 QWidget* window) -> std::unique_ptr<http::TransferRunner> {
        auto runner = std::make_unique<ui::ProgressTransferRunner>(
            window, languages ? languages->active() : ui::Language::Portuguese);
        runner->setMaxAnswerBytes(limit);
        return runner;
    };
    return std::make_unique<TF_AlteraEscalaAbate>(services, std::move(options), owner);
}

}  // namespace zentro::schedule
