/*
 * Checks that FormServices::fromModule throws zentro::Error while no data module is current. Once
 * a TDataModule_Library is current, it yields that module's database, language dispatcher and
 * dialog service, plus the module error handler. checked() passes for these services and throws
 * std::invalid_argument for a default-built FormServices.
 */
#include <gtest/gtest.h>

#include "framework/FormServices.h"
#include "platform/ui/Error.h"
#include "platform/ui/testing/TestApplication.h"
#include "session/DriverRegistry.h"
#include "session/ModuleContext.h"
#include "session/U_Datamodule_Library.h"
#include "session/UnhandledErrors.h"
#include "suite/SuiteDriver.h"

namespace zentro::framework {
namespace {

TEST(FormServices, ComeFromTheModulesDataModule) {
    ui::testing::testApplication();
    EXPECT_THROW(FormServices::fromModule(), zentro::Error);

    session::DriverRegistry drivers;
    drivers.add("ORACLE", std::make_shared<suite::SuiteDriver>());
    session::TDataModule_Library module(drivers, {{}, session::ModuleSettings::load()});
    session::CurrentDataModule current(&module);
    const FormServices services = FormServices::fromModule();
    EXPECT_EQ(services.database, &module.Database1());
    EXPECT_EQ(services.languages, &module.siLangDispatcher_Main());
    EXPECT_EQ(services.dialogs, &module.dialogs().service());
    EXPECT_EQ(services.errors, &session::moduleErrors());
    EXPECT_NO_THROW(services.checked());
    EXPECT_THROW(FormServices{}.checked(), std::invalid_argument);
}

}  // namespace
}  // namespace zentro::framework
