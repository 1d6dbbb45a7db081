/*
 * Registers the pinned report fonts, builds Qt fonts sized in hundredths of a point, and measures
 * text in millimetres through a per-thread cache of font metrics. The cache key and qtFont round
 * the point size the same way, so a text is measured at exactly the pixel size it is later drawn
 * at.
 */
#include "platform/report/ReportFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

#include "platform/report/ReportError.h"

namespace zentro::report {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
};

struct FontKey {
    int units;
    int style;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

// Style takes bits 0 to 2, always below 8, so multiplying the size by 16 keeps sizes and styles
// apart: 10 pt bold is 1000 * 16 + 1 = 16001.
size_t qHash(const FontKey& key, size_t seed = 0) {
    return ::qHash(key.units * 16 + key.style, seed);
}

int styleOf(const Font& font) {
    return (font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0);
}

// Metrics are asked for many times per page: keep one per size and style.
const QFontMetricsF& metrics(const Font& font) {
    static thread_local QHash<FontKey, QFontMetricsF*> cache;
    // Sizes that round to the same hundredth of a point share one metrics object; 10.004 pt and 10
    // pt both key as 1000.
    const FontKey key{static_cast<int>(std::lround(font.points * kUnitsPerPoint)), styleOf(font)};
    auto found = cache.find(key);
    if (found == cache.end()) {
        // The hash holds pointers, so the reference returned below stays valid when the hash grows
        // and rehashes.
        found = cache.insert(key, new QFontMetricsF(qtFont(font)));
    }
    return **found;
}

}  // namespace

void ensureReportFonts() {
    // The flag is set only after every file has registered, so a failure leaves it false and the
    // next call tries all files again.
    static bool registered = false;
    if (registered) {
        return;
    }
    for (const char* file : kFontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
            throw ReportError(std::string("A fonte dos relatórios não foi encontrada: ") + file +
                              ". Instale o pacote fonts-dejavu-core.");
        }
    }
    registered = true;
}

QFont qtFont(const Font& font) {
    QFont result(QString::fromLatin1(kReportFamily));
    // 10 pt becomes a pixel size of 1000, so the drawing unit is a hundredth of a point.
    result.setPixelSize(static_cast<int>(std::lround(font.points * kUnitsPerPoint)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    // Plain glyphs, no ligatures: the text of a PDF reads back as it was written.
    result.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return result;
}

double lineHeightMm(const Font& font) {
    // kUnitsPerMm is 100 * 72 / 25.4, about 283.46 units per mm, so a line spacing of 2834.6 units
    // is 10 mm.
    return metrics(font).lineSpacing() / kUnitsPerMm;
}

double ascentMm(const Font& font) {
    return metrics(font).ascent() / kUnitsPerMm;
}

double textWidthMm(const Font& font, const QString& text) {
    return metrics(font).horizontalAdvance(text) / kUnitsPerMm;
}

}  // namespace zentro::report
