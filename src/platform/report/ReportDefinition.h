#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Value.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportFont.h"

namespace zentro::report {

class RowSource;
class Band;
struct Printable;

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter
};

// What a system-data printable shows.
enum class SysData { PageNumber, PageCount, PageNofM, PrintDate, PrintDateTime };

// The state a before-print hook sees: the row being printed (-1 outside the detail rows)
// and the page.
struct PrintContext {
    const RowSource* rows = nullptr;
    int row = -1;
    int page = 0;  // from 1
    db::Value value(const QString& field) const;
};

// A thing a band prints, placed in millimetres from the band's top-left corner.
struct Printable {
    enum class Kind { Label, Field, System, Image, Line, Box, Sum, Count };

    Kind kind = Kind::Label;
    QString name;
    QRectF rect;  // mm, relative to the band
    Font font;
    Align align = Align::Left;
    QColor color = Qt::black;
    QColor background = Qt::transparent;
    bool visible = true;
    QString text;  // a label's caption; for system data, a prefix
    // Whether the text is printed in the report's language (see Report::setWording); off
    // for a text printed as written in every language.
    bool worded = true;
    QString field;  // the field a Field, Sum or Count prints
    QString displayFormat;
    SysData system = SysData::PageNumber;
    bool stretch = false;  // a Field or Label that grows down and wraps at words
    double penMm = 0.2;
    QImage image;
    // Computes the printed text in place of the field's (a calculated field).
    std::function<QString(const PrintContext&)> compute;

    static Printable label(QString name, QRectF rect, QString text, Font font = {},
                           Align align = Align::Left);
    static Printable data(QString name, QRectF rect, QString field, Font font = {},
                          Align align = Align::Left, QString format = {});
    static Printable systemData(QString name, QRectF rect, SysData what, Font font = {},
                                Align align = Align::Left, QString prefix = {});
    static Printable line(QString name, QRectF rect, double penMm = 0.2);
    static Printable box(QString name, QRectF rect, double penMm = 0.2);
    static Printable picture(QString name, QRectF rect, QImage image = {});
};

class Band {
  public:
    Band(BandKind kind, QString name, double heightMm)
        : kind_(kind), name_(std::move(name)), height_(heightMm) {}

    BandKind kind() const noexcept { return kind_; }
    const QString& name() const noexcept { return name_; }
    double height() const noexcept { return height_; }
    void setHeight(double mm) { height_ = mm; }
    bool visible() const noexcept { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    QColor background() const { return background_; }
    void setBackground(const QColor& colour) { background_ = colour; }

    // Group bands: the field whose change starts a new group.
    const QString& groupField() const noexcept { return groupField_; }
    void setGroupField(const QString& field) { groupField_ = field; }

    // Runs before each printing of the band; it may change the band and its printables.
    void setBeforePrint(std::function<void(Band&, const PrintContext&)> hook) {
        beforePrint_ = std::move(hook);
    }
    void runBeforePrint(const PrintContext& context) {
        if (beforePrint_) {
            beforePrint_(*this, context);
        }
    }

    std::vector<Printable>& printables() noexcept { return printables_; }
    const std::vector<Printable>& printables() const noexcept { return printables_; }
    Printable& add(Printable printable);
    // Null when the band has no printable of that name.
    Printable* printable(const QString& name);
    void remove(const QString& name);

  private:
    BandKind kind_;
    QString name_;
    double height_;
    bool visible_ = true;
    QColor background_ = Qt::transparent;
    QString groupField_;
    std::function<void(Band&, const PrintContext&)> beforePrint_;
    std::vector<Printable> printables_;
};

// A banded report: the page, the bands and the rows; laid out by layoutReport.
class Report {
  public:
    Report();

    QPageLayout::Orientation orientation() const noexcept { return orientation_; }
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
    QSizeF pageSizeMm() const;  // the paper in the orientation
    // The paper's size in portrait, A4 unless set.
    void setPaperMm(const QSizeF& portrait) { paper_ = portrait; }
    QMarginsF marginsMm() const { return margins_; }
    void setMarginsMm(const QMarginsF& margins) { margins_ = margins; }
    double printableWidthMm() const;

    QString title() const { return worded(title_); }
    void setTitle(const QString& title) { title_ = title; }

    // How the report's fixed texts (title, labels, prefixes of system data) are worded in
    // the reader's language, applied as the report is laid out, so texts the before-print
    // hooks write are worded too. Unset: printed as written.
    using Wording = std::function<QString(const QString&)>;
    void setWording(Wording wording) { wording_ = std::move(wording); }
    QString worded(const QString& text) const { return wording_ ? wording_(text) : text; }

    // Print date and locale, injectable so the output is reproducible.
    QDateTime printedAt() const { return printedAt_; }
    void setPrintedAt(const QDateTime& when) { printedAt_ = when; }
    const QLocale& locale() const noexcept { return locale_; }
    void setLocale(const QLocale& locale) { locale_ = locale; }
    // The Qt format of the dates the report prints (its date of issue among them), so a
    // report dates everything one way; "dd/MM/yyyy" unless set.
    const QString& dateFormat() const noexcept { return dateFormat_; }
    void setDateFormat(const QString& qtFormat) { dateFormat_ = qtFormat; }

    const RowSource* rows() const noexcept { return rows_; }
    void setRows(const RowSource* rows) { rows_ = rows; }
    // Whether a report without rows still prints its pages.
    bool printIfEmpty() const noexcept { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }

    Band& addBand(BandKind kind, const QString& name, double heightMm);
    std::vector<std::unique_ptr<Band>>& bands() noexcept { return bands_; }
    // Null when missing; the first of a kind.
    Band* band(const QString& name);
    Band* band(BandKind kind);
    // A printable of any band by name, null when missing.
    Printable* printable(const QString& name);

    // Runs once before the report is laid out.
    void setBeforePrint(std::function<void(Report&)> hook) { beforePrint_ = std::move(hook); }
    void runBeforePrint() {
        if (beforePrint_) {
            beforePrint_(*this);
        }
    }

  private:
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    QSizeF paper_{210, 297};
    QString title_;
    QDateTime printedAt_;
    QLocale locale_;
    QString dateFormat_ = QStringLiteral("dd/MM/yyyy");
    const RowSource* rows_ = nullptr;
    bool printIfEmpty_ = true;
    std::vector<std::unique_ptr<Band>> bands_;
    std::function<void(Report&)> beforePrint_;
    Wording wording_;
};

}  // namespace zentro::report
