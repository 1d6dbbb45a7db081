#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowTranslator.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

TEST(Language, IndexOutsideOneToThreeIsPortuguese) {
    struct Case {
        int index;
        Language expected;
    };
    const std::vector<Case> cases = {{1, Language::Portuguese}, {2, Language::Spanish},
                                     {3, Language::English},    {0, Language::Portuguese},
                                     {4, Language::Portuguese}, {-2, Language::Portuguese}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(languageFromIndex(c.index), c.expected);
    }
    EXPECT_EQ(languageIndex(Language::English), 3);
}

TEST(TranslatedText, MissingTranslationFallsBackToPortuguese) {
    const TranslatedText full{"&Novo", "&Nuevo", "&New"};
    const TranslatedText portugueseOnly = TranslatedText::portugueseOnly("Cria um novo registro");
    const TranslatedText noSpanish{"Advertência", {}, "Warning"};

    EXPECT_EQ(full.in(Language::Portuguese), "&Novo");
    EXPECT_EQ(full.in(Language::Spanish), "&Nuevo");
    EXPECT_EQ(full.in(Language::English), "&New");
    EXPECT_EQ(portugueseOnly.in(Language::Spanish), "Cria um novo registro");
    EXPECT_EQ(portugueseOnly.in(Language::English), "Cria um novo registro");
    EXPECT_EQ(noSpanish.in(Language::Spanish), "Advertência");
    EXPECT_EQ(noSpanish.in(Language::English), "Warning");
}

TEST(Translations, MessageTextsByIdentifier) {
    Translations texts;
    texts.addString("IDS_0", {"Listagem ", "Listado", "Report"});
    texts.addString("IDS_1", TranslatedText::portugueseOnly("Deseja excluir registro?"));
    EXPECT_TRUE(texts.hasString("IDS_0"));
    EXPECT_EQ(texts.string("IDS_0", Language::Spanish), "Listado");
    EXPECT_EQ(texts.string("IDS_1", Language::English), "Deseja excluir registro?");
    EXPECT_FALSE(texts.hasString("IDS_9"));
    EXPECT_THROW(texts.string("IDS_9", Language::Portuguese), std::out_of_range);
}

TEST(Translations, ALaterEntryRewordsTheSameProperty) {
    Translations texts;
    texts.addProperty("B_Novo", "text", {"&Novo", "&Nuevo", "&New"});
    texts.addProperty("B_Novo", "hint", TranslatedText::portugueseOnly("Cria"));
    texts.addProperty("B_Novo", "text", TranslatedText::portugueseOnly("&Incluir"));
    ASSERT_EQ(texts.properties().size(), 2u);
    EXPECT_EQ(texts.properties()[0].text.in(Language::English), "&Incluir");
}

TEST(LanguageDispatcher, SignalsOnlyRealChanges) {
    LanguageDispatcher dispatcher;
    EXPECT_EQ(dispatcher.objectName(), "siLangDispatcher_Main");
    EXPECT_EQ(dispatcher.active(), Language::Portuguese);
    QSignalSpy changes(&dispatcher, &LanguageDispatcher::languageChanged);
    dispatcher.setActiveIndex(1);
    EXPECT_EQ(changes.count(), 0);
    dispatcher.setActiveIndex(3);
    dispatcher.setActiveIndex(3);
    dispatcher.setActiveIndex(7);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].value<Language>(), Language::English);
    EXPECT_EQ(dispatcher.active(), Language::Portuguese);
}

// A window with the components a base window's translator writes to.
class TranslatedWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::testApplication();
        window = std::make_unique<QWidget>();
        window->setObjectName("F_EntryGrid5");
        button = new SpeedButton("B_Novo", "?", window.get());
        button->setShowHint(true);
        menu = new QMenu(window.get());
        action = menu->addAction("?");
        action->setObjectName("Novo1");
        translator = new WindowTranslator(window.get(), &dispatcher, "siLang_F_EntryGrid5");
        auto& texts = translator->texts();
        texts.addProperty("", "windowTitle", {"Listagem", "Listado", "Listing"});
        texts.addProperty("B_Novo", "text", {"&Novo", "&Nuevo", "&New"});
        texts.addProperty("Novo1", "text", {"&Novo", "&Nuevo", "&New"});
        texts.addProperty("B_Novo", "hint",
                          TranslatedText::portugueseOnly("Cria um novo registro"));
        texts.addProperty("B_Removido", "text", {"x", "y", "z"});
        texts.addString("IDS_0", {"Listagem ", "Listado", "Report"});
    }

    LanguageDispatcher dispatcher;
    std::unique_ptr<QWidget> window;
    SpeedButton* button = nullptr;
    QMenu* menu = nullptr;
    QAction* action = nullptr;
    WindowTranslator* translator = nullptr;
};

TEST_F(TranslatedWindow, ApplyWritesTheActiveLanguage) {
    EXPECT_EQ(window->findChild<WindowTranslator*>("siLang_F_EntryGrid5"), translator);
    translator->apply();
    EXPECT_EQ(window->windowTitle(), "Listagem");
    EXPECT_EQ(button->text(), "&Novo");
    EXPECT_EQ(button->toolTip(), "Cria um novo registro");
    EXPECT_EQ(action->text(), "&Novo");
    EXPECT_EQ(translator->string("IDS_0"), "Listagem ");
}

TEST_F(TranslatedWindow, LanguageChangeReappliesEveryText) {
    translator->apply();
    dispatcher.setActive(Language::English);
    EXPECT_EQ(window->windowTitle(), "Listing");
    EXPECT_EQ(button->text(), "&New");
    EXPECT_EQ(action->text(), "&New");
    EXPECT_EQ(button->hint(), "Cria um novo registro");  // Portuguese only
    EXPECT_EQ(translator->string("IDS_0"), "Report");

    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(button->text(), "&Nuevo");
    EXPECT_EQ(translator->string("IDS_0"), "Listado");
}

TEST_F(TranslatedWindow, EveryRegisteredWindowFollowsTheDispatcher) {
    QWidget other;
    auto* label = new QLabel("?", &other);
    label->setObjectName("Label1");
    auto* otherTranslator = new WindowTranslator(&other, &dispatcher, "siLang_Other");
    otherTranslator->texts().addProperty("Label1", "text", {"Data", "Fecha", "Date"});
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(label->text(), "Fecha");
    EXPECT_EQ(button->text(), "&Nuevo");
}

TEST_F(TranslatedWindow, UnknownPropertyIsNotInventedOnTheComponent) {
    translator->texts().addProperty("B_Novo", "legenda", {"a", "b", "c"});
    translator->apply();
    EXPECT_FALSE(button->property("legenda").isValid());
    EXPECT_EQ(button->text(), "&Novo");
}

TEST_F(TranslatedWindow, WithoutItsDispatcherTheWindowStaysPortuguese) {
    QWidget orphan;
    auto dispatcherGone = std::make_unique<LanguageDispatcher>();
    dispatcherGone->setActive(Language::English);
    WindowTranslator lonely(&orphan, dispatcherGone.get(), "siLang_Orphan");
    lonely.texts().addString("IDS_0", {"Sim", "Si", "Yes"});
    EXPECT_EQ(lonely.string("IDS_0"), "Yes");
    dispatcherGone.reset();
    EXPECT_EQ(lonely.language(), Language::Portuguese);
    EXPECT_EQ(lonely.string("IDS_0"), "Sim");
}

}  // namespace
}  // namespace zentro::ui
