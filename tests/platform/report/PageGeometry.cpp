/*
 * Checks a laid-out PageModel for the faults a reader would notice and returns one message per
 * fault, in page order and then item order. Every item is tested against its page's printable
 * area. Text items that print at least one non-blank line are also measured against their box with
 * the report font, then gathered so that each pair on the same page can be tested for overlap.
 * missingTexts is separate: it looks for whole strings among a page's text items. Every comparison
 * allows the same kTolerance of slack.
 */
#include "PageGeometry.h"

#include "platform/report/ReportFont.h"

namespace zentro::report::testing {

namespace {

// A hundredth of a millimetre: what the layout's own arithmetic may leave over.
constexpr double kTolerance = 0.01;

// Uses the item's name, or its band when the name is empty, and turns the zero-based page index
// into the page number a reader sees: page 0 gives "page 1, Name".
std::string where(int page, const PageItem& item) {
    const QString name = item.name.isEmpty() ? item.band : item.name;
    return "page " + std::to_string(page + 1) + ", " + name.toStdString();
}

// Always two decimals, so 190 reads "190.00 mm".
std::string mm(double value) {
    return QString::number(value, 'f', 2).toStdString() + " mm";
}

// Each edge may pass its bound by kTolerance, so rounding leftovers in the layout do not count as
// lying outside.
bool inside(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - kTolerance && inner.top() >= outer.top() - kTolerance &&
           inner.right() <= outer.right() + kTolerance &&
           inner.bottom() <= outer.bottom() + kTolerance;
}

// An item with no lines, or only blank ones, prints nothing, so it is skipped by the width, height
// and overlap checks.
bool printsSomething(const PageItem& item) {
    for (const QString& line : item.lines) {
        if (!line.trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

// Each line is measured on its own against the box width, while the height check multiplies the
// line count by the font's line height, so a one-line text in a 1 mm high box fails.
void checkText(int page, const PageItem& item, std::vector<std::string>& faults) {
    for (const QString& line : item.lines) {
        const double width = textWidthMm(item.font, line);
        if (width > item.rect.width() + kTolerance) {
            faults.push_back(where(page, item) + ": \"" + line.toStdString() + "\" takes " +
                             mm(width) + " of a " + mm(item.rect.width()) + " box");
        }
    }
    const double height = static_cast<double>(item.lines.size()) * lineHeightMm(item.font);
    if (height > item.rect.height() + kTolerance) {
        faults.push_back(where(page, item) + ": " + std::to_string(item.lines.size()) +
                         " line(s) take " + mm(height) + " of a " + mm(item.rect.height()) +
                         " box");
    }
}

// Each unordered pair is tested once because j starts after i. An overlap counts only when both
// its width and its height pass the tolerance, so boxes that merely share an edge are not faults.
void checkOverlaps(int page, const std::vector<const PageItem*>& texts,
                   std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF common = texts[i]->rect.intersected(texts[j]->rect);
            if (common.width() > kTolerance && common.height() > kTolerance) {
                faults.push_back(where(page, *texts[i]) + " and " + texts[j]->name.toStdString() +
                                 " print over each other");
            }
        }
    }
}

}  // namespace

// Returns an empty list for a model with no pages. For each item, an outside-the-area fault comes
// before its text faults, and overlap faults come after all the items of that page. texts points
// into page.items and is used only while that page is being checked.
std::vector<std::string> geometryFaults(const PageModel& model) {
    std::vector<std::string> faults;
    for (int p = 0; p < model.pageCount(); ++p) {
        const Page& page = model.pages[p];
        std::vector<const PageItem*> texts;
        for (const PageItem& item : page.items) {
            if (!inside(item.rect, page.printableMm)) {
                faults.push_back(where(p, item) + ": lies outside the printable area (right " +
                                 mm(item.rect.right()) + " of " + mm(page.printableMm.right()) +
                                 ", bottom " + mm(item.rect.bottom()) + " of " +
                                 mm(page.printableMm.bottom()) + ")");
            }
            if (item.kind == PageItem::Kind::Text && printsSomething(item)) {
                checkText(p, item, faults);
                texts.push_back(&item);
            }
        }
        checkOverlaps(p, texts, faults);
    }
    return faults;
}

// A wanted text is found when it equals one line exactly, or when all of an item's lines joined by
// single spaces equal it. A heading wrapped as "Relação de" and "Animais" therefore still matches
// "Relação de Animais".
QStringList missingTexts(const Page& page, const QStringList& wanted) {
    QStringList missing;
    for (const QString& text : wanted) {
        bool found = false;
        for (const PageItem& item : page.items) {
            if (item.kind == PageItem::Kind::Text &&
                (item.lines.contains(text) || item.lines.join(QLatin1Char(' ')) == text)) {
                found = true;
                break;
            }
        }
        if (!found) {
            missing << text;
        }
    }
    return missing;
}

}  // namespace zentro::report::testing
