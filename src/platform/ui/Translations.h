#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace zentro::ui {

// A window's own texts by their Portuguese wording: property texts (a component's
// caption, hint, title) and message texts looked up by identifier (IDS_0, IDS_1, ...).
// Their Spanish and English wording is in the module's catalogue (Catalogue).
class Translations {
  public:
    struct PropertyText {
        QString component;    // objectName; empty means the window itself
        QByteArray property;  // Qt property that takes the text: "text", "hint", "windowTitle"
        QString portuguese;
    };

    // A later entry for the same component and property replaces the earlier one, so a
    // derived window can reword what its base set.
    void addProperty(const QString& component, const QByteArray& property, QString portuguese);
    void addString(const QString& id, QString portuguese);

    bool hasString(const QString& id) const { return strings_.contains(id); }
    // The Portuguese wording; throws std::out_of_range for an identifier the window never
    // declared.
    QString string(const QString& id) const;

    const std::vector<PropertyText>& properties() const { return properties_; }

  private:
    std::vector<PropertyText> properties_;
    QHash<QString, QString> strings_;
};

}  // namespace zentro::ui
