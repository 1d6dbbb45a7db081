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
// A message in the language, as Catalogue::message words it: values it carries in places
// of a catalogue text keep their place.
QString dialogMessageText(const QString& portuguese, Language language);

}  // namespace zentro::ui
