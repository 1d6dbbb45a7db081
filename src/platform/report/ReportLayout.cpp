/*
 * Lays a Report out into a PageModel. Layouter sorts the bands by kind, walks the rows once,
 * prints group headers and footers where group fields change, prints the detail bands for each
 * row, and then prints the summaries. A running y_ tracks the position on the current page. Each
 * page opens with page headers, the title (first page only) and column headers, and closes with
 * page footers pinned above the bottom margin. Sums and counts build up in totals_ keyed by
 * printable address; page-count texts stay blank until every page exists.
 */
#include "platform/report/ReportLayout.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "platform/report/DisplayFormat.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/RowSource.h"
#include "platform/report/TextLines.h"

namespace zentro::report {

namespace {

// Tolerance for millimetre comparisons, so a band that exactly fills the remaining space is not
// pushed to the next page by rounding.
constexpr double kEpsilon = 1e-6;

// Groups are kept in the order their headers appear among the bands, outermost first; the footer
// is filled in only when a matching footer band follows.
struct Group {
    Band* header = nullptr;
    Band* footer = nullptr;
    QString field;
};

// A printable made ready for one printing of its band.
struct Prepared {
    const Printable* printable;
    QStringList lines;  // texts only
    double height;      // mm the item takes in the band
};

// Positions of a page-count text to fill in later; the indices hold because pages and their items
// are only ever appended.
struct PendingCount {
    std::size_t page;
    std::size_t item;
    QString prefix;
    SysData what;
};

class Layouter {
  public:
    // Band pointers point into the report's unique_ptr bands, so they stay valid while the report
    // keeps its bands.
    explicit Layouter(Report& report)
        : report_(report),
          rows_(report.rows()),
          pageSize_(report.pageSizeMm()),
          margins_(report.marginsMm()) {
        for (auto& band : report.bands()) {
            collect(*band);
        }
    }

    PageModel run() {
        const int rowCount = rows_ ? rows_->rowCount() : 0;
        if (rowCount == 0 && !report_.printIfEmpty()) {
            return {};
        }
        // Set before the first page starts, so its headers see row 0, or -1 when there are no
        // rows.
        row_ = rowCount > 0 ? 0 : -1;
        startPage(true);
        for (int row = 0; row < rowCount; ++row) {
            row_ = row;
            // The first changed group also restarts every group nested inside it, so footers and
            // headers are printed from that index inward.
            const int changed = firstChangedGroup(row);
            if (changed >= 0) {
                if (row > 0) {
                    // Open groups close innermost first, seeing the last row of the group that
                    // ends.
                    printFooters(changed, row - 1);
                }
                printHeaders(changed, row);
            }
            // Runs after printHeaders has reset the new group's totals, so this row counts towards
            // the group it starts.
            accumulate(row);
            for (Band* detail : details_) {
                place(*detail, context(row));
            }
        }
        if (rowCount > 0) {
            // After the last row, every group is closed, outermost footer last.
            printFooters(0, rowCount - 1);
        }
        for (Band* summary : summaries_) {
            place(*summary, context(rowCount > 0 ? rowCount - 1 : -1));
        }
        finishPage();
        // Runs after the final page footers so the total page count is known.
        resolveCounts();
        return std::move(model_);
    }

  private:
    void collect(Band& band) {
        switch (band.kind()) {
            case BandKind::Title:
                titles_.push_back(&band);
                break;
            case BandKind::PageHeader:
                pageHeaders_.push_back(&band);
                break;
            case BandKind::ColumnHeader:
                columnHeaders_.push_back(&band);
                break;
            case BandKind::Detail:
                details_.push_back(&band);
                break;
            case BandKind::Summary:
                summaries_.push_back(&band);
                break;
            case BandKind::PageFooter:
                pageFooters_.push_back(&band);
                break;
            case BandKind::GroupHeader:
                groups_.push_back({&band, nullptr, band.groupField()});
                break;
            case BandKind::GroupFooter:
                // A footer closes the innermost open group of its field, else the last without one.
                for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
                    // Footers are matched case-insensitively. A footer with no field takes the
                    // innermost group that still lacks one. A footer with no matching header is
                    // never printed.
                    if (it->footer == nullptr &&
                        (band.groupField().isEmpty() ||
                         band.groupField().compare(it->field, Qt::CaseInsensitive) == 0)) {
                        it->footer = &band;
                        break;
                    }
                }
                break;
        }
    }

    PrintContext context(int row) const {
        // The current page is already pushed when bands are placed, so the page count doubles as a
        // page number counted from 1.
        return {rows_, row, static_cast<int>(model_.pages.size())};
    }
    // Headers and footers see the row being printed when the page starts or ends.
    PrintContext pageContext() const { return context(row_); }

    int firstChangedGroup(int row) const {
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            if (row == 0 ||
                rows_->value(row, groups_[i].field) != rows_->value(row - 1, groups_[i].field)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void printHeaders(int from, int row) {
        for (std::size_t i = from; i < groups_.size(); ++i) {
            if (groups_[i].footer) {
                // Clearing the footer's totals at each group start makes its sums and counts cover
                // only that group.
                resetTotals(groups_[i].footer);
            }
            place(*groups_[i].header, context(row));
        }
    }

    void printFooters(int downTo, int lastRow) {
        for (int i = static_cast<int>(groups_.size()) - 1; i >= downTo; --i) {
            if (groups_[i].footer) {
                place(*groups_[i].footer, context(lastRow));
            }
        }
    }

    // Sums and counts of group footers and summaries gather every detail row.
    void accumulate(int row) {
        const auto gather = [&](Band* band) {
            for (const Printable& p : band->printables()) {
                if (p.kind == Printable::Kind::Sum) {
                    // A null value adds 0; a Count adds one for every row, whatever its field
                    // holds.
                    totals_[&p] += rows_->value(row, p.field).isNull()
                                       ? 0.0
                                       : rows_->value(row, p.field).asFloat();
                } else if (p.kind == Printable::Kind::Count) {
                    totals_[&p] += 1.0;
                }
            }
        };
        for (const Group& group : groups_) {
            if (group.footer) {
                gather(group.footer);
            }
        }
        for (Band* summary : summaries_) {
            gather(summary);
        }
    }

    void resetTotals(Band* band) {
        for (const Printable& p : band->printables()) {
            // A removed total reads back as 0 through totals_.value's default.
            totals_.remove(&p);
        }
    }

    double bodyBottom() const {
        double footer = 0;
        for (Band* band : pageFooters_) {
            // Uses footer visibility as it stands now, before the footers' own before-print hooks
            // run at the end of the page.
            footer += band->visible() ? band->height() : 0;
        }
        return pageSize_.height() - margins_.bottom() - footer;
    }

    void startPage(bool first) {
        Page page;
        page.sizeMm = pageSize_;
        page.printableMm = QRectF(margins_.left(), margins_.top(),
                                  pageSize_.width() - margins_.left() - margins_.right(),
                                  pageSize_.height() - margins_.top() - margins_.bottom());
        model_.pages.push_back(std::move(page));
        y_ = margins_.top();
        for (Band* band : pageHeaders_) {
            placeFixed(*band, pageContext());
        }
        if (first) {
            for (Band* band : titles_) {
                placeFixed(*band, pageContext());
            }
        }
        for (Band* band : columnHeaders_) {
            placeFixed(*band, pageContext());
        }
        // Marks where the body starts, so place can tell an empty page and avoid breaking again on
        // it.
        bodyTop_ = y_;
    }

    void finishPage() {
        // Footers go at the foot of the page whatever the body used.
        y_ = bodyBottom();
        for (Band* band : pageFooters_) {
            placeFixed(*band, pageContext());
        }
    }

    void newPage() {
        finishPage();
        startPage(false);
    }

    // A label's caption or a system value's prefix, in the report's language.
    QString fixedText(const Printable& p) const {
        return p.worded ? report_.worded(p.text) : p.text;
    }

    // A date without a format of its own prints in the report's date format.
    QString formatOf(const Printable& p, const db::Value& value) const {
        // An explicit display format always wins. A date without one prints in the report's
        // format, with the time added unless it is midnight: 14:30:00 gives dateFormat + "
        // HH:mm:ss".
        const db::DateTime* date = value.dateTimeIf();
        if (!p.displayFormat.isEmpty() || date == nullptr) {
            return p.displayFormat;
        }
        const bool midnight = date->hour == 0 && date->minute == 0 && date->second == 0;
        return midnight ? report_.dateFormat() : report_.dateFormat() + QStringLiteral(" HH:mm:ss");
    }

    QString textOf(const Printable& p, const PrintContext& ctx) const {
        if (p.compute) {
            // A computed text replaces the text of every kind, including labels and system data.
            return p.compute(ctx);
        }
        switch (p.kind) {
            case Printable::Kind::Label:
                return fixedText(p);
            case Printable::Kind::Field:
                // A field the rows lack prints blank.
                return formatValue(ctx.value(p.field), formatOf(p, ctx.value(p.field)),
                                   report_.locale());
            case Printable::Kind::Sum:
            case Printable::Kind::Count:
                return formatValue(
                    db::Value(totals_.value(&p, 0.0)),
                    p.displayFormat.isEmpty() ? QStringLiteral("0") : p.displayFormat,
                    report_.locale());
            case Printable::Kind::System:
                switch (p.system) {
                    case SysData::PageNumber:
                        return fixedText(p) + QString::number(ctx.page);
                    case SysData::PrintDate:
                        return fixedText(p) + report_.locale().toString(report_.printedAt().date(),
                                                                        report_.dateFormat());
                    case SysData::PrintDateTime:
                        return fixedText(p) +
                               report_.locale().toString(
                                   report_.printedAt(),
                                   report_.dateFormat() + QStringLiteral(" HH:mm:ss"));
                    case SysData::PageCount:
                    case SysData::PageNofM:
                        // putBand records these so resolveCounts can write them in once the pages
                        // are counted.
                        return {};  // filled in when the pages are counted
                }
                return {};
            default:
                return {};
        }
    }

    std::vector<Prepared> prepare(Band& band, const PrintContext& ctx) const {
        std::vector<Prepared> prepared;
        for (const Printable& p : band.printables()) {
            if (!p.visible) {
                continue;
            }
            // Lines, boxes and images keep their rectangle's height and no lines.
            Prepared item{&p, {}, p.rect.height()};
            const bool isText = p.kind != Printable::Kind::Line && p.kind != Printable::Kind::Box &&
                                p.kind != Printable::Kind::Image;
            if (isText) {
                const QString text = textOf(p, ctx);
                if (p.stretch) {
                    item.lines = wrapText(text, p.font, p.rect.width());
                    // The item grows to its wrapped lines but never shrinks: 3 lines of 4.2 mm in
                    // a 5 mm rectangle give 12.6 mm.
                    item.height =
                        std::max(p.rect.height(), item.lines.size() * lineHeightMm(p.font));
                } else {
                    item.lines = QStringList{text};
                }
            }
            prepared.push_back(std::move(item));
        }
        return prepared;
    }

    static double heightOf(const Band& band, const std::vector<Prepared>& items) {
        double height = band.height();
        for (const Prepared& item : items) {
            if (item.printable->stretch) {
                // The band's height grows to the lowest bottom of its stretching items; items that
                // do not stretch never grow it.
                height = std::max(height, item.printable->rect.top() + item.height);
            }
        }
        return height;
    }

    // Page headers and footers, titles and column headers: no page break inside them.
    void placeFixed(Band& band, const PrintContext& ctx) {
        band.runBeforePrint(ctx);
        if (!band.visible()) {
            return;
        }
        auto items = prepare(band, ctx);
        const double height = heightOf(band, items);
        // Fixed bands are put whole, with no check against the body's bottom.
        putBand(band, items, height, 0, -1);
        y_ += height;
    }

    void place(Band& band, const PrintContext& ctx) {
        band.runBeforePrint(ctx);
        if (!band.visible()) {
            return;
        }
        auto items = prepare(band, ctx);
        double height = heightOf(band, items);
        // A band that does not fit goes to the next page whole, unless its stretching text
        // can begin here: then it continues on the next page.
        const bool splitsHere =
            band.height() <= bodyBottom() - y_ + kEpsilon && linesThatFit(items, 0) >= 1;
        // The break happens only when something is already on the page's body, so a band too tall
        // for an empty page does not break over and over.
        if (y_ + height > bodyBottom() + kEpsilon && y_ > bodyTop_ + kEpsilon && !splitsHere) {
            newPage();
        }
        int firstLine = 0;
        // Each pass fills the page to the body's bottom with the lines that fit, then carries the
        // remaining stretching lines to the next page.
        while (y_ + height > bodyBottom() + kEpsilon) {
            const int fit = linesThatFit(items, firstLine);
            if (fit <= 0) {
                // Breaking here when not even one line fits an empty page would loop forever.
                if (y_ <= bodyTop_ + kEpsilon) {
                    break;  // not even one line fits an empty page: print it as it is
                }
                newPage();
                continue;
            }
            putBand(band, items, bodyBottom() - y_, firstLine, firstLine + fit);
            firstLine += fit;
            newPage();
            // The remaining part holds only stretching text, starting at the top of the new page's
            // body.
            height = continuedHeight(items, firstLine);
        }
        putBand(band, items, height, firstLine, -1);
        y_ += height;
    }

    // Lines of the stretching texts that still fit on this page from the given line on.
    int linesThatFit(const std::vector<Prepared>& items, int firstLine) const {
        // All stretching items advance by the same count: the smallest number of lines any of them
        // can still fit. Items already out of lines are left out.
        int fit = -1;
        for (const Prepared& item : items) {
            if (!item.printable->stretch || item.lines.size() <= firstLine) {
                continue;
            }
            // The first part starts at the item's offset within the band; continued parts start at
            // the band's top.
            const double top = firstLine == 0 ? item.printable->rect.top() : 0.0;
            const int n = static_cast<int>(std::floor(
                (bodyBottom() - y_ - top) / lineHeightMm(item.printable->font) + kEpsilon));
            fit = fit < 0 ? n : std::min(fit, n);
        }
        return fit;
    }

    static double continuedHeight(const std::vector<Prepared>& items, int firstLine) {
        double height = 0;
        for (const Prepared& item : items) {
            if (item.printable->stretch && item.lines.size() > firstLine) {
                height = std::max(
                    height, (item.lines.size() - firstLine) * lineHeightMm(item.printable->font));
            }
        }
        return height;
    }

    // Puts a band's items on the current page. firstLine > 0 continues the stretching texts
    // of a band begun on an earlier page (its other items are not repeated); lastLine -1
    // means to their end.
    void putBand(const Band& band, const std::vector<Prepared>& items, double height, int firstLine,
                 int lastLine) {
        Page& page = model_.pages.back();
        const double left = margins_.left();
        // The fill spans the full printable width and the band's height, including any stretch.
        if (band.background().alpha() > 0) {
            PageItem fill;
            fill.kind = PageItem::Kind::Box;
            fill.rect = QRectF(left, y_, report_.printableWidthMm(), height);
            fill.background = band.background();
            fill.penMm = 0;
            fill.band = band.name();
            page.items.push_back(fill);
        }
        for (const Prepared& item : items) {
            const Printable& p = *item.printable;
            // A continued part repeats only the stretching texts that still have lines left.
            if (firstLine > 0 && (!p.stretch || item.lines.size() <= firstLine)) {
                continue;
            }
            PageItem out;
            out.band = band.name();
            out.name = p.name;
            out.field = p.field;
            out.font = p.font;
            out.align = p.align;
            out.color = p.color;
            out.background = p.background;
            out.penMm = p.penMm;
            const double top = firstLine > 0 ? 0.0 : p.rect.top();
            // Item rectangles are offset by the left margin and the current y; their height stays
            // nominal unless the text stretches below.
            out.rect = QRectF(left + p.rect.left(), y_ + top, p.rect.width(), p.rect.height());
            switch (p.kind) {
                case Printable::Kind::Line:
                    out.kind = PageItem::Kind::Line;
                    break;
                case Printable::Kind::Box:
                    out.kind = PageItem::Kind::Box;
                    break;
                case Printable::Kind::Image:
                    out.kind = PageItem::Kind::Image;
                    out.image = p.image;
                    if (out.image.isNull()) {
                        // An empty image produces no page item.
                        continue;
                    }
                    break;
                default:
                    out.kind = PageItem::Kind::Text;
                    if (p.stretch) {
                        const int end = lastLine < 0 ? static_cast<int>(item.lines.size())
                                                     : std::min<int>(lastLine, item.lines.size());
                        out.lines = item.lines.mid(firstLine, end - firstLine);
                        out.rect.setHeight(std::max(firstLine > 0 ? 0.0 : p.rect.height(),
                                                    out.lines.size() * lineHeightMm(p.font)));
                    } else {
                        out.lines = item.lines;
                    }
                    if (p.kind == Printable::Kind::System &&
                        (p.system == SysData::PageCount || p.system == SysData::PageNofM)) {
                        counts_.push_back(
                            {model_.pages.size() - 1, page.items.size(), fixedText(p), p.system});
                    }
            }
            page.items.push_back(std::move(out));
        }
    }

    void resolveCounts() {
        const int total = model_.pageCount();
        for (const PendingCount& pending : counts_) {
            // Each page-count text gets its own page number and the final total, for example "3 de
            // 7" through the report's wording.
            const int number = static_cast<int>(pending.page) + 1;
            const QString text =
                pending.what == SysData::PageCount
                    ? QString::number(total)
                    : report_.worded(QStringLiteral("%1 de %2")).arg(number).arg(total);
            // The prefix was already worded when recorded, so it is not worded again.
            model_.pages[pending.page].items[pending.item].lines =
                QStringList{pending.prefix + text};
        }
    }

    Report& report_;
    const RowSource* rows_;
    QSizeF pageSize_;
    QMarginsF margins_;
    std::vector<Band*> titles_, pageHeaders_, columnHeaders_, details_, summaries_, pageFooters_;
    std::vector<Group> groups_;
    QHash<const Printable*, double> totals_;
    std::vector<PendingCount> counts_;
    PageModel model_;
    double y_ = 0;
    double bodyTop_ = 0;
    // The row printed last, which page headers and footers see.
    int row_ = -1;
};

}  // namespace

PageModel layoutReport(Report& report) {
    ensureReportFonts();
    // The report's hook runs before the Layouter collects the bands, so bands it adds or changes
    // are laid out.
    report.runBeforePrint();
    return Layouter(report).run();
}

}  // namespace zentro::report
