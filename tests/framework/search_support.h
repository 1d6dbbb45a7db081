#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "framework/FormServices.h"
#include "platform/db/Database.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/TestApplication.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::framework::testing {

// Errors that reached the window's handler, with whether the busy cursor was still
// showing when each arrived.
class RecordingErrors : public ui::ErrorHandler {
  public:
    void handleError(const std::exception& error) override {
        messages.emplace_back(error.what());
        busyWhenReported.push_back(QApplication::overrideCursor() != nullptr);
    }
    std::vector<std::string> messages;
    std::vector<bool> busyWhenReported;
};

// A fresh in-memory stand-in of the suite's database with a few destinations, and the
// services a search dialog works with.
class SearchWorld : public ::testing::Test {
  protected:
    SearchWorld() : database_("Data_Base", std::make_shared<suite::SuiteDriver>()) {
        ui::testing::testApplication();
        database_.adoptHandle(host_.handle());
        hostExec(
            "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
            "TIPO_DESTINO, ATIVO) VALUES "
            "(1, 'MI', 'Mercado Interno', 'P', 1),"
            "(2, 'UE', 'União Europeia', 'P', 1),"
            "(3, 'CH', 'China', 'P', NULL),"
            "(4, 'DA', 'Terra d''Água', 'P', 1),"
            "(5, 'RU', 'Rússia', 'P', 0),"
            "(6, 'XX', NULL, 'P', 1)");
    }
    ~SearchWorld() override { database_.dropHandle(); }

    void hostExec(const std::string& sql);

    FormServices services() { return FormServices{&database_, nullptr, &dialogs_, &errors_}; }

    // The destinations, their id selected as the row identifier.
    static std::string destinationSql() {
        return "SELECT D.ID_DESTINO_ABATE AS \"ROWID\", D.SIGLA \"Sigla\", D.DESCRICAO "
               "\"Descrição\", D.ATIVO FROM ZENTRO_PEC.DESTINO_ABATE D ORDER BY D.SIGLA";
    }

    suite::SuiteConnection host_;
    db::Database database_;
    ui::testing::ScriptedDialogs dialogs_{nullptr};
    RecordingErrors errors_;
};

// Runs `script` once `dialog` is shown modally by `open`, then cancels the dialog if the
// script left it open, so a failing script never leaves a test waiting.
template <typename Open>
auto whileShown(QDialog& dialog, const std::function<void()>& script, Open open) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
        script();
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });
    timer.start(0);
    return open();
}

}  // namespace zentro::framework::testing
