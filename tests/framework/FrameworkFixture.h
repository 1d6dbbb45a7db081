#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FormServices.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/TestApplication.h"
#include "suite/SuiteDatabase.h"

namespace zentro::framework::testing {

// Keeps the text of every error handed to the error window.
class RecordingErrors : public ui::ErrorHandler {
  public:
    void handleError(const std::exception& error) override { messages.emplace_back(error.what()); }
    std::vector<std::string> messages;
};

// A fresh in-memory stand-in of the suite's database adopted as "Data_Base", scripted
// message boxes, a language dispatcher and a recording error window: the services a
// base window works with. Holds the table GADO that the windows' main queries read.
class FrameworkFixture : public ::testing::Test {
  protected:
    FrameworkFixture();
    ~FrameworkFixture() override;

    FormServices services() { return {&database_, &languages_, &dialogs_, &errors_}; }

    // Runs a set-up statement straight on the host's connection.
    void hostExec(const std::string& sql);
    // Sets one of the user's restrictions (PKG_ZENTRO.NO_INSERT, ...) in the session.
    void setRestriction(const std::string& name, const std::string& value);
    // The rows of GADO with their ID, in the order the statement gives them.
    void addGado(int id, const std::string& nome, const std::string& peso,
                 const std::string& dataIso);

    // First: the dispatcher watches the application for windows shown, so it must exist
    // before the dispatcher even when this is the program's first test.
    QApplication& application_ = ui::testing::testApplication();
    suite::SuiteConnection host_;
    db::Database database_;
    ui::LanguageDispatcher languages_;
    ui::testing::ScriptedDialogs dialogs_{&languages_};
    RecordingErrors errors_;
};

// The IDs of a dataset's rows, first to last.
std::vector<long long> ids(db::DataSet& dataSet, const char* field = "ID");

}  // namespace zentro::framework::testing
