// A stand-in for the module library with the same three exports, so the host's handling
// of a screen can be tested whatever the real library carries. It writes what the host
// handed over, one line per call, to the file named by ZENTRO_FAKE_MODULE_LOG, and
// behaves as ZENTRO_FAKE_MODULE_MODE says:
//   window          shows its screen (a non-modal one closes itself after a moment
//                   unless taken for a screenshot, i.e. ZENTRO_FAKE_MODULE_STAY is set)
//   message-window  shows a warning first, then its screen
//   message         shows only a warning
#include <sqlite3.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::unique_ptr<QDialog> screen;

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

void log(const std::string& line) {
    std::ofstream(environmentValue("ZENTRO_FAKE_MODULE_LOG"), std::ios::app) << line << '\n';
}

std::string sessionRows(sqlite3* db) {
    std::string rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT NAME, C_VALUE FROM ZENTRO.ZENTRO_SESSION ORDER BY N_VALUE",
                           -1, &statement, nullptr) != SQLITE_OK) {
        return std::string("error: ") + sqlite3_errmsg(db);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows += std::string(" ") +
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) + "=" +
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    sqlite3_finalize(statement);
    return rows;
}

std::unique_ptr<QDialog> makeScreen() {
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName(QStringLiteral("F_AlteraEscalaAbate"));
    dialog->setWindowTitle(QStringLiteral("Altera Escala Abate"));
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(QStringLiteral("Escala de Abate"), dialog.get()));
    dialog->setFixedSize(400, 300);
    return dialog;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(void*, void* connection) {
    log("DBSync" + sessionRows(static_cast<sqlite3*>(connection)));
}

__attribute__((visibility("default"))) void Ex_F_AlteraEscalaAbate(void*, unsigned char modal) {
    log("Ex_F_AlteraEscalaAbate modal=" + std::to_string(modal));
    const std::string mode = environmentValue("ZENTRO_FAKE_MODULE_MODE");
    if (mode == "message" || mode == "message-window") {
        QMessageBox::warning(nullptr, QStringLiteral("Aviso"), QStringLiteral("Aviso de teste"));
    }
    if (mode == "message") {
        return;
    }
    screen = makeScreen();
    if (modal != 0) {
        QTimer::singleShot(100, screen.get(), &QDialog::accept);
        screen->exec();
        screen.reset();
        return;
    }
    if (environmentValue("ZENTRO_FAKE_MODULE_STAY").empty()) {
        QTimer::singleShot(100, screen.get(), &QDialog::close);
    }
    screen->show();
}

__attribute__((visibility("default"))) void LibExit() {
    log("LibExit");
    screen.reset();
}

}  // extern "C"
