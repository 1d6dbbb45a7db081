/*
 * Tests the accounting inconsistency path of the error window. When TF_Erro translates the
 * accounting error it runs the recording block, opens TF_ProcessarContabilizacaoInconsistencia
 * modally over the recorded rows, and then runs the reset block. InconsistencyTest seeds company 7
 * and a fixed clock, inserts pending rows straight on the host connection, and reads back the
 * traced package calls and table counts. readGrid copies what the window shows from inside the
 * modal action, so the assertions can run after it has closed. Further tests cover a failure at
 * each step, Enter navigation in the grid and the printed report.
 */
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest/QTest>

#include "error_test_support.h"
#include "platform/db/DateTime.h"
#include "platform/report/PageModel.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "session/ModuleError.h"
#include "session/U_Erro.h"
#include "session/U_ProcessarContabilizacaoInconsistencia.h"
#include "suite/SessionState.h"

namespace zentro::session::testing {
namespace {

// Both blocks are compared with traced statements as exact strings, so their spacing must match
// what the window sends.
constexpr const char* kRecordBlock =
    "BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
constexpr const char* kResetBlock =
    "BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
// The raw message every test passes to Translate; the failure cases expect this same text in the
// plain Error box.
constexpr const char* kAccountingError =
    "ORA-20100: CTB_ONLINE: a contabilização do documento 123 falhou.";

// Fixed clock value; the period label is expected to span this single day, from it to itself.
const db::DateTime kToday{2024, 5, 17, 6, 45, 30};

class InconsistencyTest : public ErrorWindowFixture {
  protected:
    // The clock is set on the host handle's session so the period label does not depend on the
    // real time. Company 7 is inserted and made current because the window's company label is read
    // from that row, uppercased.
    InconsistencyTest() {
        suite::sessionState(host_.handle()).clock = [] { return kToday; };
        hostExec(
            "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL)"
            " VALUES (7, 'Frigorífico Zentro Ltda')");
        DataModule_Library()->SetEmpresa(7);
    }

    // What the accounting could not post while it ran, waiting to be recorded.
    void addPending(int chave, int day, const std::string& especie, const std::string& descricao) {
        // DATA is stored as the serial of the given day in the fixed month and year, and DOCUMENTO
        // is derived as "NF " plus the key, so key 12 gives "NF 12".
        hostExec(
            "INSERT INTO ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"
            " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (7, " +
            std::to_string(db::DateTime::date(2024, 5, day).toSerial()) + ", " +
            std::to_string(chave) + ", '" + especie + "', 'NF " + std::to_string(chave) + "', '" +
            descricao + "')");
    }

    // Counts run on the host connection, not through the traced database, so they never show up in
    // blocksRun.
    long long listed() {
        return hostCount("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO");
    }
    long long pending() {
        return hostCount("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE");
    }

    // Keeps only the traced statements that call the inconsistency package, in the order they ran,
    // so the expected lists ignore every other query the window makes.
    std::vector<std::string> blocksRun() const {
        std::vector<std::string> blocks;
        for (const auto& statement : tracedStatements()) {
            if (statement.find("INCONSISTENCIA_CONTABIL.") != std::string::npos) {
                blocks.push_back(statement);
            }
        }
        return blocks;
    }

    // The error window under test; Translate on it is what may open the inconsistency window.
    TF_Erro F_Erro_;
};

// Snapshot of the inconsistency window, taken inside the modal action because the assertions run
// only after the modal has closed.
struct GridSeen {
    QString title;
    int rows = 0;
    QStringList headers;  // visible columns, left to right
    std::vector<int> widths;
    QString total;
    QString firstDescription;
    bool printEnabled = true;
    QString printTip;
    QString empresa;
    QString periodo;
    // True when the global accessor returned this very window while it was open.
    bool published = false;
};

GridSeen readGrid(TF_ProcessarContabilizacaoInconsistencia& window) {
    GridSeen seen;
    QTableView* grid = window.cxGrid1DBTableView1();
    const QHeaderView* header = grid->horizontalHeader();
    seen.title = window.windowTitle();
    seen.rows = grid->model()->rowCount();
    // Walks the sections in visual order and maps each one to its logical index, skipping hidden
    // ones, so headers and widths follow what the user sees from left to right.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (!header->isSectionHidden(section)) {
            seen.headers << grid->model()->headerData(section, Qt::Horizontal).toString();
            seen.widths.push_back(header->sectionSize(section));
        }
    }
    seen.total = window.cxGrid1DBTableView1Total()->text();
    // DESCRICAO is found by field name, not by position, because hidden columns make positions
    // differ from what is visible; row 0 is the first row in the model's order.
    const int description = window.DS_Inconsistencia()->column(QStringLiteral("DESCRICAO"));
    seen.firstDescription = grid->model()->index(0, description).data().toString();
    seen.printEnabled = window.B_Imprime()->isEnabled();
    seen.printTip = window.B_Imprime()->toolTip();
    seen.empresa = window.sEmpresaContabil();
    seen.periodo = window.sPeriodoContabil();
    seen.published = F_ProcessarContabilizacaoInconsistencia() == &window;
    return seen;
}

// The row with the earlier day and lower key is inserted second but is expected first in the grid,
// and its 300-character sibling shows that the list has two rows.
TEST_F(InconsistencyTest, ListsWhatTheAccountingCouldNotPostThenEmptiesTheTable) {
    addPending(12, 16, "NFE", std::string(300, 'x'));
    addPending(11, 15, "CTE", "Centro de custo inativo");
    GridSeen seen;
    QString modalName;
    // Runs inside the modal's own loop: it checks the window's type, copies the grid, waits until
    // the window is active so the key reaches it, and closes it with Escape.
    OnModal onModal([&](QWidget* modal) {
        modalName = modal->objectName();
        auto* window = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia*>(modal);
        ASSERT_NE(window, nullptr);
        seen = readGrid(*window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::keyClick(window->cxGrid1DBTableView1(), Qt::Key_Escape);
    });

    // Translate returns only after the modal loop ends, so everything below sees the state after
    // the window closed.
    F_Erro_.Translate(ModuleError(kAccountingError));

    ASSERT_EQ(onModal.windowsSeen(), 1);
    EXPECT_EQ(modalName, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(seen.title, QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(seen.rows, 2);
    EXPECT_EQ(seen.headers,
              (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    // The width of the last visible column is left out; only the first five widths are fixed.
    EXPECT_EQ(std::vector<int>(seen.widths.begin(), seen.widths.end() - 1),
              (std::vector<int>{76, 74, 69, 126, 146}));
    EXPECT_EQ(seen.total, QStringLiteral("Total:2"));
    EXPECT_EQ(seen.firstDescription, QStringLiteral("Centro de custo inativo"));
    EXPECT_TRUE(seen.printEnabled);
    EXPECT_EQ(seen.printTip, QStringLiteral("Imprimir o relatório"));
    EXPECT_EQ(seen.empresa, QStringLiteral("FRIGORÍFICO ZENTRO LTDA"));
    EXPECT_EQ(seen.periodo, QStringLiteral("17/05/2024 a 17/05/2024"));
    EXPECT_TRUE(seen.published);

    // After closing, the global accessor is empty again, both tables are emptied, no technical
    // message is kept and no ordinary error box was shown.
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia(), nullptr);
    EXPECT_EQ(blocksRun(), (std::vector<std::string>{kRecordBlock, kResetBlock}));
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(pending(), 0);
    EXPECT_TRUE(F_Erro_.sMensagemTecnica().isEmpty());
    EXPECT_TRUE(dialogs().shown().empty());
}

// The window is built directly, without Translate. It reads its query when constructed, so rows
// recorded afterwards appear only after Q_Inconsistencia is closed and reopened.
TEST_F(InconsistencyTest, ShowsTheDateAndTheDescriptionCutAt250Characters) {
    addPending(12, 16, "NFE", std::string(300, 'x'));
    auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(database());
    EXPECT_EQ(readGrid(*window).rows, 0);
    database().execute(kRecordBlock);
    window->Q_Inconsistencia().close();
    window->Q_Inconsistencia().open();
    const GridSeen seen = readGrid(*window);
    EXPECT_EQ(seen.rows, 1);
    // The 300-character description comes back cut to 250 in the grid's dataset.
    EXPECT_EQ(seen.firstDescription, QString(250, QLatin1Char('x')));
    const int data = window->DS_Inconsistencia()->column(QStringLiteral("DATA"));
    EXPECT_EQ(window->DS_Inconsistencia()->index(0, data).data().toString(),
              QStringLiteral("16/05/2024"));
    // Building the window by itself does not publish it through the global accessor.
    EXPECT_FALSE(seen.published);
}

// With no pending rows the recording lists nothing, so no window opens, yet the reset block still
// runs after it and nothing is shown or kept.
TEST_F(InconsistencyTest, WithNothingRecordedNoWindowOpensAndTheResetStillRuns) {
    OnModal onModal([](QWidget* modal) { modal->hide(); });
    F_Erro_.Translate(ModuleError(kAccountingError));
    EXPECT_EQ(onModal.windowsSeen(), 0);
    EXPECT_EQ(blocksRun(), (std::vector<std::string>{kRecordBlock, kResetBlock}));
    EXPECT_EQ(listed(), 0);
    EXPECT_TRUE(dialogs().shown().empty());
    EXPECT_TRUE(F_Erro_.sMensagemTecnica().isEmpty());
}

// One failing step: the routine's name as registered on the SQLite connection, and the package
// blocks expected in the trace.
struct FailureCase {
    const char* name;
    const char* brokenRoutine;
    std::vector<std::string> blocks;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class InconsistencyFailureTest : public InconsistencyTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

// One routine is made to fail with a package-state error. The user must then see the accounting
// message itself, not the routine's error, in exactly one Error box, with no inconsistency window
// opened or published.
TEST_P(InconsistencyFailureTest, ShowsTheRawMessageInAPlainBox) {
    addPending(11, 15, "CTE", "Centro de custo inativo");
    // Zero arguments: the failing function replaces only the zero-argument form of that routine.
    breakRoutine(GetParam().brokenRoutine, 0, "ORA-04068: existing state of packages discarded");
    OnModal onModal([](QWidget* modal) { modal->hide(); });

    F_Erro_.Translate(ModuleError(kAccountingError));

    EXPECT_EQ(onModal.windowsSeen(), 0);
    EXPECT_EQ(blocksRun(), GetParam().blocks);
    EXPECT_EQ(listed(), 0);
    ASSERT_EQ(dialogs().shown().size(), 1u);
    EXPECT_EQ(dialogs().last().kind, ui::DialogKind::Error);
    EXPECT_EQ(dialogs().last().text, QString::fromUtf8(kAccountingError));
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia(), nullptr);
}

// The lambda names each instance after its case, so a failure reads as the Recording or Listing
// step.
INSTANTIATE_TEST_SUITE_P(
    Steps, InconsistencyFailureTest,
    ::testing::Values(
        // A failed recording stops at once: there is nothing to list or reset.
        FailureCase{"Recording",
                    "ZENTRO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA",
                    {kRecordBlock}},
        // The list cannot be read: the table is reset all the same.
        FailureCase{"Listing", "ZENTRO__PKG_ZENTRO__GET_EMPRESA", {kRecordBlock, kResetBlock}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Enter moves to the next column by field and wraps from DESCRICAO back to CODIGO_EMPRESA, keeping
// row 0. The window is shown non-modally and the grid focused so the key events reach it.
TEST_F(InconsistencyTest, EnterInTheGridMovesToTheNextColumnAndWraps) {
    addPending(11, 15, "CTE", "Centro de custo inativo");
    database().execute(kRecordBlock);
    TF_ProcessarContabilizacaoInconsistencia window(database());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTableView* grid = window.cxGrid1DBTableView1();
    grid->setFocus();
    const auto column = [&](const char* field) {
        return window.DS_Inconsistencia()->column(QString::fromUtf8(field));
    };
    struct Case {
        const char* from;
        const char* to;
    };
    // DOCUMENTO to DESCRICAO checks a step between neighbours; DESCRICAO to CODIGO_EMPRESA checks
    // the wrap.
    for (const Case c : {Case{"CODIGO_EMPRESA", "DATA"}, Case{"DOCUMENTO", "DESCRICAO"},
                         Case{"DESCRICAO", "CODIGO_EMPRESA"}}) {
        SCOPED_TRACE(c.from);
        grid->setCurrentIndex(grid->model()->index(0, column(c.from)));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->currentIndex().column(), column(c.to));
        EXPECT_EQ(grid->currentIndex().row(), 0);
    }
}

// The long description of 40 repeated phrases runs far past 250 characters. setPrinter hands the
// page model to the lambda instead of printing it, so the layout can be checked item by item.
TEST_F(InconsistencyTest, PrintLaysTheListOutWithTheHeaderAndTheWholeDescription) {
    std::string longText;
    for (int i = 0; i < 40; ++i) {
        longText += "conta " + std::to_string(i) + " sem centro de custo; ";
    }
    addPending(11, 15, "CTE", "Centro de custo inativo");
    addPending(12, 16, "NFE", longText);
    database().execute(kRecordBlock);
    TF_ProcessarContabilizacaoInconsistencia window(database());
    report::PageModel printed;
    window.setPrinter([&](const report::PageModel& pages) { printed = pages; });
    window.B_Imprime()->click();

    ASSERT_EQ(printed.pageCount(), 1);
    const report::Page& page = printed.pages[0];
    EXPECT_EQ(page.item("pplbEmpresa")->text(), QStringLiteral("FRIGORÍFICO ZENTRO LTDA"));
    EXPECT_EQ(page.item("pplbPeriodo")->text(), QStringLiteral("17/05/2024 a 17/05/2024"));
    EXPECT_EQ(page.item("ppLabelTitulo")->text(),
              QStringLiteral("Relação Inconsistências Contabilização"));
    QStringList descriptions;
    QStringList dates;
    // Detail items are picked out by field name; a description spread over several lines is joined
    // with spaces before its ending is checked.
    for (const report::PageItem* item : page.itemsOf("ppDetailBand1")) {
        if (item->name == "DESCRICAO_ERRO") {
            descriptions << item->lines.join(' ');
        } else if (item->name == "DATA") {
            dates << item->text();
        }
    }
    // One date per detail row, in ascending order.
    EXPECT_EQ(dates, (QStringList{"15/05/2024", "16/05/2024"}));
    ASSERT_EQ(descriptions.size(), 2);
    // The description prints in full, not cut at 250 characters, over several lines.
    EXPECT_TRUE(descriptions[1].endsWith(QStringLiteral("conta 39 sem centro de custo;")));
    // The page-number variable prints as "Pag.: " followed by the page.
    EXPECT_EQ(page.item("ppSystemVariable2")->text(), QStringLiteral("Pag.: 1"));
}

}  // namespace
}  // namespace zentro::session::testing
