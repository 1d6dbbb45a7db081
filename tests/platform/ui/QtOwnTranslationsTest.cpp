/*
 * Checks that QtOwnTranslations installs Qt's own catalogue for the dispatcher's active language,
 * swaps it when the language changes and removes it when destroyed. saveAs asks Qt's translator
 * for a QFileDialog string, so its result shows which catalogue is active, and English means none.
 * A folder without catalogues leaves loaded() false and Qt's English untouched.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/QtOwnTranslations.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

QString saveAs() {
    return QCoreApplication::translate("QFileDialog", "Save As");
}

// Qt's own dialogs (the PDF's save dialog) speak the session's language, and stop when
// the module lets go.
TEST(QtOwnTranslations, QtsOwnTextsFollowTheSessionsLanguage) {
    testing::testApplication();
    LanguageDispatcher languages;
    ASSERT_EQ(saveAs(), QStringLiteral("Save As"));
    {
        const QtOwnTranslations qt(languages);
        // Fails when Qt's catalogues are missing on the machine, rather than continuing with
        // meaningless comparisons.
        ASSERT_TRUE(qt.loaded()) << "Qt's catalogues are installed (scripts/install-deps)";
        EXPECT_EQ(saveAs(), QStringLiteral("Salvar como"));
        languages.setActive(Language::Spanish);
        EXPECT_EQ(saveAs(), QStringLiteral("Guardar como"));
        languages.setActive(Language::English);
        EXPECT_EQ(saveAs(), QStringLiteral("Save As"));
        languages.setActive(Language::Portuguese);
        EXPECT_EQ(saveAs(), QStringLiteral("Salvar como"));
    }
    // Once the scope ends and the object is destroyed, the translator is gone and Qt's English
    // text is back.
    EXPECT_EQ(saveAs(), QStringLiteral("Save As"));
}

TEST(QtOwnTranslations, AMissingCatalogueLeavesQtsEnglish) {
    testing::testApplication();
    LanguageDispatcher languages;
    languages.setActive(Language::Spanish);
    // The second argument is the folder to look in for catalogues.
    const QtOwnTranslations qt(languages, QStringLiteral("/nonexistent-folder"));
    EXPECT_FALSE(qt.loaded());
    EXPECT_EQ(saveAs(), QStringLiteral("Save As"));
}

}  // namespace
}  // namespace zentro::ui
