/*
 * Tests the module's translation layer. It checks how language indices map to languages, and how
 * the catalogue words Portuguese texts in Spanish and English: whole, by pattern with values, and
 * line by line. It also covers per-window text tables and the dispatcher that broadcasts language
 * changes. Fixtures build real Qt widgets only after the shared test application exists.
 * TranslatedWindow registers explicit texts through a WindowTranslator, while PlainWindow sets
 * Portuguese captions directly and expects the dispatcher to reword them. Most tests switch the
 * active language and then read widget texts, so the order of setActive and show matters.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/ui/Catalogue.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowTexts.h"
#include "platform/ui/WindowTranslator.h"
#include "platform/ui/WordedValueDelegate.h"
#include "platform/ui/testing/ShownTexts.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

TEST(Language, IndexOutsideOneToThreeIsPortuguese) {
    struct Case {
        int index;
        Language expected;
    };
    // Indices 1 to 3 give Portuguese, Spanish and English. Zero, 4 and -2 probe both sides of that
    // range, and each falls back to Portuguese.
    const std::vector<Case> cases = {{1, Language::Portuguese}, {2, Language::Spanish},
                                     {3, Language::English},    {0, Language::Portuguese},
                                     {4, Language::Portuguese}, {-2, Language::Portuguese}};
    for (const auto& c : cases) {
        // One loop covers all six cases, so any failure is tagged with its index.
        SCOPED_TRACE(c.index);
        EXPECT_EQ(languageFromIndex(c.index), c.expected);
    }
    // On the valid range languageIndex is the inverse: English, which index 3 produced, maps back
    // to 3.
    EXPECT_EQ(languageIndex(Language::English), 3);
}

TEST(Catalogue, SpanishAndEnglishByThePortugueseText) {
    const Catalogue& catalogue = moduleCatalogue();
    // Both catalogues must be loaded, or every lookup below would just return its key.
    EXPECT_TRUE(catalogue.loaded(Language::Spanish));
    EXPECT_TRUE(catalogue.loaded(Language::English));
    // Portuguese is the source language, so asking for it gives the key back unchanged.
    EXPECT_EQ(catalogue.text(Language::Portuguese, "&Novo"), "&Novo");
    EXPECT_EQ(catalogue.text(Language::Spanish, "&Novo"), "&Nuevo");
    EXPECT_EQ(catalogue.text(Language::English, "&Novo"), "&New");
    EXPECT_EQ(catalogue.text(Language::English, "Usuário"), "User");
    // A text the catalogue lacks (a value from the database) stays as it is.
    EXPECT_FALSE(catalogue.find(Language::English, "Fazenda Boa Vista").has_value());
    EXPECT_EQ(catalogue.text(Language::English, "Fazenda Boa Vista"), "Fazenda Boa Vista");
    // The empty string is expected back empty rather than looked up as an entry.
    EXPECT_EQ(translated(Language::Spanish, ""), "");
}

// Every entry of the catalogue sources has its wording, in both languages.
TEST(Catalogue, SourcesHaveNoUnfinishedOrMissingEntry) {
    // Source texts are kept per language so the two files can be compared once both are read.
    std::map<std::string, QSet<QString>> sources;
    for (const char* language : {"es", "en"}) {
        // ZENTRO_I18N_DIR is a literal joined to the pattern at compile time, and %1 becomes es or
        // en.
        QFile file(QStringLiteral(ZENTRO_I18N_DIR "/zentro_%1.ts").arg(QLatin1String(language)));
        // ASSERT leaves the test at once, naming the path, so nothing is read from a file that
        // failed to open.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        // Holds the latest source text so a translation's failure can name its entry. This relies
        // on each source element coming before its translation.
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                continue;
            }
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                sources[language].insert(source);
            } else if (xml.name() == QLatin1String("translation")) {
                // Any non-empty type attribute counts as unfinished, whatever its value. It is
                // read before readElementText moves the reader past the element.
                const bool unfinished = !xml.attributes().value("type").isEmpty();
                const QString translation = xml.readElementText();
                EXPECT_FALSE(unfinished) << language << ": " << source.toStdString();
                EXPECT_FALSE(translation.isEmpty()) << language << ": " << source.toStdString();
            }
        }
        // A malformed file ends the loop early through atEnd, so the error flag guards against
        // passing on a partial read.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // A file with no sources would make both set comparisons below pass trivially.
        EXPECT_GT(sources[language].size(), 0);
    }
    // Difference taken both ways: an entry present in only one language file shows up as a
    // non-empty set.
    EXPECT_EQ(sources["es"] - sources["en"], QSet<QString>());
    EXPECT_EQ(sources["en"] - sources["es"], QSet<QString>());
}

// A text put together with values is worded by the catalogue text with places that
// matches it; the values keep their place and are never read as places.
TEST(Catalogue, TextsWithValuesAreWordedByTheirPattern) {
    const Catalogue& catalogue = moduleCatalogue();
    struct Case {
        QString portuguese;
        Language language;
        // An empty optional means reword must decline the text, not return it unchanged.
        std::optional<QString> expected;
    };
    // In the first case 15/12/2026 is the value: the English pattern carries it over unchanged and
    // drops the space before the question mark.
    const std::vector<Case> cases = {
        {"Deseja exportar a escala de abate de 15/12/2026 ?", Language::English,
         "Do you want to export the slaughter schedule of 15/12/2026?"},
        {"Deseja exportar a escala de abate de 15/12/2026 ?", Language::Spanish,
         "¿Desea exportar la escala de faena del 15/12/2026?"},
        // Several values, in the catalogue's order.
        {"Ordem 5033, propriedade 7: CAR %2 inválido", Language::English,
         "Order 5033, farm 7: CAR %2 inválido"},
        // The longest fixed wording wins over a shorter one that also matches.
        {"Autenticação falhou. Código: 401 Mensagem:  Erro desconhecido", Language::English,
         "Authentication failed. Code: 401 Message: unknown error"},
        {"Autenticação falhou. Código: 401 Mensagem: token vencido", Language::English,
         "Authentication failed. Code: 401 Message: token vencido"},
        {"Usuário: PLANEJADOR", Language::Spanish, "Usuario: PLANEJADOR"},
        // A value never spans lines; a text the catalogue does not know is not worded.
        {"Usuário: A\nB", Language::English, std::nullopt},
        {"Fazenda Boa Vista 12", Language::English, std::nullopt},
        {"Usuário: PLANEJADOR", Language::Portuguese, "Usuário: PLANEJADOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portuguese.toStdString());
        // Comparing optionals also checks the cases where reword must give nullopt.
        EXPECT_EQ(catalogue.reword(c.language, c.portuguese), c.expected);
    }
}

// What the database's error wording and its routines' refusals say reaches the planner
// in the session's language, values in place.
TEST(Catalogue, TheDatabasesWordingsAndRefusalsAreWorded) {
    const Catalogue& catalogue = moduleCatalogue();
    // Each pair is a Portuguese database wording and its English form. Names such as
    // LOTE_ABATE.NUMERO_LOTE and numbers such as 5033 pass through as values.
    const std::pair<QString, QString> cases[] = {
        {"Registro duplicado: já existe um registro com os mesmos dados (LOTE_ABATE.NUMERO_LOTE).",
         "Duplicate record: a record with the same data already exists "
         "(LOTE_ABATE.NUMERO_LOTE)."},
        {"O registro está bloqueado por outro usuário. Tente novamente em instantes.",
         "The record is locked by another user. Try again in a moment."},
        {"Ordem de compra 5033 não cadastrada.", "Purchase order 5033 is not registered."},
        {"Lote de abate 12 não pertence à escala de 15/12/2026.",
         "Slaughter lot 12 does not belong to the schedule of 15/12/2026."},
        {"Campo obrigatório não informado: NUMERO_LOTE.", "Required field not given: NUMERO_LOTE."},
    };
    for (const auto& [portuguese, english] : cases) {
        EXPECT_EQ(catalogue.message(Language::English, portuguese), english);
    }
}

TEST(Catalogue, AMessageIsWordedWholeOrLineByLine) {
    const Catalogue& catalogue = moduleCatalogue();
    // The heading is worded whole. Each following line is worded by its pattern, and the value
    // after the colon stays in Portuguese because the catalogue has no wording for it.
    EXPECT_EQ(catalogue.message(Language::English,
                                "Monitoramento não registrado:\nOrdem 1, propriedade 2: falhou\n"
                                "Ordem 3, propriedade 4: Monitoramento não localizado!"),
              "Monitoring not recorded:\nOrder 1, farm 2: falhou\nOrder 3, farm 4: "
              "Monitoramento não localizado!");
    // A bare carriage return separates lines as well, and stays as it was.
    EXPECT_EQ(catalogue.message(Language::Spanish,
                                "Não foi possível fechar a Escala de Abate porque houve falha na "
                                "comunicação! Por favor, contacte o Setor de TI!\rAutenticação "
                                "falhou: Socket Error"),
              "¡No fue posible cerrar la escala de faena porque hubo una falla de comunicación! "
              "Por favor, contacte al sector de TI.\rLa autenticación falló: Socket Error");
    // When no line is known, the message returns exactly as given, line break included.
    EXPECT_EQ(catalogue.message(Language::English, "linha 1\nlinha 2"), "linha 1\nlinha 2");
    // untranslatedMessage lists only the lines the catalogue could not word. The known heading is
    // left out, so one line remains.
    EXPECT_EQ(testing::untranslatedMessage("Monitoramento não registrado:\nlinha solta",
                                           Language::English),
              QStringList{"linha solta"});
}

TEST(Translations, MessageTextsByIdentifier) {
    Translations texts;
    // The trailing space is part of the stored text and comes back as given.
    texts.addString("IDS_0", "Listagem ");
    texts.addString("IDS_1", "Deseja excluir registro?");
    EXPECT_TRUE(texts.hasString("IDS_0"));
    EXPECT_EQ(texts.string("IDS_0"), "Listagem ");
    EXPECT_FALSE(texts.hasString("IDS_9"));
    // An unknown identifier throws rather than giving an empty text, so callers unsure of a key
    // check hasString first.
    EXPECT_THROW(texts.string("IDS_9"), std::out_of_range);
}

TEST(Translations, ALaterEntryRewordsTheSameProperty) {
    Translations texts;
    texts.addProperty("B_Novo", "text", "&Novo");
    texts.addProperty("B_Novo", "hint", "Cria");
    // Same component and property as the first call: its wording is replaced in place, so two
    // entries remain and the first slot holds the later text.
    texts.addProperty("B_Novo", "text", "&Incluir");
    ASSERT_EQ(texts.properties().size(), 2u);
    EXPECT_EQ(texts.properties()[0].portuguese, "&Incluir");
}

TEST(LanguageDispatcher, SignalsOnlyRealChanges) {
    LanguageDispatcher dispatcher;
    // A new dispatcher starts in Portuguese under this fixed object name.
    EXPECT_EQ(dispatcher.objectName(), "siLangDispatcher_Main");
    EXPECT_EQ(dispatcher.active(), Language::Portuguese);
    QSignalSpy changes(&dispatcher, &LanguageDispatcher::languageChanged);
    // Index 1 is Portuguese, which is already active, so no signal is sent.
    dispatcher.setActiveIndex(1);
    EXPECT_EQ(changes.count(), 0);
    // Index 3 switches to English (first signal). Repeating it does nothing, and 7 falls back to
    // Portuguese, a real change and the second signal.
    dispatcher.setActiveIndex(3);
    dispatcher.setActiveIndex(3);
    dispatcher.setActiveIndex(7);
    ASSERT_EQ(changes.count(), 2);
    // The signal's first argument carries the new language; value<Language>() relies on Language
    // being known to Qt's meta-type system.
    EXPECT_EQ(changes[0][0].value<Language>(), Language::English);
    // The final language is Portuguese, consistent with index 7 going through the same fallback as
    // languageFromIndex.
    EXPECT_EQ(dispatcher.active(), Language::Portuguese);
}

// A window with the components a base window's translator writes to.
class TranslatedWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // The application must exist before any widget is made.
        testing::testApplication();
        window = std::make_unique<QWidget>();
        window->setObjectName("F_EntryGrid5");
        // Widgets are parented to the window, which deletes them; the raw pointers are only views
        // onto them.
        button = new SpeedButton("B_Novo", "?", window.get());
        button->setShowHint(true);
        menu = new QMenu(window.get());
        // Placeholder captions make sure any real caption seen in a test was written by the
        // translator.
        action = menu->addAction("?");
        action->setObjectName("Novo1");
        // The translator is a child of the window, found later by this object name, and follows
        // the fixture's dispatcher.
        translator = new WindowTranslator(window.get(), &dispatcher, "siLang_F_EntryGrid5");
        auto& texts = translator->texts();
        // An empty component name addresses the window itself.
        texts.addProperty("", "windowTitle", "Altera Escala Abate");
        texts.addProperty("B_Novo", "text", "&Novo");
        texts.addProperty("Novo1", "text", "&Novo");
        texts.addProperty("B_Novo", "hint", "Cria um novo registro");
        // B_Removido has no widget in the window, so applying must pass over it.
        texts.addProperty("B_Removido", "text", "x");
        texts.addString("IDS_0", "Listagem ");
    }

    // Members are destroyed in reverse order, so the dispatcher outlives the window and its
    // translator.
    LanguageDispatcher dispatcher;
    std::unique_ptr<QWidget> window;
    SpeedButton* button = nullptr;
    QMenu* menu = nullptr;
    QAction* action = nullptr;
    WindowTranslator* translator = nullptr;
};

TEST_F(TranslatedWindow, ApplyWritesTheActiveLanguage) {
    EXPECT_EQ(window->findChild<WindowTranslator*>("siLang_F_EntryGrid5"), translator);
    // apply writes the active language, here the dispatcher's starting Portuguese.
    translator->apply();
    EXPECT_EQ(window->windowTitle(), "Altera Escala Abate");
    EXPECT_EQ(button->text(), "&Novo");
    // With setShowHint on, the hint is also written as the tool tip.
    EXPECT_EQ(button->toolTip(), "Cria um novo registro");
    EXPECT_EQ(action->text(), "&Novo");
    EXPECT_EQ(translator->string("IDS_0"), "Listagem ");
}

TEST_F(TranslatedWindow, LanguageChangeReappliesEveryText) {
    translator->apply();
    // A language change reapplies every entry without another apply call, message strings
    // included.
    dispatcher.setActive(Language::English);
    EXPECT_EQ(window->windowTitle(), "Edit Slaughter Schedule");
    EXPECT_EQ(button->text(), "&New");
    EXPECT_EQ(action->text(), "&New");
    EXPECT_EQ(button->hint(), "Creates a new record");
    EXPECT_EQ(button->toolTip(), "Creates a new record");
    EXPECT_EQ(translator->string("IDS_0"), "Report ");

    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(button->text(), "&Nuevo");
    EXPECT_EQ(translator->string("IDS_0"), "Listado ");
    dispatcher.setActive(Language::Portuguese);
    EXPECT_EQ(button->text(), "&Novo");
    EXPECT_EQ(button->hint(), "Cria um novo registro");
}

TEST_F(TranslatedWindow, EveryRegisteredWindowFollowsTheDispatcher) {
    QWidget other;
    auto* label = new QLabel("?", &other);
    label->setObjectName("Label1");
    // A second window registered to the same dispatcher.
    auto* otherTranslator = new WindowTranslator(&other, &dispatcher, "siLang_Other");
    otherTranslator->texts().addProperty("Label1", "text", "Data");
    // One change reaches both windows, even the first, which was never applied explicitly.
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(label->text(), "Fecha");
    EXPECT_EQ(button->text(), "&Nuevo");
}

TEST_F(TranslatedWindow, UnknownPropertyIsNotInventedOnTheComponent) {
    // legenda is not a property of the button. apply must not create it as a dynamic property, and
    // the other entries on the same component still apply.
    translator->texts().addProperty("B_Novo", "legenda", "a");
    translator->apply();
    EXPECT_FALSE(button->property("legenda").isValid());
    EXPECT_EQ(button->text(), "&Novo");
}

TEST_F(TranslatedWindow, WithoutItsDispatcherTheWindowStaysPortuguese) {
    QWidget orphan;
    auto dispatcherGone = std::make_unique<LanguageDispatcher>();
    dispatcherGone->setActive(Language::English);
    // The dispatcher is destroyed before this stack translator, which must survive that.
    WindowTranslator lonely(&orphan, dispatcherGone.get(), "siLang_Orphan");
    lonely.texts().addString("IDS_0", "&Sim");
    EXPECT_EQ(lonely.string("IDS_0"), "&Yes");
    // Once its dispatcher is gone the translator reports Portuguese rather than the last active
    // language.
    dispatcherGone.reset();
    EXPECT_EQ(lonely.language(), Language::Portuguese);
    EXPECT_EQ(lonely.string("IDS_0"), "&Sim");
}

// A window built with Portuguese texts written straight into its widgets, as the layout
// classes do.
class PlainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::testApplication();
        window = std::make_unique<QWidget>();
        window->setWindowTitle("Detalhes da Escala de Abate");
        label = new QLabel("Empresa", window.get());
        value = new QLabel("Total", window.get());
        // markAsData marks this label as holding a value, so its text is expected to stay as
        // written.
        markAsData(*value);
        box = new QGroupBox("Disponíveis", window.get());
        check = new QCheckBox("Rastreado", box);
        unknown = new QLabel("Fazenda Boa Vista", window.get());
        // A date edit whose locale is expected to follow the language.
        date = new QDateEdit(window.get());
    }

    // The dispatcher watches the application's windows: the application comes first.
    bool application_ = (testing::testApplication(), true);
    // Members are built in declaration order, so the comma expression in application_ has already
    // run testApplication when this dispatcher is made.
    LanguageDispatcher dispatcher;
    std::unique_ptr<QWidget> window;
    QLabel* label = nullptr;
    QLabel* value = nullptr;
    QGroupBox* box = nullptr;
    QCheckBox* check = nullptr;
    QLabel* unknown = nullptr;
    QDateEdit* date = nullptr;
};

TEST_F(PlainWindow, IsWordedInTheLanguageWhenShownAndWhenItChanges) {
    // The language is set before show; the captions are expected in English once the window is
    // shown.
    dispatcher.setActive(Language::English);
    window->show();
    EXPECT_EQ(window->windowTitle(), "Slaughter Schedule Details");
    EXPECT_EQ(label->text(), "Company");
    EXPECT_EQ(box->title(), "Available");
    EXPECT_EQ(check->text(), "Traced");
    EXPECT_EQ(value->text(), "Total");                // a value, not a caption
    EXPECT_EQ(unknown->text(), "Fazenda Boa Vista");  // not in the catalogue
    EXPECT_EQ(date->locale().language(), QLocale::English);

    dispatcher.setActive(Language::Spanish);
    // The Spanish wording of Empresa is the same text.
    EXPECT_EQ(label->text(), "Empresa");
    EXPECT_EQ(box->title(), "Disponibles");
    EXPECT_EQ(date->locale().language(), QLocale::Spanish);

    // A text the code writes later, in Portuguese, is taken as the new wording.
    label->setText("Usuário");
    // The Portuguese text written after the last change is worded now, and switching back restores
    // it rather than the earlier caption.
    dispatcher.setActive(Language::English);
    EXPECT_EQ(label->text(), "User");
    dispatcher.setActive(Language::Portuguese);
    EXPECT_EQ(label->text(), "Usuário");
    EXPECT_EQ(window->windowTitle(), "Detalhes da Escala de Abate");
    EXPECT_EQ(date->locale().language(), QLocale::Portuguese);
}

// A model, not a widget, receives a wording function through TranslatableTexts. shown applies that
// function, or returns the text as is before any has arrived.
class TitledModel : public QStandardItemModel, public TranslatableTexts {
  public:
    using QStandardItemModel::QStandardItemModel;
    void setWording(Wording wording) override { wording_ = std::move(wording); }
    QString shown(const QString& portuguese) const {
        // An empty std::function tests false, so until setWording is called texts pass through
        // unchanged.
        return wording_ ? wording_(portuguese) : portuguese;
    }

  private:
    Wording wording_;
};

TEST_F(PlainWindow, TextsOutsidePropertiesGetTheWording) {
    auto* view = new QTableView(window.get());
    TitledModel model;
    view->setModel(&model);
    dispatcher.setActive(Language::English);
    window->show();
    // The model is reached through the view set on it once the window is shown, and follows later
    // changes.
    EXPECT_EQ(model.shown("Espécie"), "Species");
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(model.shown("Espécie"), "Especie");
}

// The items of a list the window fills are worded too; the code decides by their
// Portuguese wording, which the list keeps; a list of data is left alone.
TEST_F(PlainWindow, ListItemsAreWordedAndKeepTheirPortugueseWording) {
    auto* operators = new QComboBox(window.get());
    // The equals sign has no wording and stays as it is in every language.
    operators->addItems({"Iniciado", "Contendo", "="});
    auto* names = new QComboBox(window.get());
    names->addItem("Contendo");
    // Contendo is worded in the other list, but here the list is marked as data and keeps it.
    markAsData(*names);
    dispatcher.setActive(Language::English);
    window->show();
    EXPECT_EQ(operators->itemText(0), "Starts with");
    EXPECT_EQ(operators->itemText(1), "Contains");
    EXPECT_EQ(operators->itemText(2), "=");
    // itemSource gives the Portuguese the list keeps beside the shown wording.
    EXPECT_EQ(itemSource(*operators, 1), "Contendo");
    EXPECT_EQ(names->itemText(0), "Contendo");
    // shownTexts collects the window's displayed texts; the English item must be among them.
    const auto shown = testing::shownTexts(*window);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const auto& text) { return text.text == "Starts with"; }));
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(operators->itemText(1), "Contiene");
    EXPECT_EQ(itemSource(*operators, 1), "Contendo");
    dispatcher.setActive(Language::Portuguese);
    EXPECT_EQ(operators->itemText(0), "Iniciado");
    // An item the code writes later is taken as Portuguese.
    operators->setItemText(2, "Finalizado");
    EXPECT_EQ(itemSource(*operators, 2), "Finalizado");
}

// Stored Portuguese words in a grid show in the window's language; the model keeps them,
// and a value the catalogue lacks shows as stored.
TEST_F(PlainWindow, StoredWordsInAGridShowInTheWindowsLanguage) {
    auto* grid = new QTableView(window.get());
    // The model is parented to the grid, so it is deleted with the grid.
    auto* model = new QStandardItemModel(1, 2, grid);
    model->setItem(0, 0, new QStandardItem("OU"));
    model->setItem(0, 1, new QStandardItem("Fagundes"));
    grid->setModel(model);
    // The delegate words only what is displayed; the model data is never rewritten.
    auto* worded = new WordedValueDelegate(grid);
    grid->setItemDelegate(worded);
    const auto shownIn = [&](int column) {
        // displayText is called directly with the grid's locale for the cell in the given column.
        return worded->displayText(model->index(0, column).data(), grid->locale());
    };
    // Before the window is shown in another language, the stored word appears as stored.
    EXPECT_EQ(shownIn(0), "OU");
    dispatcher.setActive(Language::English);
    window->show();
    EXPECT_EQ(shownIn(0), "OR");
    EXPECT_EQ(shownIn(1), "Fagundes");
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(shownIn(0), "O");
    // The model still holds the stored Portuguese after two changes of language.
    EXPECT_EQ(model->index(0, 0).data().toString(), "OU");
}

// A text the code writes while the window is open (a status) shows in its language.
TEST_F(PlainWindow, ATextWrittenLaterShowsInTheWindowsLanguage) {
    // Before the window is shown, the label reports Portuguese.
    EXPECT_EQ(languageOf(*label), Language::Portuguese);
    dispatcher.setActive(Language::English);
    window->show();
    EXPECT_EQ(languageOf(*label), Language::English);
    // showTranslatedText writes the Portuguese and shows its wording in the window's language; the
    // page numbers are values carried over by the pattern.
    showTranslatedText(*unknown, "text", "Página 2 de 5");
    EXPECT_EQ(unknown->text(), "Page 2 of 5");
    dispatcher.setActive(Language::Spanish);
    // The written text is kept as the Portuguese source, and each later change words it again; in
    // Spanish the source itself is expected.
    EXPECT_EQ(unknown->text(), "Página 2 de 5");
    dispatcher.setActive(Language::Portuguese);
    EXPECT_EQ(unknown->text(), "Página 2 de 5");
}

TEST(Mnemonics, TwoCaptionsSharingALetterAreFound) {
    testing::testApplication();
    QWidget window;
    new QPushButton("&Exclui", &window);
    new QPushButton("E&xportar", &window);
    EXPECT_TRUE(testing::sharedMnemonics(window).isEmpty());
    // &Exclui and E&xportar use E and x, which differ. Adding &Exportar makes a second E, giving
    // one shared letter.
    new QPushButton("&Exportar", &window);
    EXPECT_EQ(testing::sharedMnemonics(window).size(), 1);
}

}  // namespace
}  // namespace zentro::ui
