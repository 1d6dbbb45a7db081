#pragma once

#include <QString>

#include "platform/ui/DialogTypes.h"
#include "platform/ui/Language.h"

namespace zentro::ui {

// Titles of the four standard message kinds, the button captions and messages, in each
// language, as the module's catalogue words them.
// A free message box (DialogKind::MessageBox) brings its own caption; asking its title
// here gives an empty text.
QString dialogTitle(DialogKind kind, Language language);
QString dialogButtonText(DialogButton button, Language language);
// A message in the language: the whole text as the catalogue words it, else each of its
// lines the catalogue knows; what it does not know stays as written.
QString dialogMessageText(const QString& portuguese, Language language);

}  // namespace zentro::ui
