#pragma once

#include <QFont>
#include <QString>

namespace zentro::report {

// Every report prints in one pinned family, so that a text breaks into the same lines and
// a report into the same pages on every machine.
inline constexpr const char* kReportFamily = "DejaVu Sans";

// Text is measured and drawn in hundredths of a point, a unit fine enough that integer
// pixel sizes carry any point size the reports use.
inline constexpr double kUnitsPerPoint = 100.0;
inline constexpr double kPointsPerMm = 72.0 / 25.4;
inline constexpr double kUnitsPerMm = kUnitsPerPoint * kPointsPerMm;

struct Font {
    double points = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// Registers the pinned font files with the application once; raises ReportError when
// they are missing.
void ensureReportFonts();

// The Qt font of a report font, sized in the drawing unit above.
QFont qtFont(const Font& font);

// Line height and advance of a text, in millimetres.
double lineHeightMm(const Font& font);
double ascentMm(const Font& font);
double textWidthMm(const Font& font, const QString& text);

}  // namespace zentro::report
