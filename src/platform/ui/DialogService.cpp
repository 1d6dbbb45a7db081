/*
 * Builds each message box as a fully worded DialogRequest and hands it to present(), which a
 * subclass implements. The public helpers fix the kind, title, icon and buttons. show() translates
 * caption, text and button captions into the active language. While any DefaultNoQuestions is
 * alive, show() also makes No the Enter button of confirmations.
 */
#include "platform/ui/DialogService.h"

#include "platform/ui/Catalogue.h"
#include "platform/ui/DialogTexts.h"

namespace zentro::ui {

Language DialogService::language() const {
    // QPointer reads null once the dispatcher is destroyed, so the fallback also covers a
    // dispatcher that is gone.
    return languages_ ? languages_->active() : Language::Portuguese;
}

QString DialogService::wording(const QString& portuguese) const {
    return translated(language(), portuguese);
}

DialogButton DialogService::show(DialogKind kind, QString caption, const QString& text,
                                 DialogIcon icon, std::vector<DialogButton> buttons) {
    const Language active = language();
    DialogRequest request;
    request.kind = kind;
    // The caption goes through message wording too, so a messageBox caption is translated like its
    // text.
    request.caption = dialogMessageText(caption, active);
    request.text = dialogMessageText(text, active);
    request.icon = icon;
    // Only confirmations take No as default; a messageBox offering Yes and No does not.
    if (kind == DialogKind::Confirmation && defaultNo_ > 0) {
        request.defaultButton = DialogButton::No;
    }
    request.buttons = std::move(buttons);
    // Captions are built from the moved-in list in the same order, so buttonTexts[i] names
    // buttons[i].
    for (DialogButton button : request.buttons) {
        request.buttonTexts.push_back(dialogButtonText(button, active));
    }
    return present(request);
}

bool DialogService::confirm(const QString& text) {
    return show(DialogKind::Confirmation, dialogTitle(DialogKind::Confirmation, language()), text,
                DialogIcon::Question, {DialogButton::Yes, DialogButton::No}) == DialogButton::Yes;
}

DialogButton DialogService::confirmOrCancel(const QString& text) {
    return show(DialogKind::Confirmation, dialogTitle(DialogKind::Confirmation, language()), text,
                DialogIcon::Question, {DialogButton::Yes, DialogButton::No, DialogButton::Cancel});
}

void DialogService::warning(const QString& text) {
    show(DialogKind::Warning, dialogTitle(DialogKind::Warning, language()), text,
         DialogIcon::Warning, {DialogButton::Ok});
}

void DialogService::error(const QString& text) {
    show(DialogKind::Error, dialogTitle(DialogKind::Error, language()), text, DialogIcon::Error,
         {DialogButton::Ok});
}

void DialogService::information(const QString& text) {
    show(DialogKind::Information, dialogTitle(DialogKind::Information, language()), text,
         DialogIcon::Information, {DialogButton::Ok});
}

DialogButton DialogService::messageBox(const QString& text, const QString& caption, DialogIcon icon,
                                       std::vector<DialogButton> buttons) {
    // An empty list gets Ok, so the box always has a button to answer with.
    if (buttons.empty()) {
        buttons.push_back(DialogButton::Ok);
    }
    return show(DialogKind::MessageBox, caption, text, icon, std::move(buttons));
}

}  // namespace zentro::ui
