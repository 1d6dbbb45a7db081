/*
 * Implements the error window's handling. Translate drops the silent abort, sends errors whose
 * text contains "CTB_ONLINE" to the inconsistency handling, and otherwise has present word the
 * message through the database and show it modally. Any failure along the way ends in
 * showRawMessage, which tries the module's error box and then the Qt log, so nothing leaves the
 * noexcept entry point. The data module is looked up anew for each error.
 */
#include "session/U_Erro.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "platform/ui/Catalogue.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/SpeedButton.h"
#include "session/ErrorWindowClipboardText.h"
#include "session/ErrorWindowWording.h"
#include "session/ModuleContext.h"
#include "session/ModuleError.h"
#include "session/U_Datamodule_Library.h"
#include "session/U_ProcessarContabilizacaoInconsistencia.h"

namespace zentro::session {
namespace {

// Throws a ModuleError, which Translate catches, when no data module is current, so every path
// that needs the connection fails in the same way.
TDataModule_Library& requireDataModule() {
    TDataModule_Library* dataModule = DataModule_Library();
    if (dataModule == nullptr) {
        throw ModuleError("O módulo de escala de abate não tem conexão com o banco de dados.");
    }
    return *dataModule;
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : TCF_Erro(parent) {
    // The button and the close action both accept; reject is disabled, so these are the only ways
    // out.
    connect(SpeedButton1(), &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Fechar1(), &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Copiarinformaestcnicas1(), &QAction::triggered, this,
            [this] { Copiarinformaestcnicas1Click(); });
}

void TF_Erro::Translate(const std::exception& E) noexcept {
    if (dynamic_cast<const ui::EAbort*>(&E) != nullptr) {
        return;
    }
    QString message;
    try {
        // The message is filled first so the catch blocks below can still show the raw text; if
        // even this conversion fails, they show it empty.
        message = QString::fromUtf8(E.what());
        if (message.contains(QStringLiteral("CTB_ONLINE"))) {
            // Returns without touching this window; an error from the accounting handling falls to
            // the catch blocks and is shown raw.
            ProcessarContabilizacaoInconsistencia(requireDataModule().Database1());
            return;
        }
        present(message);
    } catch (const std::exception& failure) {
        qWarning("the error window could not word an error: %s", failure.what());
        showRawMessage(message);
    } catch (...) {
        showRawMessage(message);
    }
}

// The wording is read before anything changes, so a failure leaves the window as it was.
void TF_Erro::present(const QString& message) {
    TDataModule_Library& dataModule = requireDataModule();
    const QString wording = ui::translatedMessage(dataModule.siLangDispatcher_Main().active(),
                                                  mensagemErro(dataModule.Database1(), message));
    sMensagemTecnica_ = message;
    Memo1()->setPlainText(wording);
    // When the window is already open, its running exec shows the new text, so it is not started a
    // second time.
    if (isVisible()) {
        return;
    }
    Memo1()->setFocus();
    exec();
}

void TF_Erro::showRawMessage(const QString& message) noexcept {
    try {
        requireDataModule().dialogs().service().error(message);
    } catch (const std::exception& failure) {
        qCritical("unhandled error: %s (%s)", qUtf8Printable(message), failure.what());
    } catch (...) {
        qCritical("unhandled error: %s", qUtf8Printable(message));
    }
}

void TF_Erro::SpeedButton1Click() {
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    // The clipboard gets the worded text shown in the memo together with the raw message, combined
    // by technicalInformationText.
    QGuiApplication::clipboard()->setText(
        technicalInformationText(Memo1()->toPlainText(), sMensagemTecnica_));
}

}  // namespace zentro::session
