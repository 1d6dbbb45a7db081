#pragma once

#include <QString>

namespace zentro::session {

// The technical information support asks for, as the error window copies it: five lines,
// each ended by CR LF, the message shown and the raw message between their headings.
// Line breaks inside either text become CR LF as well, so the copy reads the same in any
// editor the user pastes it into.
QString technicalInformationText(const QString& shownMessage, const QString& technicalMessage);

}  // namespace zentro::session
