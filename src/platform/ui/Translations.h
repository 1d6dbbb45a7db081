#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

#include "platform/ui/Language.h"
#include "platform/ui/TranslatedText.h"

namespace zentro::ui {

// A window's texts in three languages: property texts (a component's caption, hint,
// title) and message texts looked up by identifier (IDS_0, IDS_1, ...).
class Translations {
  public:
    struct PropertyText {
        QString component;    // objectName; empty means the window itself
        QByteArray property;  // Qt property that takes the text: "text", "hint", "windowTitle"
        TranslatedText text;
    };

    // A later entry for the same component and property replaces the earlier one, so a
    // derived window can reword what its base set.
    void addProperty(const QString& component, const QByteArray& property, TranslatedText text);
    void addString(const QString& id, TranslatedText text);

    bool hasString(const QString& id) const { return strings_.contains(id); }
    // Throws std::out_of_range for an identifier the window never declared.
    QString string(const QString& id, Language language) const;

    const std::vector<PropertyText>& properties() const { return properties_; }

  private:
    std::vector<PropertyText> properties_;
    QHash<QString, TranslatedText> strings_;
};

}  // namespace zentro::ui
