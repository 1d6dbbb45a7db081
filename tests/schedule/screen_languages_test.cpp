// The schedule screen and the lot detail window in the session's three languages: every
// text they show has its Spanish and English wording, the wording follows the language,
// one mnemonic per command, and the closing rule works alike in every language.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include "closing_doubles.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/CriteriaRowEditor.h"
#include "framework/U_Preview.h"
#include "platform/report/ReportDefinition.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WindowTexts.h"
#include "platform/ui/testing/ShownTexts.h"
#include "schedule/EscalaBandedHeader.h"
#include "schedule/EscalaCellDelegate.h"
#include "schedule/FechamentoEscala.h"
#include "schedule/LoteDetalheGridDelegate.h"
#include "schedule/U_AlteraEscalaAbateDetalhe.h"
#include "schedule/U_SelTipoEscalaAbate.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

using ui::Language;

// Attaches a language dispatcher to the services and rebuilds the scripted dialogs over it, so
// shown messages follow the active language. The constructor sets up company 1 with closing on,
// the purchase-order integration flag, and two lots of 10 heads, so the optional parts of the
// screen show.
class ScreenLanguages : public ScreenTest {
  protected:
    ScreenLanguages() {
        services.languages = &dispatcher;
        // Replacing the base's dialogs destroys the object that `services.dialogs` pointed to, so
        // the pointer is set again on the next line.
        dialogs = std::make_unique<ui::testing::ScriptedDialogs>(&dispatcher);
        services.dialogs = dialogs.get();
        // Every optional part of the screen shown: closing, monitoring band.
        world.addCompany({.code = 1, .forma = "L"});
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
        // With this flag row in place, the screen shows the monitoring band.
        world.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                     {{"CODIGO_EMPRESA", 1}, {"UTILIZA_INTEGRACAO_NICEPLANET", 1}});
        for (long long sequencia = 1; sequencia <= 2; ++sequencia) {
            addLot(1, 10, sequencia, 10);
        }
    }

    // The texts of the window with the band captions of the schedule's header.
    static std::vector<ui::testing::ShownText> textsOf(QWidget& window) {
        // Band captions are appended after shownTexts' list, in header and band order, and only
        // when non-empty. Two calls on the same window then give lists that line up index by
        // index.
        auto texts = ui::testing::shownTexts(window);
        for (auto* header : window.findChildren<EscalaBandedHeader*>()) {
            for (int band = 0; band < header->bandCaptions().size(); ++band) {
                if (!header->shownBandCaption(band).isEmpty()) {
                    texts.push_back({QStringLiteral("band"), header->shownBandCaption(band)});
                }
            }
        }
        return texts;
    }

    // One "where: text" line per entry, for failure output.
    static std::string listed(const std::vector<ui::testing::ShownText>& texts) {
        std::string list;
        for (const auto& text : texts) {
            list += (text.where + QStringLiteral(": ") + text.text).toStdString() + '\n';
        }
        return list;
    }

    // Checks the window as it is now in Portuguese, then in Spanish and English: every
    // text has its translation, is shown in it, and no two commands share a mnemonic.
    void checkEveryLanguage(QWidget& window) {
        // Starts in Portuguese because the catalogue rewords from the Portuguese text.
        ASSERT_EQ(dispatcher.active(), Language::Portuguese);
        const auto portuguese = textsOf(window);
        ASSERT_FALSE(portuguese.empty());
        EXPECT_TRUE(ui::testing::sharedMnemonics(window).isEmpty())
            << ui::testing::sharedMnemonics(window).join(QLatin1Char('\n')).toStdString();
        for (Language language : {Language::Spanish, Language::English}) {
            SCOPED_TRACE(ui::languageIndex(language));
            // Looks up the Portuguese texts before switching, so a missing entry is reported even
            // though the shown text would fall back to Portuguese.
            const QStringList missing = ui::testing::untranslated(portuguese, language);
            EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();

            dispatcher.setActive(language);
            const auto shown = textsOf(window);
            // A switch must not add or drop texts, otherwise the index-by-index check below would
            // pair unrelated texts.
            ASSERT_EQ(shown.size(), portuguese.size()) << listed(portuguese) << "\n--\n"
                                                       << listed(shown);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // A text with no catalogue entry is expected unchanged, such as a number or a
                // value from the data.
                EXPECT_EQ(shown[i].text, ui::moduleCatalogue()
                                             .reword(language, portuguese[i].text)
                                             .value_or(portuguese[i].text))
                    << shown[i].where.toStdString();
            }
            EXPECT_TRUE(ui::testing::sharedMnemonics(window).isEmpty())
                << ui::testing::sharedMnemonics(window).join(QLatin1Char('\n')).toStdString();
            // Each language is switched back to Portuguese, so the next language starts from the
            // same state.
            dispatcher.setActive(Language::Portuguese);
        }
        // Back in Portuguese every text is the Portuguese one again.
        const auto again = textsOf(window);
        ASSERT_EQ(again.size(), portuguese.size());
        for (std::size_t i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again[i].text, portuguese[i].text) << again[i].where.toStdString();
        }
    }

    // Every connector and operator of the row editor shows the language's wording of its
    // Portuguese word, whole; the criteria row (E, IGUAL) keeps the Portuguese words and the grid
    // shows them worded.
    static void checkCriteriaWordsShownIn(framework::TF_FiltroGlobal2& dialog, Language language) {
        framework::CriteriaRowEditor* editor = dialog.rowEditor();
        for (QComboBox* list : {editor->DBComboBox3(), editor->DBComboBox2()}) {
            EXPECT_GT(list->count(), 1);
            for (int i = 0; i < list->count(); ++i) {
                // itemSource gives the Portuguese word the item came from, and itemText the
                // wording shown.
                const QString word = ui::itemSource(*list, i);
                EXPECT_TRUE(
                    ui::testing::untranslated({{list->objectName(), word}}, language).isEmpty());
                EXPECT_EQ(list->itemText(i), ui::translated(language, word));
                // The list is at least as wide as the longest of its worded items.
                EXPECT_GT(list->minimumWidth(),
                          list->fontMetrics().horizontalAdvance(list->itemText(i)));
                if (language == Language::English) {
                    // In English every word must differ, which proves it was reworded. A Spanish
                    // word may match the Portuguese.
                    EXPECT_NE(list->itemText(i), word);
                }
            }
        }
        EXPECT_EQ(editor->DBComboBox3()->currentText(), ui::translated(language, "E"));
        EXPECT_EQ(editor->DBComboBox2()->currentText(), ui::translated(language, "IGUAL"));
        // The stored record keeps the Portuguese words whatever the language, since the filter is
        // built from them.
        EXPECT_EQ(dialog.Q_Criterio().field("CONECTOR").asText(), "E");
        EXPECT_EQ(dialog.Q_Criterio().field("OPERADOR").asText(), "IGUAL");

        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("DBCtrlGrid1"));
        ASSERT_NE(grid, nullptr);
        auto* model = qobject_cast<ui::DatasetTableModel*>(grid->model());
        ASSERT_NE(model, nullptr);
        const std::pair<const char*, const char*> storedWords[] = {{"CONECTOR", "E"},
                                                                   {"OPERADOR", "IGUAL"}};
        for (const auto& [field, word] : storedWords) {
            // Row 0 is the criteria row the caller typed into.
            const QModelIndex cell = model->index(0, model->column(QString::fromUtf8(field)));
            auto* delegate = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(cell));
            ASSERT_NE(delegate, nullptr);
            // The delegate words the stored value only when displaying it.
            EXPECT_EQ(delegate->displayText(cell.data(), grid->locale()),
                      ui::translated(language, QString::fromUtf8(word)));
        }
    }

    ui::LanguageDispatcher dispatcher;
};

TEST_F(ScreenLanguages, TheScheduleScreenInEveryLanguage) {
    showScreen();
    checkEveryLanguage(*screen);
}

// B_Altera opens the detail window modally, and the timer runs the checks inside its loop.
// `checked` stays false if the lambda returned early on a failed ASSERT or never ran.
TEST_F(ScreenLanguages, TheLotDetailWindowInEveryLanguage) {
    showScreen();
    bool checked = false;
    QTimer::singleShot(0, screen.get(), [&] {
        TF_AlteraEscalaAbateDetalhe* window = screen->F_AlteraEscalaAbateDetalhe();
        ASSERT_NE(window, nullptr);
        checkEveryLanguage(*window);
        checked = true;
        window->reject();
    });
    screen->B_Altera()->click();
    EXPECT_TRUE(checked);
}

TEST_F(ScreenLanguages, AWindowOpenedInALanguageShowsItFromTheStart) {
    // Set before the screen exists, so the first texts are English without any change of language.
    dispatcher.setActive(Language::English);
    showScreen();
    EXPECT_EQ(screen->B_Novo()->text(), "&New");
    EXPECT_EQ(screen->windowTitle(), ui::translated(Language::English, "Altera Escala Abate"));
    EXPECT_NE(screen->windowTitle(), "Altera Escala Abate");
    // Date editors and their calendars follow the language.
    QDateEdit* date = screen->AdrockDateTimeEdit1();
    EXPECT_EQ(date->locale().language(), QLocale::English);
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(date->locale().language(), QLocale::Spanish);
    // The calendar may be null, so it is checked only when present.
    if (QCalendarWidget* calendar = date->calendarWidget()) {
        EXPECT_EQ(calendar->locale().language(), QLocale::Spanish);
    }
}

// The statuses the schedule's statement words show in the session's language, also after
// a change of language; the model keeps the stored wording that searches and filters use.
TEST_F(ScreenLanguages, TheGridsStatusesFollowTheLanguage) {
    dispatcher.setActive(Language::English);
    TF_AlteraEscalaAbate& shown = showScreen();
    ui::DatasetTableModel* model = shown.DS_MainTable();
    ASSERT_GT(model->rowCount(), 0);
    for (const char* field : {"Status", "LOTE_RASTREAO"}) {
        SCOPED_TRACE(field);
        const QModelIndex cell = model->index(0, model->column(QString::fromUtf8(field)));
        ASSERT_TRUE(cell.isValid());
        const QString stored = cell.data(Qt::DisplayRole).toString();
        const QString english = ui::translated(Language::English, stored);
        // A stored status that the catalogue does not reword would make this check fail, so the
        // test proves real rewording.
        EXPECT_NE(english, stored);
        EXPECT_EQ(shown.cellDelegate()->textoExibido(cell), english);
        // Switching back to Portuguese rewords the delegate's text but never the model's data.
        // English is restored so the next field starts the same way.
        dispatcher.setActive(Language::Portuguese);
        EXPECT_EQ(shown.cellDelegate()->textoExibido(cell), stored);
        EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), stored);
        dispatcher.setActive(Language::English);
    }
}

// The closing rule follows the schedule's state, not the caption that shows it.
TEST_F(ScreenLanguages, AClosedScheduleIsNotEditedInAnyLanguage) {
    // Closes every lot once, before any screen of the loop is built.
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.5,"
        " USUARIO_FECHAMENTO = 'PLANEJADOR'");
    for (Language language : {Language::English, Language::Spanish, Language::Portuguese}) {
        SCOPED_TRACE(ui::languageIndex(language));
        // A fresh screen per language, so each one builds its texts and its lock from the start.
        screen.reset();
        dispatcher.setActive(language);
        showScreen();
        EXPECT_TRUE(screen->escalaFechada());
        // The caption is the language's wording, while commandAllowed answers the same in all
        // three languages.
        EXPECT_EQ(screen->SpeedButton4()->text(),
                  ui::translated(language, TF_AlteraEscalaAbate::kDesfazerFechar));
        EXPECT_FALSE(screen->commandAllowed(screen->B_Novo()));
        EXPECT_FALSE(screen->commandAllowed(screen->SpeedButton1()));
        EXPECT_TRUE(screen->commandAllowed(screen->SpeedButton4()));
    }
}

TEST_F(ScreenLanguages, MessagesAreShownInTheLanguage) {
    dispatcher.setActive(Language::English);
    // Uses the dialog record alone; no screen is created.
    dialogs->warning(TF_AlteraEscalaAbate::kComandoIndisponivel);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown().front().text,
              ui::translated(Language::English, TF_AlteraEscalaAbate::kComandoIndisponivel));
    EXPECT_NE(dialogs->shown().front().text, TF_AlteraEscalaAbate::kComandoIndisponivel);
    EXPECT_EQ(dialogs->shown().front().caption, "Warning");
    dialogs->clear();  // shown in English already: not Portuguese texts to look up
}

// A session opened in Spanish or English: the lot window's pen grids show their titles
// and their fixed values in it from the start.
TEST_F(ScreenLanguages, TheLotWindowsPenGridsInTheSessionsLanguage) {
    // Owner and farm go on the order and on its receipt, and every pen is marked as traced, so
    // CURRAL_RASTREADO shows the worded "Sim".
    const long long owner = world.addEntity("Ana Pecuarista");
    const long long farm = world.addFarm("Fazenda Alfa", "CAR-A");
    OrderSpec pedido;
    pedido.owner = owner;
    pedido.farm = farm;
    const long long order = world.addOrder(pedido);
    const long long lot = world.addLot({order, 3, 3, kSlaughterDay});
    world.allocate(lot, kBoi, 10);
    world.exec("UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = " +
               std::to_string(farm) + ", ID_ENTIDADE_PROPRIETARIO = " + std::to_string(owner) +
               " WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(order));
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET RASTREADO = 1");
    for (Language language : {Language::Spanish, Language::English}) {
        SCOPED_TRACE(ui::languageIndex(language));
        dispatcher.setActive(language);
        screen.reset();
        showScreen();
        // Makes the lot the current row, so B_Altera opens its detail.
        ASSERT_TRUE(screen->MainTable().locate("ID_LOTE_ABATE", db::Value(lot)));
        QStringList titles;
        QString rastreado;
        QTimer::singleShot(0, screen.get(), [&] {
            TF_AlteraEscalaAbateDetalhe* window = screen->F_AlteraEscalaAbateDetalhe();
            ASSERT_NE(window, nullptr);
            // The destructor closes the dialog even when an ASSERT returns from the lambda early,
            // so click() still returns.
            struct Close {
                QDialog* window;
                ~Close() { window->done(QDialog::Rejected); }
            } close{window};
            QTableView* grid = window->DBGrid2;  // the lot's pens
            auto* model = qobject_cast<ui::DatasetTableModel*>(grid->model());
            ASSERT_NE(model, nullptr);
            ASSERT_GT(model->rowCount(), 0);
            // Looked up by field name. The expected titles below pair ID_RECEBIMENTO_GADO with
            // "Recebimento" and CURRAL_RASTREADO with "Rastreado".
            for (const char* field : {"ID_RECEBIMENTO_GADO", "Quantidade", "Espécie", "Observação",
                                      "CURRAL_RASTREADO"}) {
                titles << model->headerData(model->column(QString::fromUtf8(field)), Qt::Horizontal)
                              .toString();
            }
            auto* delegate = dynamic_cast<LoteDetalheGridDelegate*>(grid->itemDelegate());
            ASSERT_NE(delegate, nullptr);
            rastreado = delegate->shownText(
                model->index(0, model->column(QStringLiteral("CURRAL_RASTREADO"))));
        });
        screen->B_Altera()->click();

        QStringList expected;
        for (const char* title :
             {"Recebimento", "Quantidade", "Espécie", "Observação", "Rastreado"}) {
            expected << ui::translated(language, QString::fromUtf8(title));
        }
        EXPECT_EQ(titles, expected);
        EXPECT_EQ(rastreado, ui::translated(language, QStringLiteral("Sim")));
        EXPECT_NE(rastreado, QStringLiteral("Sim"));
    }
    // Puts the default language back before teardown.
    dispatcher.setActive(Language::Portuguese);
}

// The print-type dialog, the report preview and a search dialog (its operators too).
TEST_F(ScreenLanguages, ThePrintDialogPreviewAndSearchInEveryLanguage) {
    // Built directly, not from the screen. Each window is shown, checked in every language and
    // hidden again.
    report::Report report;
    report.setTitle(QStringLiteral("Escala de Abate - Recebidas"));
    framework::TF_Preview preview(errors);
    preview.attach(report);
    TF_SelTipoEscalaAbate printType(errors, {});
    framework::TF_PesquisaGlobal5 search;
    for (QWidget* window : std::initializer_list<QWidget*>{&printType, &preview, &search}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        checkEveryLanguage(*window);
        window->hide();
    }
    // The operators are worded; the search decides by their Portuguese wording.
    dispatcher.setActive(Language::English);
    search.show();
    auto* operators = search.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ASSERT_NE(operators, nullptr);
    EXPECT_EQ(operators->itemText(0), "Starts with");
    // The first item shows "Starts with" but keeps "Iniciado" as its source, which is the word the
    // search decides by.
    EXPECT_EQ(ui::itemSource(*operators, 0), "Iniciado");
    dispatcher.setActive(Language::Portuguese);
}

// The filter dialog: its connectors and operators are worded, its criteria keep the
// Portuguese words the filter is built from.
TEST_F(ScreenLanguages, TheFilterDialogInEveryLanguage) {
    showScreen();
    bool checked = false;
    QTimer::singleShot(0, screen.get(), [&] {
        framework::TF_FiltroGlobal2* dialog = screen->F_FiltroGlobal2();
        // With no dialog open, `checked` stays false and the test fails after click().
        if (dialog == nullptr) {
            return;
        }
        // Typing a value gives the editor a criteria row, so checkCriteriaWordsShownIn finds row
        // 0.
        dialog->rowEditor()->DBEdit1()->setText("1");  // a criteria row to show
        checkEveryLanguage(*dialog);
        for (Language language : {Language::Spanish, Language::English}) {
            SCOPED_TRACE(ui::languageIndex(language));
            dispatcher.setActive(language);
            checkCriteriaWordsShownIn(*dialog, language);
        }
        dispatcher.setActive(Language::Portuguese);
        checked = true;
        dialog->reject();
    });
    screen->B_Filtro()->click();
    EXPECT_TRUE(checked);
}

// A question put together with the day is one catalogue text: the day keeps its place.
TEST_F(ScreenLanguages, TheClosingQuestionIsAskedInTheLanguageWithItsDay) {
    // Set before showScreen, since the screen reads the factories when it is built. The doubles
    // are not kept, because no call is counted.
    options.corvaneAPI = [](db::Database& database, http::TransferRunner&) {
        return std::make_unique<RecordingIntegracao>(database);
    };
    options.ecoTrace = [](db::Database& database, http::TransferRunner&) {
        return std::make_unique<RecordingEcoTrace>(database);
    };
    for (Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(ui::languageIndex(language));
        screen.reset();
        dispatcher.setActive(language);
        showScreen();
        ASSERT_FALSE(screen->escalaFechada());
        // Answering No leaves the day open, so each language starts unclosed.
        dialogs->answer(ui::DialogButton::No);
        screen->SpeedButton4()->click();
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown().front().text,
                  ui::translated(language, FechamentoEscala::kConfirmaFechar).arg("15/12/2026"));
        EXPECT_EQ(dialogs->shown().front().caption, ui::translated(language, "Confirmação"));
        EXPECT_NE(dialogs->shown().front().caption, "Confirmação");
        // Clears the record so the next language counts from zero. It also keeps the destructor
        // from looking up these already worded texts as Portuguese.
        dialogs->clear();
    }
    dispatcher.setActive(Language::Portuguese);
}

}  // namespace
}  // namespace zentro::schedule::testing
