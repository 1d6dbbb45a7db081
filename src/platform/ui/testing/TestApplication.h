#pragma once

class QApplication;

namespace zentro::ui::testing {

// The one QApplication of a test program, created on first use. Widgets need it; it is
// never destroyed, because Qt's own globals may already be gone at static clean-up.
QApplication& testApplication();

}  // namespace zentro::ui::testing
