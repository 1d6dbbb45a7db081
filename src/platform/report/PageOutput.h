#pragma once

#include <QString>

class QPrinter;

namespace zentro::report {

struct PageModel;

// Writes every page to a PDF file (A4, fonts embedded); raises ReportError when the file
// cannot be written.
void writePdf(const PageModel& model, const QString& path, const QString& title = {});

// Prints the pages the printer's range asks for (every page when it asks for all), each in
// its own orientation.
void printPages(const PageModel& model, QPrinter& printer);

}  // namespace zentro::report
