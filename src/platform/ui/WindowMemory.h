#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace zentro::ui {

// What a window remembers for the user between openings: its size and the widths of its
// grid's columns (by field name), kept in an INI file under the window's and the user's
// names. A memory without a file remembers nothing.
class WindowMemory {
  public:
    WindowMemory() = default;
    WindowMemory(QString file, QString window, QString user);

    bool enabled() const noexcept { return !file_.isEmpty(); }

    std::optional<QSize> size() const;
    std::optional<int> columnWidth(const QString& field) const;

    void setSize(const QSize& size) const;
    void setColumnWidth(const QString& field, int width) const;

  private:
    QString key(const QString& name) const;

    QString file_;
    QString group_;
};

}  // namespace zentro::ui
