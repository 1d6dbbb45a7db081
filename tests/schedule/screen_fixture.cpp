/*
 * Builds the fixture around one schedule screen: the constructor wires the world's database, the
 * scripted dialogs and the error recorder into `services`, records every SQL statement through the
 * database trace, and fixes today and the date pause in `options`. The screen reads `options` only
 * when `createScreen` first builds it, and later calls reuse that screen, so a test sets options
 * or `settingsFile` before its first `createScreen` or `showScreen`. The destructor checks that
 * every message was worded, then destroys the screen before it removes the trace, because the
 * trace lambda writes into this fixture. The helpers write session variables and parameter rows
 * straight into the world's tables, and they count the schedule's searches among the traced
 * statements.
 */
#include "screen_fixture.h"

#include "platform/ui/testing/ShownTexts.h"

#include "platform/ui/testing/TestApplication.h"
#include "suite/SessionState.h"

namespace zentro::schedule::testing {

ScreenTest::ScreenTest(const std::string& folder)
    : world(folder), dialogs(std::make_unique<ui::testing::ScriptedDialogs>(nullptr)) {
    // Makes sure the application object exists before any widget is built.
    ui::testing::testApplication();
    services.database = &world.database();
    services.dialogs = dialogs.get();
    services.errors = &errors;
    // Keeps only the SQL text of each statement; takeStatements drains the list.
    world.database().setTrace(
        [this](const db::TraceEntry& entry) { statements_.push_back(entry.sql); });
    setSession(1);
    options.today = [] {
        return QDate(kSlaughterDay.year, kSlaughterDay.month, kSlaughterDay.day);
    };
    // A step of the date is searched after a pause only where a test waits for it.
    options.pausaData = std::chrono::hours(1);
}

// The message check runs while the dialog and error records are intact. The screen goes before the
// trace is cleared so statements issued on its destruction still land in `statements_`.
ScreenTest::~ScreenTest() {
    expectEveryMessageWorded();
    screen.reset();
    world.database().setTrace({});
}

// Both text and caption of each dialog are checked, along with each error text.
void ScreenTest::expectEveryMessageWorded() const {
    std::vector<QString> messages;
    for (const ui::DialogRequest& shown : dialogs->shown()) {
        messages.push_back(shown.text);
        messages.push_back(shown.caption);
    }
    for (const std::string& error : errors.texts) {
        messages.push_back(QString::fromStdString(error));
    }
    const QStringList missing = ui::testing::unwordedMessages(messages);
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

// Each value is stored as text in the session's package variables.
void ScreenTest::setSession(long long company, int noInsert, int noUpdate, int noDelete) {
    auto& variables = suite::sessionState(world.handle()).packageVariables;
    variables["PKG_ZENTRO.EMPRESA"] = std::to_string(company);
    variables["PKG_ZENTRO.NO_INSERT"] = std::to_string(noInsert);
    variables["PKG_ZENTRO.NO_UPDATE"] = std::to_string(noUpdate);
    variables["PKG_ZENTRO.NO_DELETE"] = std::to_string(noDelete);
}

// A null value becomes NULL, a text value is wrapped in single quotes, and anything else is
// written as its text. For example, (1, "FECHAMENTO_ESCALA_ABATE", 1) gives "SET
// FECHAMENTO_ESCALA_ABATE = 1 WHERE CODIGO_EMPRESA = 1". Only an existing parameter row changes.
void ScreenTest::setParameter(long long company, const std::string& column,
                              const db::Value& value) {
    world.exec("UPDATE ZENTRO_PEC.PARAMETROS SET " + column + " = " +
               (value.isNull()              ? std::string("NULL")
                : value.textIf() != nullptr ? "'" + value.asText() + "'"
                                            : value.asText()) +
               " WHERE CODIGO_EMPRESA = " + std::to_string(company));
}

long long ScreenTest::addLot(long long company, long long line, long long sequencia,
                             long long heads) {
    OrderSpec order;
    order.company = company;
    order.line = line;
    const long long lot =
        world.addLot({world.addOrder(order), sequencia, sequencia, kSlaughterDay});
    // With heads 0 the lot has no allocation at all.
    if (heads > 0) {
        world.allocate(lot, kBoi, heads);
    }
    return lot;
}

TF_AlteraEscalaAbate& ScreenTest::createScreen() {
    if (!screen) {
        // Copied into the options just before construction, so settingsFile must be set before the
        // first call.
        options.settingsFile = settingsFile;
        screen = std::make_unique<TF_AlteraEscalaAbate>(services, options);
    }
    return *screen;
}

TF_AlteraEscalaAbate& ScreenTest::showScreen() {
    createScreen().show();
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
    return *screen;
}

std::vector<std::string> ScreenTest::takeStatements() {
    return std::exchange(statements_, {});
}

int ScreenTest::takeSearches() {
    int searches = 0;
    for (const std::string& sql : takeStatements()) {
        // Counts a statement as a search only if it has both the row order clause and
        // PREVISAO_INICIO. The bool adds 0 or 1.
        searches += sql.find("ORDER BY L.SEQUENCIA, L.NUMERO_LOTE") != std::string::npos &&
                    sql.find("PREVISAO_INICIO") != std::string::npos;
    }
    return searches;
}

// Reads the current record of the main table, so the screen must already exist.
long long ScreenTest::currentLot() {
    return screen->MainTable().field("ID_LOTE_ABATE").asInteger();
}

}  // namespace zentro::schedule::testing
