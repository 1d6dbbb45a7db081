/*
 * Tests TDataModule_Library through a fixture that registers a suite driver under "oracle" and
 * feeds ModuleSettings from an in-memory map instead of the process environment. Each module built
 * by create() gets a trace callback on Database1 that appends every statement to trace_, so tests
 * can check the exact SQL sent and its order. Cases cover the initial components and parameters, a
 * missing driver, the statements run when the module opens its own connection, masking of the role
 * password in errors, SetEmpresa on an adopted host handle, and the grid texts file read from a
 * given folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/db/DatabaseError.h"
#include "platform/ui/testing/TestApplication.h"
#include "session/CompanyLookups.h"
#include "session/DriverRegistry.h"
#include "session/ModuleError.h"
#include "session/ServerLookups.h"
#include "session/U_Datamodule_Library.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::session {
namespace {

class DataModuleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // Registered in the constructor so every create() finds a driver; the missing-driver test
    // builds its own empty registry instead.
    DataModuleTest() { drivers_.add("oracle", std::make_shared<suite::SuiteDriver>()); }

    std::unique_ptr<TDataModule_Library> create(std::filesystem::path folder = {}) {
        // Answers only names present in variables_, nullopt otherwise, so nothing from the real
        // environment leaks into a test.
        auto environment = [this](const char* name) -> std::optional<std::string> {
            auto found = variables_.find(name);
            return found == variables_.end() ? std::nullopt
                                             : std::optional<std::string>(found->second);
        };
        auto dataModule = std::make_unique<TDataModule_Library>(
            drivers_,
            TDataModule_Library::Options{std::move(folder), ModuleSettings::load(environment)});
        // The trace is installed after construction, so statements run inside the constructor are
        // not recorded.
        dataModule->Database1().setTrace(
            [this](const db::TraceEntry& entry) { trace_.push_back(entry); });
        return dataModule;
    }

    DriverRegistry drivers_;
    std::map<std::string, std::string> variables_;
    std::vector<db::TraceEntry> trace_;
};

TEST_F(DataModuleTest, StartsWithItsComponentsAndTheBuiltInParameters) {
    auto dataModule = create();
    EXPECT_EQ(dataModule->objectName(), "DataModule_Library");
    EXPECT_EQ(dataModule->siLangDispatcher_Main().active(), ui::Language::Portuguese);
    auto& database = dataModule->Database1();
    EXPECT_EQ(database.alias(), "Data_Base");
    EXPECT_EQ(database.driverName(), "ORACLE");
    EXPECT_FALSE(database.connected());
    // Lookup by the lowercase alias returns the same object, so alias matching ignores case.
    EXPECT_EQ(&dataModule->databases().byAlias("data_base"), &database);
    EXPECT_EQ(database.params().valueOr("SQLPASSTHRU MODE"), "SHARED AUTOCOMMIT");
    EXPECT_EQ(database.params().valueOr("DEFAULT COMPANY"), "1");
    EXPECT_EQ(database.params().valueOr("USER NAME"), "ZENTRO");
    EXPECT_FALSE(dataModule->cxLocalizer().active());
}

TEST_F(DataModuleTest, MissingDriverIsReportedByName) {
    DriverRegistry empty;
    // Default Options with a registry lacking the driver must throw ModuleError from the
    // constructor.
    EXPECT_THROW(TDataModule_Library(empty, {}), ModuleError);
}

// A query before the host's connection arrives opens one of the module's own, which
// activates the role, sets the session's formats and makes the default company current.
struct CompanyCase {
    // The default-company parameter text and the company EmpresaAtual should report for it.
    const char* defaultCompany;  // nullptr: parameter absent
    long long expected;
};

class AfterConnectTest : public DataModuleTest,
                         public ::testing::WithParamInterface<CompanyCase> {};

// With no host handle adopted, EmpresaAtual makes the module open its own connection, whose setup
// sends role, formats and company statements before the lookup itself.
TEST_P(AfterConnectTest, OwnConnectionRunsTheThreeStatements) {
    auto dataModule = create();
    auto& database = dataModule->Database1();
    db::ParameterList params;
    if (GetParam().defaultCompany != nullptr) {
        params.add("DEFAULT COMPANY", GetParam().defaultCompany);
    }
    database.setParams(params);

    EXPECT_EQ(EmpresaAtual(database), GetParam().expected);
    ASSERT_TRUE(database.ownsConnection());
    EXPECT_TRUE(suite::sessionState(database.handle()).roleEnabled);
    ASSERT_GE(trace_.size(), 4u);
    // Only the prefix is compared, since the rest of the statement is the role password.
    EXPECT_TRUE(trace_[0].sql.starts_with("SET ROLE ZENTRO_USER IDENTIFIED BY "));
    EXPECT_EQ(trace_[1].sql, "BEGIN ZENTRO.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(trace_[2].sql, "BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;");
    EXPECT_EQ(trace_[3].sql, "select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual");
}

// "7" gives 7, while an absent parameter, the non-numeric "sete" and the empty string all give
// company 1.
INSTANTIATE_TEST_SUITE_P(DefaultCompany, AfterConnectTest,
                         ::testing::Values(CompanyCase{"7", 7}, CompanyCase{nullptr, 1},
                                           CompanyCase{"sete", 1}, CompanyCase{"", 1}));

TEST_F(DataModuleTest, RolePasswordNeverAppearsInTheError) {
    // A value the suite rejects as role password, so SET ROLE fails and the error text and
    // statement can be searched for it.
    const std::string secret = "WRONGROLEPASSWORD123";
    variables_["ZENTRO_ROLE_PASSWORD"] = secret;
    auto dataModule = create();
    try {
        UsuarioBanco(dataModule->Database1());
        FAIL() << "a wrong role password was accepted";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos) << error.what();
        EXPECT_EQ(error.statement().find(secret), std::string::npos) << error.statement();
        // The password part of the statement is replaced by asterisks.
        EXPECT_EQ(error.statement(), "SET ROLE ZENTRO_USER IDENTIFIED BY ********");
    }
}

TEST_F(DataModuleTest, SetEmpresaMakesTheCompanyCurrent) {
    // The host's handle is adopted, so the module opens no connection of its own and sends no role
    // or format statements; that is why the first traced statement is SET_EMPRESA.
    suite::SuiteConnection host;
    auto dataModule = create();
    dataModule->Database1().adoptHandle(host.handle());
    dataModule->SetEmpresa(12);
    EXPECT_EQ(EmpresaAtual(dataModule->Database1()), 12);
    EXPECT_EQ(trace_.front().sql, "BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;");
    // Releases the adopted handle while host is still alive, before the module is destroyed.
    dataModule->Database1().dropHandle();
}

TEST_F(DataModuleTest, GridTextsComeFromTheFileBesideTheProgram) {
    // Folder name carries the process id so parallel runs do not share files.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zentro-datamodule-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Section [1] becomes language 1, which the module selects when the file exists.
    std::ofstream(folder / "traducaodevexpress.ini") << "[1]\ngrid.noData=<Sem dados>\n";

    auto withFile = create(folder);
    EXPECT_TRUE(withFile->cxLocalizer().active());
    EXPECT_EQ(withFile->cxLocalizer().selectedLanguage(), 1);
    EXPECT_EQ(withFile->cxLocalizer().text("grid.noData", "<No data>"), "<Sem dados>");

    std::filesystem::remove(folder / "traducaodevexpress.ini");
    // A second module on the same folder after the file is removed shows the file is read when the
    // module is built.
    auto withoutFile = create(folder);
    EXPECT_FALSE(withoutFile->cxLocalizer().active());
    EXPECT_EQ(withoutFile->cxLocalizer().text("grid.noData", "<No data>"), "<No data>");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zentro::session
