#pragma once

#include <QString>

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

    // Throws std::invalid_argument when a client is missing.
    FechamentoEscala(db::Database& database, ui::DialogService& dialogs,
                     ClientesFechamento clientes, ScheduleSelection selecao);
    FechamentoEscala(const FechamentoEscala&) = delete;
    FechamentoEscala& operator=(const FechamentoEscala&) = delete;

    Desfecho Fechar();
    Desfecho DesfazerFechamento();

    // Refuses (error message, then the silent abort) a schedule any of whose lots came
    // from the integration API.
    void VerificaEscalaIntegrada();
    // Sends the schedule to the traceability service; false when it could not be sent.
    bool IntegraEcoTrace();

  private:
    QString dataTexto() const;
    bool carcacasPesadas();
    void verificaNumerosDeLote();
    void fechaEmTransacao();
    void reabreEmTransacao();
    void executaBloco(const SqlLines& block, bool comPrevisao);

    db::Database& database_;
    ui::DialogService& dialogs_;
    ClientesFechamento clientes_;
    ScheduleSelection selecao_;
    EscalaAbateQueries queries_;
};

}  // namespace zentro::schedule
