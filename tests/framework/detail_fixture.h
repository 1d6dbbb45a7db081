#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FormServices.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "suite/SuiteDatabase.h"

namespace zentro::framework::testing {

// Keeps the text of every error handed to the error window.
class DetailErrors : public ui::ErrorHandler {
  public:
    void handleError(const std::exception& error) override { messages.emplace_back(error.what()); }
    std::vector<std::string> messages;
};

// One stored row of the test table, as the database has it.
struct StoredItem {
    long long id;
    std::string nome;
    double peso;
    friend bool operator==(const StoredItem&, const StoredItem&) = default;
};

// An in-memory stand-in of the suite's database adopted as "Data_Base", with the table
// ZENTRO_PEC.ITEM_DETALHE (rows 1 "Boi", 2 "Vaca", 3 "Touro"; weights may not be
// negative; row 3 refuses to be deleted), a browse-style main query over it with its
// update statements, scripted message boxes and a recording error window.
class DetailFixture : public ::testing::Test {
  protected:
    DetailFixture();
    ~DetailFixture() override;

    FormServices services() { return {&database_, &languages_, &dialogs_, &errors_}; }

    void hostExec(const std::string& sql);
    // Sets one of the user's restrictions (NO_INSERT, NO_UPDATE, NO_DELETE) to 1.
    void restrict(const std::string& name);
    // The table's rows as stored, by ID.
    std::vector<StoredItem> stored();
    // The current row of the main query (edit buffer included).
    StoredItem current();
    // The texts of the message boxes shown so far.
    std::vector<std::string> shownTexts() const;

    suite::SuiteConnection host_;
    db::Database database_;
    ui::LanguageDispatcher languages_;
    ui::testing::ScriptedDialogs dialogs_{&languages_};
    DetailErrors errors_;
    db::Query table_;
};

}  // namespace zentro::framework::testing
