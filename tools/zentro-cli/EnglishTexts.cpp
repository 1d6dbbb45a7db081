/*
 * Rewords a module message in English through the UI catalogue's translation.
 */
#include "EnglishTexts.h"

#include "platform/ui/Catalogue.h"

namespace zentro::cli {

std::string inEnglish(const std::string& moduleText) {
    return ui::translatedMessage(ui::Language::English, QString::fromStdString(moduleText))
        .toStdString();
}

}  // namespace zentro::cli
