#include "module/ScheduleScreenFactory.h"

#include "framework/FormServices.h"
#include "schedule/U_AlteraEscalaAbate.h"

namespace zentro::schedule {

std::unique_ptr<QDialog> createScheduleScreen(QWidget* owner) {
    return std::make_unique<TF_AlteraEscalaAbate>(framework::FormServices::fromModule(),
                                                  TF_AlteraEscalaAbate::Options{}, owner);
}

}  // namespace zentro::schedule
