/*
 * Builds and queries a report definition. Factory functions fill a Printable's fields for each
 * kind, bands own their printables in order, and the report owns its bands. Page geometry is
 * answered from the paper, orientation and margins. Lookups by name or kind scan in insertion
 * order and return the first match or null.
 */
#include "platform/report/ReportDefinition.h"

#include <QPageSize>
#include <algorithm>

#include "platform/report/RowSource.h"

namespace zentro::report {

db::Value PrintContext::value(const QString& field) const {
    // With no row source, or a negative row, the result is a null value, which formatValue prints
    // as empty text.
    return rows == nullptr || row < 0 ? db::Value() : rows->value(row, field);
}

Printable Printable::label(QString name, QRectF rect, QString text, Font font, Align align) {
    Printable p;
    p.kind = Kind::Label;
    p.name = std::move(name);
    p.rect = rect;
    p.text = std::move(text);
    p.font = font;
    p.align = align;
    return p;
}

Printable Printable::data(QString name, QRectF rect, QString field, Font font, Align align,
                          QString format) {
    Printable p;
    p.kind = Kind::Field;
    p.name = std::move(name);
    p.rect = rect;
    p.field = std::move(field);
    p.font = font;
    p.align = align;
    p.displayFormat = std::move(format);
    return p;
}

Printable Printable::systemData(QString name, QRectF rect, SysData what, Font font, Align align,
                                QString prefix) {
    Printable p;
    p.kind = Kind::System;
    p.name = std::move(name);
    p.rect = rect;
    p.system = what;
    p.font = font;
    p.align = align;
    // A system printable keeps its prefix in the text member that labels use for their words.
    p.text = std::move(prefix);
    return p;
}

Printable Printable::line(QString name, QRectF rect, double penMm) {
    Printable p;
    p.kind = Kind::Line;
    p.name = std::move(name);
    p.rect = rect;
    p.penMm = penMm;
    return p;
}

Printable Printable::box(QString name, QRectF rect, double penMm) {
    // A box is a line with its kind changed, so it keeps the same name, rect and pen width.
    Printable p = line(std::move(name), rect, penMm);
    p.kind = Kind::Box;
    return p;
}

Printable Printable::picture(QString name, QRectF rect, QImage image) {
    Printable p;
    p.kind = Kind::Image;
    p.name = std::move(name);
    p.rect = rect;
    p.image = std::move(image);
    return p;
}

Printable& Band::add(Printable printable) {
    printables_.push_back(std::move(printable));
    // The returned reference points into the vector, so a later add or remove can invalidate it.
    return printables_.back();
}

Printable* Band::printable(const QString& name) {
    for (Printable& each : printables_) {
        if (each.name == name) {
            return &each;
        }
    }
    return nullptr;
}

void Band::remove(const QString& name) {
    // Every printable of that name is removed, not just the first one.
    std::erase_if(printables_, [&](const Printable& p) { return p.name == name; });
}

// The print time is taken once, when the report is built.
Report::Report() : printedAt_(QDateTime::currentDateTime()) {}

QSizeF Report::pageSizeMm() const {
    // Paper is held in its portrait size and turned for landscape: 210×297 becomes 297×210.
    return orientation_ == QPageLayout::Portrait ? paper_ : paper_.transposed();
}

double Report::printableWidthMm() const {
    return pageSizeMm().width() - margins_.left() - margins_.right();
}

Band& Report::addBand(BandKind kind, const QString& name, double heightMm) {
    // Bands are held through unique_ptr, so references returned here stay valid as more bands are
    // added.
    bands_.push_back(std::make_unique<Band>(kind, name, heightMm));
    return *bands_.back();
}

Band* Report::band(const QString& name) {
    for (auto& each : bands_) {
        if (each->name() == name) {
            return each.get();
        }
    }
    return nullptr;
}

// Returns the first band of that kind in the order the bands were added.
Band* Report::band(BandKind kind) {
    for (auto& each : bands_) {
        if (each->kind() == kind) {
            return each.get();
        }
    }
    return nullptr;
}

Printable* Report::printable(const QString& name) {
    for (auto& each : bands_) {
        if (Printable* found = each->printable(name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace zentro::report
