/*
 * Reads and writes a window's remembered size and column widths in an INI file, under a group
 * built from the window and user names. Each call opens its own QSettings on the file. When
 * enabled() is false, reads answer nothing and writes are skipped; invalid sizes and widths that
 * are not positive are neither returned nor stored.
 */
#include "platform/ui/WindowMemory.h"

#include <QSettings>
#include <QUrl>

namespace zentro::ui {
namespace {

// A name as one key level: slashes and backslashes would open new groups.
QString keyPart(const QString& name) {
    // Percent-encoding turns a name such as "a/b" into "a%2Fb", so it stays one key level.
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

}  // namespace

WindowMemory::WindowMemory(QString file, QString window, QString user)
    : file_(std::move(file)), group_(keyPart(window) + QLatin1Char('/') + keyPart(user)) {}

QString WindowMemory::key(const QString& name) const {
    return group_ + QLatin1Char('/') + name;
}

std::optional<QSize> WindowMemory::size() const {
    if (!enabled()) {
        return std::nullopt;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    const QSize size = settings.value(key(QStringLiteral("size"))).toSize();
    // A missing or unreadable value converts to an invalid size, so it answers nothing, as a zero
    // size does.
    if (!size.isValid() || size.isEmpty()) {
        return std::nullopt;
    }
    return size;
}

std::optional<int> WindowMemory::columnWidth(const QString& field) const {
    if (!enabled()) {
        return std::nullopt;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    bool ok = false;
    // Field names are upper-cased, so "price" and "PRICE" share one stored width.
    const int width =
        settings.value(key(QStringLiteral("columns/") + keyPart(field.toUpper()))).toInt(&ok);
    if (!ok || width <= 0) {
        return std::nullopt;
    }
    return width;
}

void WindowMemory::setSize(const QSize& size) const {
    if (enabled() && size.isValid()) {
        QSettings settings(file_, QSettings::IniFormat);
        settings.setValue(key(QStringLiteral("size")), size);
    }
}

void WindowMemory::setColumnWidth(const QString& field, int width) const {
    if (enabled() && width > 0) {
        QSettings settings(file_, QSettings::IniFormat);
        settings.setValue(key(QStringLiteral("columns/") + keyPart(field.toUpper())), width);
    }
}

}  // namespace zentro::ui
