#pragma once

#include <memory>

#include <QDialog>

class QWidget;

namespace zentro::schedule {

// Creates the slaughter schedule screen, its creation handler run. Defined by the
// schedule folder in the CMake target `zentro_schedule_screen`; the library links that
// target when it exists and otherwise tells the user the screen is not available.
std::unique_ptr<QDialog> createScheduleScreen(QWidget* owner);

}  // namespace zentro::schedule
