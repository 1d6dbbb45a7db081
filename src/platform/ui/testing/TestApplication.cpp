/*
 * Returns the running QApplication if there is one. Otherwise it builds one once, from static argc
 * and argv, which must stay valid for the application's whole lifetime.
 */
#include "platform/ui/testing/TestApplication.h"

#include <QApplication>

namespace zentro::ui::testing {

QApplication& testApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QApplication::instance())) {
        return *existing;
    }
    static int argc = 1;
    static char name[] = "zentro-test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace zentro::ui::testing
