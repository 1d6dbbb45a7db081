#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "platform/ui/DialogTypes.h"
#include "platform/ui/LanguageDispatcher.h"

namespace zentro::ui {

// Every message the module shows goes through here. The wording of titles and buttons
// follows the dispatcher's active language; the implementation only presents a fully
// worded request, so tests can replace it with scripted answers and read what was shown.
class DialogService {
  public:
    // A null dispatcher (or one already destroyed) words everything in Portuguese.
    explicit DialogService(LanguageDispatcher* languages) : languages_(languages) {}
    virtual ~DialogService() = default;

    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    // Yes/No question; true only for Yes (Esc answers No).
    bool confirm(const QString& text);
    // Yes/No/Cancel question; Esc answers Cancel.
    DialogButton confirmOrCancel(const QString& text);

    void warning(const QString& text);
    void error(const QString& text);
    void information(const QString& text);

    // A box with its own caption and icon; answers the button pressed.
    DialogButton messageBox(const QString& text, const QString& caption, DialogIcon icon,
                            std::vector<DialogButton> buttons = {DialogButton::Ok});

    Language language() const;
    // A Portuguese text (a message with %1 places, to be filled) in the active language.
    QString wording(const QString& portuguese) const;

  protected:
    // Shows the request and answers the button pressed, which is one of request.buttons.
    virtual DialogButton present(const DialogRequest& request) = 0;

  private:
    friend class DefaultNoQuestions;

    DialogButton show(DialogKind kind, QString caption, const QString& text, DialogIcon icon,
                      std::vector<DialogButton> buttons);

    QPointer<LanguageDispatcher> languages_;
    // How many DefaultNoQuestions are alive over this service.
    int defaultNo_ = 0;
};

}  // namespace zentro::ui
