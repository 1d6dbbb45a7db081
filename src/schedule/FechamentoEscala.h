#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QString>

#include "platform/http/Deadline.h"
#include "schedule/ClientesFechamento.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/EscalaAbateSql.h"

namespace zentro::ui {
class DialogService;
}

namespace zentro::schedule {

// Closing and reopening one day's schedule (company, line, date): the screen's close
// button and the command line run this same class. Questions, warnings and messages go
// through the dialog service given; a refusal after its message ends the command with the
// silent abort; every other failure is raised with the transaction rolled back. Only the
// database is changed here: the caller re-reads its views afterwards.
//
// The command checks the day's state itself before any question: a day without lots, a
// closed day (closing) or an open one (reopening) is refused, nothing sent or written. The
// registry rows of every service the command will call are checked before the first send,
// and all its sends together get a bounded time.
class FechamentoEscala {
  public:
    enum class Desfecho {
        Feito,          // closed or reopened, committed
        NaoConfirmado,  // the planner answered No: nothing was done
    };

    static const QString kConfirmaFechar;        // %1: the date
    static const QString kConfirmaDesfazer;      // %1: the date
    static const QString kCarcacasPesadas;       // closing without renumbering
    static const QString kLotesForaDeSequencia;  // lots of one number not consecutive
    static const QString kEscalaIntegrada;       // reopening refused
    static const QString kFalhaEcoTrace;
    static const QString kTituloEcoTrace;
    static const QString kSemLotes;            // %1: the date
    static const QString kJaFechada;           // %1: the date
    static const QString kNaoFechada;          // %1: the date
    static const QString kRetiradaDoDia;       // %1: the date
    static const QString kLinhasFechadas;      // %1: the lines' names
    static const QString kRenumeracaoGravada;  // busy after the renumbering was committed

    struct Opcoes {
        // The time all the sends of one closing or reopening may take together; unset:
        // the module's setting.
        std::optional<std::chrono::milliseconds> limiteEnvios;
        http::Deadline::Clock relogio;  // tests fix it
    };

    // Throws std::invalid_argument when a client is missing.
    FechamentoEscala(db::Database& database, ui::DialogService& dialogs,
                     ClientesFechamento clientes, ScheduleSelection selecao, Opcoes opcoes = {});
    FechamentoEscala(const FechamentoEscala&) = delete;
    FechamentoEscala& operator=(const FechamentoEscala&) = delete;

    Desfecho Fechar();
    Desfecho DesfazerFechamento();

    // Refuses (error message, then the silent abort) a schedule any of whose lots came
    // from the integration API.
    void VerificaEscalaIntegrada();
    // Sends the schedule to the traceability service; false when it could not be sent.
    bool IntegraEcoTrace(const http::Deadline* prazo = nullptr);

  private:
    enum class Comando { Fechar, Desfazer };

    QString dataTexto() const;
    EnvioEscala envio(const http::Deadline* prazo = nullptr) const;
    http::Deadline novoPrazo() const;
    // The refusal of the command for the day's state as stored now; none when it may run.
    std::optional<QString> recusaPelaSituacao(Comando comando);
    void recusaSeNaoCabe(Comando comando);
    bool ecoTraceCadastrado();
    QString perguntaDesfazer();
    bool carcacasPesadas();
    void verificaNumerosDeLote();
    void fechaEmTransacao();
    void reabreEmTransacao();
    void executaBloco(const SqlLines& block, bool comPrevisao);
    // Opens a statement of the day with its date, company and line.
    void abreDoDia(db::Query& query, const SqlLines& text) const;
    // Runs `trabalho` in one transaction, with the deadline of its sends, when the day's
    // state read again under the write lock still allows the command; commits when it
    // answers true. A refusal is told after the rollback.
    bool emTransacao(Comando comando, const std::function<bool(const http::Deadline&)>& trabalho);

    db::Database& database_;
    ui::DialogService& dialogs_;
    ClientesFechamento clientes_;
    ScheduleSelection selecao_;
    Opcoes opcoes_;
    EscalaAbateQueries queries_;
};

}  // namespace zentro::schedule
