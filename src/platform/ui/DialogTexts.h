#pragma once

#include <QString>

#include "platform/ui/DialogTypes.h"
#include "platform/ui/Language.h"

namespace zentro::ui {

// Titles of the four standard message kinds and the button captions, in each language.
// A free message box (DialogKind::MessageBox) brings its own caption; asking its title
// here gives an empty text.
QString dialogTitle(DialogKind kind, Language language);
QString dialogButtonText(DialogButton button, Language language);

}  // namespace zentro::ui
