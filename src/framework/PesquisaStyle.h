#pragma once

namespace zentro::framework {

// How a search dialog presents itself: a plain pick list, or a pick list with the
// panel that narrows the rows by a typed word.
enum class pgStyle { pgSingle, pgWordSearch };

}  // namespace zentro::framework
