/*
 * Handles errors of the online accounting. ProcessarContabilizacaoInconsistencia runs the
 * recording block, shows a window listing the recorded rows when there are any, then runs the
 * reset block whatever happened, and rethrows the first failure afterwards. The window reads the
 * company name and the period for the report header when it is built. It prints through the system
 * dialog or an injected page sink, and moves Enter across the grid's visible columns. While the
 * list is shown, CurrentWindow publishes it, so F_ProcessarContabilizacaoInconsistencia can return
 * it.
 */
#include "session/U_ProcessarContabilizacaoInconsistencia.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <exception>
#include <memory>

#include "platform/db/Query.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SpeedButton.h"
#include "session/CompanyLookups.h"
#include "session/InconsistencyReport.h"
#include "session/ModuleContext.h"
#include "session/ServerLookups.h"
#include "session/U_Datamodule_Library.h"

namespace zentro::session {
namespace {

constexpr const char* kRecordBlock =
    "BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
constexpr const char* kResetBlock =
    "BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";

// Non-null only while listInconsistencies runs; CurrentWindow restores the prior value, so nested
// showings unwind correctly.
TF_ProcessarContabilizacaoInconsistencia* currentWindow = nullptr;

// Publishes the window being shown for as long as it lives.
class CurrentWindow {
  public:
    // Copying is deleted so that the previous value is restored exactly once.
    explicit CurrentWindow(TF_ProcessarContabilizacaoInconsistencia* window) noexcept
        : previous_(currentWindow) {
        currentWindow = window;
    }
    ~CurrentWindow() { currentWindow = previous_; }
    CurrentWindow(const CurrentWindow&) = delete;
    CurrentWindow& operator=(const CurrentWindow&) = delete;

  private:
    TF_ProcessarContabilizacaoInconsistencia* previous_;
};

// A one-off query per block; it is released when the call returns, also when exec throws.
void runBlock(db::Database& database, const char* block) {
    db::Query query(database);
    query.setSql({block});
    query.exec();
}

QString serverDateText(db::Database& database) {
    return QString::fromStdString(DataHoraServidor(database).toDateText());
}

void listInconsistencies(db::Database& database) {
    auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(database);
    // Declared after the window, so the guard is destroyed first: the pointer is cleared before
    // the window it points at is deleted.
    const CurrentWindow current(window.get());
    // Reopening re-reads the table filled by the recording block; the constructor had already
    // opened it once.
    window->Q_Inconsistencia().close();
    window->Q_Inconsistencia().open();
    // With nothing recorded, no window appears and the caller goes straight on to the reset.
    if (!window->Q_Inconsistencia().isEmpty()) {
        window->exec();
    }
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    db::Database& database, QWidget* parent)
    : TCF_ProcessarContabilizacaoInconsistencia(database, parent) {
    connect(B_Sair(), &QAbstractButton::clicked, this, [this] { B_SairClick(); });
    cxGrid1DBTableView1()->installEventFilter(this);
    // Printing goes through guardedPrint so that its errors are shown by this window rather than
    // thrown back into Qt.
    connect(B_Imprime(), &QAbstractButton::clicked, this, [this] { guardedPrint(); });
    // FormCreate runs after the signals are connected and opens the query.
    FormCreate(database);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(db::Database& database) {
    Q_Inconsistencia().open();
    // The company shown is the name of the connection's current company.
    sEmpresaContabil_ = QString::fromStdString(NomeEmpresa(database, EmpresaAtual(database)));
    const QString from = serverDateText(database);
    // Both ends of the period are the server's date, read by two separate queries.
    sPeriodoContabil_ = from + QStringLiteral(" a ") + serverDateText(database);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    InconsistencyReport relatorio(Q_Inconsistencia());
    relatorio.setHeader(sEmpresaContabil_, sPeriodoContabil_);
    const report::PageModel pages = report::layoutReport(relatorio.Relatorio());
    // A sink that has been set takes the pages instead, with no dialog shown.
    if (printer_) {
        printer_(pages);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog's page range is limited to 1 through the number of laid-out pages.
    dialog.setMinMax(1, pages.pageCount());
    // Pages are printed only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) {
        report::printPages(pages, printer);
    }
}

// This window shows its own errors: it is itself opened from the error window.
void TF_ProcessarContabilizacaoInconsistencia::guardedPrint() {
    try {
        B_ImprimeClick();
    } catch (const std::exception& error) {
        // Without a current data module, the error is dropped.
        if (TDataModule_Library* module = DataModule_Library()) {
            module->dialogs().service().warning(QString::fromUtf8(error.what()));
        }
    }
}

void TF_ProcessarContabilizacaoInconsistencia::B_SairClick() {
    close();
}

// Enter in the grid moves to the next column of the same row, from the last back to the
// first, and still reaches the grid.
bool TF_ProcessarContabilizacaoInconsistencia::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the grid are looked at; the base filter's result is returned either way,
    // so the key is never consumed here.
    if (watched == cxGrid1DBTableView1() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            selectNextColumn();
        }
    }
    return TCF_ProcessarContabilizacaoInconsistencia::eventFilter(watched, event);
}

void TF_ProcessarContabilizacaoInconsistencia::selectNextColumn() {
    QTableView* grid = cxGrid1DBTableView1();
    const QHeaderView* header = grid->horizontalHeader();
    // Falls back to the dataset's current row when the grid has no current index; with neither,
    // nothing moves.
    int row = grid->currentIndex().row();
    if (row < 0) {
        row = DS_Inconsistencia()->currentRow();
    }
    if (row < 0) {
        return;
    }
    // With no valid current index, current is -1, next stays -1 and the first visible column is
    // chosen.
    const int current =
        grid->currentIndex().isValid() ? header->visualIndex(grid->currentIndex().column()) : -1;
    int first = -1;
    int next = -1;
    // Walks columns in on-screen order, skipping hidden ones. Example: with visible visual columns
    // 0, 2 and 3, current 2 gives 3, and current 3 finds no next and wraps to 0.
    for (int visual = 0; visual < header->count(); ++visual) {
        if (header->isSectionHidden(header->logicalIndex(visual))) {
            continue;
        }
        if (first < 0) {
            first = visual;
        }
        if (visual > current && next < 0 && current >= 0) {
            next = visual;
        }
    }
    const int target = next >= 0 ? next : first;
    if (target >= 0) {
        // The visual position is turned back into a logical column, because the model is indexed
        // by logical column.
        grid->setCurrentIndex(DS_Inconsistencia()->index(row, header->logicalIndex(target)));
    }
}

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia() noexcept {
    return currentWindow;
}

void ProcessarContabilizacaoInconsistencia(db::Database& database) {
    // A failure here propagates at once, before any listing or reset.
    runBlock(database, kRecordBlock);
    std::exception_ptr failure;
    try {
        listInconsistencies(database);
    } catch (...) {
        // The listing's error is held until the reset has run.
        failure = std::current_exception();
    }
    try {
        runBlock(database, kResetBlock);
    } catch (...) {
        // A reset error is kept only when listing succeeded, so the caller always gets the first
        // failure.
        if (!failure) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace zentro::session
