/*
 * Gives dialog titles and button captions by taking fixed Portuguese texts and passing them
 * through the catalogue's translated() for the requested language. Messages go through
 * translatedMessage instead.
 */
#include "platform/ui/DialogTexts.h"

#include "platform/ui/Catalogue.h"

namespace zentro::ui {

namespace {

QString titleText(DialogKind kind) {
    switch (kind) {
        case DialogKind::Confirmation:
            return QStringLiteral("Confirmação");
        case DialogKind::Warning:
            return QStringLiteral("Advertência");
        case DialogKind::Error:
            return QStringLiteral("Erro");
        case DialogKind::Information:
            return QStringLiteral("Informação");
        case DialogKind::MessageBox:
            // A free box has no standard title, so an empty text is passed on to translated().
            break;
    }
    return {};
}

QString buttonText(DialogButton button) {
    switch (button) {
        case DialogButton::Yes:
            // The ampersand marks the letter that presses the button with Alt.
            return QStringLiteral("&Sim");
        case DialogButton::No:
            return QStringLiteral("&Não");
        case DialogButton::Ok:
            return QStringLiteral("OK");
        case DialogButton::Cancel:
            return QStringLiteral("Cancela");
    }
    // Reached only by a value outside the listed buttons.
    return {};
}

}  // namespace

QString dialogTitle(DialogKind kind, Language language) {
    return translated(language, titleText(kind));
}

QString dialogButtonText(DialogButton button, Language language) {
    return translated(language, buttonText(button));
}

QString dialogMessageText(const QString& portuguese, Language language) {
    // translatedMessage is used instead of translated, so a message carrying values keeps them in
    // their places.
    return translatedMessage(language, portuguese);
}

}  // namespace zentro::ui
