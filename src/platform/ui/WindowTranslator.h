#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/Translations.h"

namespace zentro::ui {

// A window's translation component: owned by the window, it writes the window's own texts
// in the dispatcher's active language, and again whenever that language changes.
class WindowTranslator : public QObject {
    Q_OBJECT

  public:
    // The translator is named objectName, e.g. "siLang_F_EntryGrid5". A null dispatcher
    // (or one destroyed before the window) leaves the window in Portuguese.
    WindowTranslator(QWidget* window, LanguageDispatcher* dispatcher, const QString& objectName);

    Translations& texts() noexcept { return texts_; }
    const Translations& texts() const noexcept { return texts_; }

    Language language() const noexcept;
    // A message text (IDS_n) in the active language.
    QString string(const QString& id) const;

    // Writes every property text into its component. Components the window does not have
    // are skipped: a derived window may have removed them.
    void apply();

  private:
    QObject* component(const QString& name) const;

    QWidget* window_;
    QPointer<LanguageDispatcher> dispatcher_;
    Translations texts_;
};

}  // namespace zentro::ui
