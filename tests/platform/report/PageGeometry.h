#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/report/PageModel.h"

namespace zentro::report::testing {

// What a reader would miss on the laid-out pages, one line per fault naming the page and
// the item: an item outside its page's printable area; a text line wider than its box,
// measured with the report font (a text that does not fit must wrap); a text whose lines
// are taller than its box; two texts of a page printed over each other.
std::vector<std::string> geometryFaults(const PageModel& model);

// The texts of `wanted` that no text item of the page prints whole (as one of its lines,
// or all its lines joined by spaces): a heading whose column is missing, for instance.
QStringList missingTexts(const Page& page, const QStringList& wanted);

}  // namespace zentro::report::testing
