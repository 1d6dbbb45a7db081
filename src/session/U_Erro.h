#pragma once

#include <QString>
#include <exception>

#include "platform/ui/ErrorHandler.h"
#include "session/ErrorWindowLayout.h"

namespace zentro::db {
class Database;
}

namespace zentro::ui {
class DialogService;
}

namespace zentro::session {

// The window every unhandled error of the module ends in: it shows the database's
// wording of the error, keeps the raw text for support and copies both on request.
// Errors of the online accounting ("CTB_ONLINE") open the inconsistency list instead.
// One instance lives as long as the module; it works through the module's current data
// module (connection and dialogs), looked up when an error arrives.
class TF_Erro : public TCF_Erro, public ui::ErrorHandler {
  public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // Presents the error and returns once the user closed what it opened. Never throws:
    // when the error cannot be presented this way (the wording cannot be read, the
    // accounting blocks fail, no data module) its raw text goes to a plain error box.
    // The silent abort is no error and shows nothing. An error arriving while the window
    // is open replaces the one shown.
    void Translate(const std::exception& E) noexcept;
    void handleError(const std::exception& error) noexcept override { Translate(error); }

    // The raw text of the error shown last.
    const QString& sMensagemTecnica() const noexcept { return sMensagemTecnica_; }

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

  protected:
    // Only OK and Enter close the window: Esc and close requests are ignored.
    void reject() override {}

  private:
    void present(const QString& message);
    void showRawMessage(const QString& message) noexcept;

    QString sMensagemTecnica_;
};

}  // namespace zentro::session
