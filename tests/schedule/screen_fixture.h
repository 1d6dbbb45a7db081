#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScheduleWorld.h"
#include "framework/FormServices.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "schedule/U_AlteraEscalaAbate.h"

namespace zentro::schedule::testing {

// Keeps the text of every error the screen's commands did not handle.
class RecordedErrors : public ui::ErrorHandler {
  public:
    void handleError(const std::exception& error) override { texts.emplace_back(error.what()); }
    std::vector<std::string> texts;
};

// A schedule screen over its own in-memory stand-in, opened on the world's slaughter
// day, with scripted dialogs and every statement that reaches the database recorded.
class ScreenTest : public ::testing::Test {
  protected:
    // In memory, or in a folder that another connection may open too.
    explicit ScreenTest(const std::string& folder = {});
    ~ScreenTest() override;

    // The session's current company and the user's rights (1 withholds).
    void setSession(long long company, int noInsert = 0, int noUpdate = 0, int noDelete = 0);
    void setParameter(long long company, const std::string& column, const db::Value& value);
    // An order of the company's line with one lot of that sequence on the slaughter day.
    long long addLot(long long company, long long line, long long sequencia, long long heads = 0);

    TF_AlteraEscalaAbate& createScreen();
    // Creates the screen (when needed) and shows it; no error may have been reported.
    TF_AlteraEscalaAbate& showScreen();
    // Statements seen since the last call, joined text per statement.
    std::vector<std::string> takeStatements();
    // How often the schedule's rows were read, among the statements since the last call.
    int takeSearches();
    long long currentLot();
    // Every message the screen showed and every error it reported so far has its Spanish
    // and English wording (values in the places of a catalogue text allowed).
    void expectEveryMessageWorded() const;

    ScheduleWorld world;
    RecordedErrors errors;
    std::unique_ptr<ui::testing::ScriptedDialogs> dialogs;
    framework::FormServices services;
    // What the screen is created with: today is the world's slaughter day.
    TF_AlteraEscalaAbate::Options options;
    std::unique_ptr<TF_AlteraEscalaAbate> screen;
    // Where the screen keeps its size and column widths; empty keeps nothing.
    QString settingsFile;

  private:
    std::vector<std::string> statements_;
};

}  // namespace zentro::schedule::testing
