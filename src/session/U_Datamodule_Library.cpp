/*
 * Builds and owns the module's connection component. The constructor fills its parameters from the
 * settings, sets the busy timeout, hooks the after-connect step, registers it under its alias and
 * loads the grids' texts. Each time the connection opens, Database1AfterConnect activates the
 * role, runs the NLS block and makes the connection's default company current. SetEmpresa later
 * switches the company on the same component. An error raised while activating the role is
 * reworded with the password masked.
 */
#include "session/U_Datamodule_Library.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/db/DatabaseError.h"
#include "platform/ui/MessageBoxDialogs.h"
#include "session/DriverRegistry.h"
#include "session/TextFunctions.h"

namespace zentro::session {
namespace {

constexpr const char* kGridTextFile = "traducaodevexpress.ini";
constexpr const char* kHiddenSecret = "********";

// "DEFAULT COMPANY" as a number; 1 when missing or not a number.
db::Value defaultCompany(const db::ParameterList& params) {
    const std::string text = params.valueOr("DEFAULT COMPANY");
    double number = 0;
    // from_chars must consume the whole text: "12abc" stops early and counts as not a number,
    // giving 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(number)) {
        return db::Value(1);
    }
    // Whole values below 9e15 in magnitude become integers, so "3" binds as 3, while "2.5" or
    // "1e16" stays a double.
    if (number == std::floor(number) && std::fabs(number) < 9.0e15) {
        return db::Value(static_cast<long long>(number));
    }
    return db::Value(number);
}

}  // namespace

// Every call returns a fresh list of fixed driver settings plus the service, user and password
// from the settings; "DEFAULT COMPANY" starts at "1", the same value defaultCompany falls back to.
db::ParameterList builtInConnectionParameters(const ModuleSettings& settings) {
    db::ParameterList params;
    params.add("SERVER NAME", settings.serviceName());
    params.add("USER NAME", settings.userName());
    params.add("NET PROTOCOL", "TNS");
    params.add("OPEN MODE", "READ/WRITE");
    params.add("SCHEMA CACHE SIZE", "8");
    params.add("LANGDRIVER", "BLLT1PT0");
    params.add("SQLQRYMODE", "SERVER");
    params.add("SQLPASSTHRU MODE", "SHARED AUTOCOMMIT");
    params.add("SCHEMA CACHE TIME", "-1");
    params.add("MAX ROWS", "-1");
    params.add("BATCH COUNT", "200");
    params.add("ENABLE SCHEMA CACHE", "FALSE");
    params.add("SCHEMA CACHE DIR", "");
    params.add("ENABLE BCD", "FALSE");
    params.add("ENABLE INTEGERS", "FALSE");
    params.add("LIST SYNONYMS", "NONE");
    params.add("ROWSET SIZE", "20");
    params.add("BLOBS TO CACHE", "6144");
    params.add("BLOB SIZE", "8192");
    params.add("PASSWORD", settings.password().reveal());
    params.add("DEFAULT COMPANY", "1");
    return params;
}

// Members are built in declaration order, so the dispatcher exists before the dialogs are given
// it, and the component exists before it is registered.
TDataModule_Library::TDataModule_Library(const DriverRegistry& drivers, Options options)
    : siLangDispatcher_Main_(new ui::LanguageDispatcher(this)),
      Database1_(std::make_unique<db::Database>("Data_Base", drivers.find(kDriverName))),
      dialogs_(std::make_unique<ui::MessageBoxDialogs>(siLangDispatcher_Main_)),
      rolePassword_(options.settings.rolePassword()) {
    setObjectName("DataModule_Library");
    siLangDispatcher_Main_->setObjectName("siLangDispatcher_Main");
    siLangDispatcher_Main_->setActiveIndex(1);
    // Parameters, timeout and the after-connect hook are all set before the component is
    // registered, so any connection opened through it already runs Database1AfterConnect.
    Database1_->setParams(builtInConnectionParameters(options.settings));
    Database1_->setBusyTimeout(options.settings.busyTimeout());
    Database1_->setAfterConnect(
        [this](db::Database& database) { Database1AfterConnect(database); });
    databases_.add(*Database1_);
    // Runs last, once the connection is fully set up; a missing text file only leaves the
    // localizer inactive.
    DataModuleCreate(options.programFolder);
}

TDataModule_Library::~TDataModule_Library() {
    // Queries of other windows may still point at the component: close them first.
    databases_.remove(*Database1_);
    Database1_->close();
}

void TDataModule_Library::DataModuleCreate(const std::filesystem::path& programFolder) {
    // An empty folder skips the grid texts altogether.
    if (programFolder.empty()) {
        return;
    }
    // The error_code overload keeps a missing or unreadable folder from throwing; any failure just
    // counts as no file.
    std::error_code ignored;
    const auto file = programFolder / kGridTextFile;
    // The language is selected and the localizer activated only when the file exists and loads.
    if (std::filesystem::is_regular_file(file, ignored) && cxLocalizer_.loadFile(file)) {
        cxLocalizer_.selectLanguage(1);
        cxLocalizer_.setActive(true);
    }
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    // The role comes first, so the package blocks below run with it already set.
    activateRole(database);
    database.execute("BEGIN ZENTRO.SET_NLS_PARAMETERS; END;");
    // The company is read from the connection's own parameters, so a host-supplied "DEFAULT
    // COMPANY" wins; when it is missing or not a number, 1 is used.
    database.execute("BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;",
                     {{"empresa", defaultCompany(database.params())}});
}

// The role's password is part of the statement text, so any error it raises is
// reworded without it before it can reach a window or a log.
void TDataModule_Library::activateRole(db::Database& database) {
    const std::string& password = rolePassword_.reveal();
    try {
        database.execute("SET ROLE ZENTRO_USER IDENTIFIED BY " + password);
    } catch (const db::DatabaseError& error) {
        const auto hide = [&](const std::string& text) {
            // An empty password is passed through as it is: there is nothing to mask.
            return password.empty() ? text : SubstituiTexto(text, password, kHiddenSecret);
        };
        // The rethrown error keeps the original code, so callers can still tell errors apart,
        // while both its message and its statement text carry asterisks in place of the password.
        throw db::DatabaseError(hide(error.what()),
                                std::string("SET ROLE ZENTRO_USER IDENTIFIED BY ") + kHiddenSecret,
                                error.code());
    }
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    // Uses the same block as the after-connect step, but binds the code as the double it was
    // given, without defaultCompany's conversion to an integer.
    Database1_->execute("BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;",
                        {{"empresa", db::Value(codigo_empresa)}});
}

}  // namespace zentro::session
