/*
 * Test doubles for the closing that record what it hands them and whether the watched database had
 * a transaction open at that moment, so tests can check which calls happen inside the closing's
 * transaction and in what order. Each double keeps a reference to its Database, which must outlive
 * it. Tests set the callbacks, flags and `answer` before the run and read the public vectors and
 * counters after it. `integra` returns the `integrates` flag, which is false unless a test sets
 * it. The dialogs double notes one transaction flag for each box, then lets the scripted answers
 * decide the result.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "schedule/ClientesFechamento.h"

namespace zentro::schedule::testing {

// Stands for the maker's API: records each call, and whether it came inside the
// closing's transaction; `failure` (when set) is raised by the call.
class RecordingIntegracao : public IntegracaoEscala {
  public:
    explicit RecordingIntegracao(db::Database& database) : database_(database) {}

    bool integra(const EnvioEscala&) override { return integrates; }
    // The check is counted before `registryFailure` runs, so a check that raises still shows in
    // `registryChecks`.
    void verificaCadastro(const EnvioEscala&) override {
        ++registryChecks;
        if (registryFailure) {
            registryFailure();
        }
    }
    // The three vectors grow together, one entry per call in call order, and are filled before
    // `failure` runs. Index i of each vector therefore describes the same call, and a call that
    // raises is still recorded.
    void integrarEscalaAbate(const EnvioEscala& envio, Operacao operacao) override {
        calls.emplace_back(envio.data, operacao);
        sends.push_back(envio);
        inTransaction.push_back(database_.inTransaction());
        if (failure) {
            failure();
        }
    }

    std::vector<std::pair<db::DateTime, Operacao>> calls;
    std::vector<EnvioEscala> sends;
    // Holds database_.inTransaction() as it was when each call arrived.
    std::vector<bool> inTransaction;
    std::function<void()> failure;
    std::function<void()> registryFailure;
    int registryChecks = 0;
    bool integrates = false;

  private:
    // Only inTransaction() is read through it; being a reference, it ties the double's lifetime to
    // the Database.
    db::Database& database_;
};

// Stands for the traceability send: records what it was given and answers `answer`.
class RecordingEcoTrace : public EnvioEcoTrace {
  public:
    explicit RecordingEcoTrace(db::Database& database) : database_(database) {}

    void verificaCadastro(long long) override {
        ++registryChecks;
        if (registryFailure) {
            registryFailure();
        }
    }
    // Only the last call is kept: `calls` counts calls and every other field is overwritten each
    // time. `lots` is the schedule query's record count and `invoicesOpen` whether the invoice
    // query was active. The deadline pointer is stored as given, so it points at the caller's
    // object and must not be read after that object is gone.
    bool EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                   db::Query& escala, db::Query& notas,
                                   const http::Deadline* prazo) override {
        ++calls;
        deadline = prazo;
        this->empresa = empresa;
        this->identificador = identificador;
        lots = escala.recordCount();
        invoicesOpen = notas.active();
        inTransaction = database_.inTransaction();
        return answer;
    }

    int calls = 0;
    long long empresa = 0;
    std::string identificador;
    int lots = 0;
    bool invoicesOpen = false;
    bool inTransaction = false;
    bool answer = true;
    const http::Deadline* deadline = nullptr;
    std::function<void()> registryFailure;
    int registryChecks = 0;

  private:
    db::Database& database_;
};

// Scripted dialogs that also note whether a transaction was open when each box showed.
class WatchingDialogs : public ui::testing::ScriptedDialogs {
  public:
    explicit WatchingDialogs(db::Database& database)
        : ScriptedDialogs(nullptr), database_(database) {}

    std::vector<bool> shownInTransaction;

  protected:
    // The flag is taken before delegating, so it reflects the moment the box appears, whatever
    // answer is scripted.
    ui::DialogButton present(const ui::DialogRequest& request) override {
        shownInTransaction.push_back(database_.inTransaction());
        return ScriptedDialogs::present(request);
    }

  private:
    db::Database& database_;
};

}  // namespace zentro::schedule::testing
