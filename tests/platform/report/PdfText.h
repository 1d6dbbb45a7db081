#pragma once

#include <QString>

namespace zentro::report::testing {

// The text of a PDF as pdftotext reads it, pages separated by form feeds, and its page
// count from pdfinfo. Raise a test failure when the tools cannot run.
QString pdfText(const QString& path);
int pdfPageCount(const QString& path);

}  // namespace zentro::report::testing
