#pragma once

#include <QDate>
#include <QHash>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Language.h"
#include "platform/ui/WindowMemory.h"
#include "schedule/C_AlteraEscalaAbate.h"
#include "schedule/ClientesFechamento.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/EscalaGridColumns.h"
#include "schedule/EscalaLayoutChoice.h"
#include "schedule/EscalaLogotipos.h"
#include "schedule/LoteDetalheTela.h"
#include "schedule/VerificacoesGravacaoLote.h"

class QAbstractButton;
class QTimer;

namespace zentro::http {
class TransferRunner;
}
namespace zentro::report {
class Report;
}

namespace zentro::schedule {

class TF_AlteraEscalaAbateDetalhe;

// The slaughter schedule screen: for the company, production line and date chosen, the
// day's lots in slaughter order, their totals and colours, moving a lot earlier or later,
// and the command states that follow from the user's rights, the export of the day, the
// weighing already started and the company's closing rule.
class TF_AlteraEscalaAbate : public TCF_AlteraEscalaAbate, public LoteDetalheTela {
    Q_OBJECT

  public:
    struct Options {
        // Today's local date, the date the screen opens on.
        std::function<QDate()> today = [] { return QDate::currentDate(); };
        // The outside services of closing and reopening, made when the screen is created
        // and released with it; their transfers run through the screen's progress
        // window. Without both the close button stays unavailable.
        std::function<std::unique_ptr<IntegracaoEscala>(db::Database&, http::TransferRunner&)>
            corvaneAPI;
        std::function<std::unique_ptr<EnvioEcoTrace>(db::Database&, http::TransferRunner&)>
            ecoTrace;
        // The INI file where the window keeps its size and column widths per user; empty
        // keeps nothing.
        QString settingsFile;
        // How outside calls run; by default through a progress window naming the service,
        // with Cancel.
        std::function<std::unique_ptr<http::TransferRunner>(QWidget* owner)> transferencias;
        // How long the date edit rests after a step (Up, Down, the wheel) before the day
        // it shows is searched.
        std::chrono::milliseconds pausaData{700};
    };

    // The size the window opens at the first time, within the screen's free area: room for
    // the toolbar and the grid's main columns on a 1366x768 screen.
    static constexpr QSize kTamanhoInicial{1300, 680};

    // The captions of SpeedButton4 for an open and a closed schedule (in Portuguese; shown
    // in the session's language). Which one shows follows escalaFechada().
    static const QString kFechar;
    static const QString kDesfazerFechar;
    // What an unavailable command says when pointed at.
    static const QString kComandoIndisponivel;

    // Runs the creation handler; its failures reach the caller.
    TF_AlteraEscalaAbate(const framework::FormServices& services, Options options,
                         QWidget* parent = nullptr);
    ~TF_AlteraEscalaAbate() override;

    EscalaAbateQueries& queries() noexcept { return queries_; }
    db::Query& q_empresa() noexcept { return queries_.q_empresa(); }
    db::Query& Q_Linha() noexcept { return queries_.Q_Linha(); }
    db::Query& Q_Parametros() noexcept { return queries_.Q_Parametros(); }
    db::Query& Q_Sequencia() noexcept { return queries_.Q_Sequencia(); }
    const EscalaGridLayout& gridLayout() const noexcept { return gridLayout_; }
    // The checks every lot row passes before it is stored.
    VerificacoesGravacaoLote& verificacoes() noexcept { return verificacoes_; }

    // The schedule chosen on the selection panel. A list without a row stands for a
    // choice no row matches.
    ScheduleSelection selecao();
    void setDataAbate(const QDate& date);

    // Reopens Q_Sequencia for the screen's company and line, on the lot detail's date
    // when one is given, else on the screen's date.
    void PegaSequencia(const std::optional<QDate>& dataDetalhe = std::nullopt);
    // Re-reads the schedule and makes the lot that was current current again.
    void Reposiciona_Registro();
    void AtivaBotoes();
    // The highest SEQUENCIA of the schedule in force, as last read (0 on an empty day).
    long long UltimaSequencia() const noexcept { return UltimaSequencia_; }
    int nSequencia() const noexcept { return nSequencia_; }
    void setNSequencia(int value) noexcept { nSequencia_ = value; }

    // What the lot detail window reads of the screen while it is open.
    db::DataSet& parametros() override;
    long long codigoEmpresa() override;
    long long linhaProducao() override;
    db::Value sequenciaDoDia(const db::DateTime& data) override;

    // Whether the screen's rules allow a command now; a command that is not available
    // in this version stays disabled on screen whatever its rules say.
    bool commandAllowed(const QAbstractButton* button) const;
    bool commandAvailable(const QAbstractButton* button) const;

    // New, alter (also the grid's double click) and delete of a lot, through a lot detail
    // window made for the command and released after it; the schedule is then searched
    // again and the lot that was current made current again, also when the command fails.
    void B_NovoClick(QObject* sender);
    // The lot detail window while a command runs, else null.
    TF_AlteraEscalaAbateDetalhe* F_AlteraEscalaAbateDetalhe() const noexcept;

    // The search: rate check, schedule, export state, weighing state, closing rule.
    void B_LocalizaClick() override;
    void SpeedButton3Click();
    void SpeedButton1Click();
    // Closes the schedule when it is open, reopens it when it is closed; then searches.
    void SpeedButton4Click();
    // Asks the monitoring service about every order's farms, then searches again.
    void btnSolicitarMonitoramentoClick();
    // Hands the schedule last searched to the export procedure.
    void b_ExportarClick();
    // The schedule the last search read: what the commands act on.
    const ScheduleSelection& selecaoPesquisada() const noexcept { return selecaoPesquisada_; }
    // Whether the current lot's schedule is closed, as last read (an empty day is open).
    bool escalaFechada() const noexcept { return escalaFechada_; }
    void DBLookupComboBox1CloseUp();
    void AdrockDateTimeEdit1Exit();
    // A date committed in the date edit (Enter, a calendar pick, a pause after a step):
    // searched when new.
    void dataConfirmada();
    // Before a command: the day the date edit shows becomes the day searched. A typed
    // date is taken, an impossible one refused in words (the command then stops); a day
    // not yet searched is searched now. Answers whether that search ran.
    bool pesquisaDiaMostrado();
    // What the screen last said of a finished command, in the session's language.
    QString situacao() const;

  protected:
    void FormCreate();
    void FormShow() override;
    // The show searches the chosen day at once; before that the query has no day to
    // read, and opening it would only run it and lay out the grid for nothing.
    void openMainTableOnShow() override {}
    void FormClose() override;
    void MainTableAfterOpen(db::DataSet& dataSet) override;
    void MainTableAfterPost(db::DataSet& dataSet) override;
    void MainTableAfterDelete(db::DataSet& dataSet) override;
    void MainTableAfterInsert(db::DataSet& dataSet);
    void MainTableAfterScroll(db::DataSet& dataSet);
    void MainTableBeforeDelete(db::DataSet& dataSet);
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The base's listing, then the print-type dialog and the chosen report's preview.
    void B_PrintClick() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

  public:
    // Where a chosen report goes; by default the preview window, owned by `owner`.
    using Previewer = std::function<void(report::Report& report, QWidget* owner)>;
    void setPreviewer(Previewer previewer) { previewer_ = std::move(previewer); }
    // Prints the kind chosen in the print-type dialog for the screen's schedule.
    void imprimeEscala(TipoRelatorioEscala tipo, QWidget* owner);

  private:
    void dateEditEvent(QEvent& event);
    void assumeDataDigitada();
    void devolveFoco(QWidget* focused);
    void informaSituacao(const QString& portuguese);
    void bindScreenCommands();
    void bindMainTableEvents();
    void markUnavailable();
    ui::Language idioma() const;
    // Sets a command's state as its rules want it; rights, a missing current lot and
    // availability may still keep it off.
    void setCommand(ui::SpeedButton* button, bool wanted);
    void refreshCommand(ui::SpeedButton* button);
    void takeBaseCommandStates();
    void setEditGroup(bool enabled, bool exceptExport);
    void RegraFechamento();
    bool fechamentoEscala();
    db::Value parametro(db::Query& query, const char* field);
    bool hasRows();

    std::string formaEscalaAbate(long long company);
    void carregaLinhas(std::optional<db::Value> manterLinha);
    void fillList(QComboBox* list, db::Query& query, const char* keyField);
    void choose(QComboBox* list, db::Query& query, const char* keyField, const db::Value& key);
    void chooseRow(QComboBox* list, db::Query& query, int index);
    long long chosenKey(db::Query& query, const char* keyField);

    void verificaQuantidadeAbate(const ScheduleSelection& selection);
    void abreEscala(const ScheduleSelection& selection);
    void estadoExportacao(const ScheduleSelection& selection);
    void estadoPesagem(const ScheduleSelection& selection);
    void lerUltimaSequencia();
    void decideColunasEComandos();
    void moveLote(ui::SpeedButton* button, const char* routine);
    void requireLotAsShown(const db::Value& lote, const db::Value& sequencia);
    void releAposFalha() noexcept;
    void showCurrentRow();
    void leEstadoFechamento(db::DataSet& dataSet);
    void abreDetalhe(QObject* sender);
    void executaDetalhe(TF_AlteraEscalaAbateDetalhe& window, QObject* sender);
    void releEscalaNoLote();
    void requireLotWithoutPens();
    void aplicaLayoutGrade();
    void abreTamanhoLembrado();
    void guardaTamanhoEColunas();

    Options options_;
    ui::WindowMemory memoria_;
    bool aplicandoLayout_ = false;
    EscalaAbateQueries queries_;
    VerificacoesGravacaoLote verificacoes_;
    EscalaGridLayout gridLayout_;
    Previewer previewer_;
    // The notices' logos, each company's read once for the life of the screen.
    LogotiposEscala logotipos_;
    QHash<const QAbstractButton*, bool> wanted_;
    QPointer<TF_AlteraEscalaAbateDetalhe> F_AlteraEscalaAbateDetalhe_;
    long long UltimaSequencia_ = 0;
    // The date of the last search, and whether one ran since the date edit took the focus.
    QDate dataPesquisada_;
    bool searchedSinceDateFocused_ = false;
    bool searching_ = false;
    QTimer* pausaData_ = nullptr;
    int nSequencia_ = 0;
    std::unique_ptr<http::TransferRunner> transferencias_;
    std::unique_ptr<IntegracaoEscala> corvaneAPI_;
    std::unique_ptr<EnvioEcoTrace> ecoTrace_;
    bool escalaFechada_ = false;
    ScheduleSelection selecaoPesquisada_;
};

}  // namespace zentro::schedule
