#include "platform/ui/DialogTexts.h"

#include "platform/ui/TranslatedText.h"

namespace zentro::ui {

namespace {

TranslatedText titleTexts(DialogKind kind) {
    switch (kind) {
        case DialogKind::Confirmation:
            return {QStringLiteral("Confirmação"), {}, QStringLiteral("Confirm")};
        case DialogKind::Warning:
            return {QStringLiteral("Advertência"), {}, QStringLiteral("Warning")};
        case DialogKind::Error:
            return {QStringLiteral("Erro"), QStringLiteral("Error"), QStringLiteral("Error")};
        case DialogKind::Information:
            // The Spanish title is the suite's own spelling.
            return {QStringLiteral("Informação"), QStringLiteral("Informacíon"),
                    QStringLiteral("Information")};
        case DialogKind::MessageBox:
            break;
    }
    return {};
}

TranslatedText buttonTexts(DialogButton button) {
    switch (button) {
        case DialogButton::Yes:
            return {QStringLiteral("&Sim"), QStringLiteral("&Si"), QStringLiteral("&Yes")};
        case DialogButton::No:
            return {QStringLiteral("&Não"), QStringLiteral("&No"), QStringLiteral("&No")};
        case DialogButton::Ok:
            return {QStringLiteral("OK"), {}, {}};
        case DialogButton::Cancel:
            return {QStringLiteral("Cancela"), {}, QStringLiteral("Cancel")};
    }
    return {};
}

}  // namespace

QString dialogTitle(DialogKind kind, Language language) {
    return titleTexts(kind).in(language);
}

QString dialogButtonText(DialogButton button, Language language) {
    return buttonTexts(button).in(language);
}

}  // namespace zentro::ui
