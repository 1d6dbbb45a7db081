#pragma once

#include <functional>
#include <optional>

#include "schedule/EscalaAbateQueries.h"

namespace zentro::db {
class DataSet;
class Database;
}  // namespace zentro::db
namespace zentro::ui {
class DialogService;
}

namespace zentro::schedule {

// The edits of the lot detail window that a refused lot sends the planner back to. The
// lot detail window supplies them; each focuses its edit only when it can take the focus.
class LotDetailFocus {
  public:
    virtual ~LotDetailFocus() = default;
    // The destination code edit.
    virtual void focusDestino() = 0;
    // The lot number edit.
    virtual void focusNumeroLote() = 0;
};

// The checks that run before a lot row of the schedule is stored, in this order: the
// purchase order is set and belongs to the screen's company and line; the destination
// code exists; a company that exports to the European Union gives every lot a
// destination; a reserved lot number is one of the producer's; a new lot takes the next
// sequence of its day at this moment; the destination's signature rule. A refusal shows
// its message and ends the save with the silent abort, so that nothing is written and the
// row stays editable.
//
// The checks write nothing and run before the save's transaction, so that a planner
// reading one of their messages holds up no other workstation. What depends on the other
// workstations' writes, or writes itself, runs inside the save's transaction:
// GravaSequencia before the lot is applied (the sequence of a new lot, or of a lot moved
// to another day), GravaNumeroLoteManual after it (a hand-entered lot number goes to
// every lot of the order).
class VerificacoesGravacaoLote {
  public:
    using SelectionSource = std::function<ScheduleSelection()>;
    using SequenceListener = std::function<void(long long ultimaSequencia)>;

    // `screenSelection` answers the screen's company, line and date when asked. Every
    // argument must outlive the checks.
    VerificacoesGravacaoLote(db::Database& database, EscalaAbateQueries& queries,
                             ui::DialogService& dialogs, SelectionSource screenSelection);

    // The lot detail window's edits; null while no detail window is open.
    void setDetailFocus(LotDetailFocus* focus) noexcept { focus_ = focus; }
    // Hears the day's highest sequence read for a new lot.
    void setOnUltimaSequencia(SequenceListener listener) {
        onUltimaSequencia_ = std::move(listener);
    }

    // The before-post event of the schedule's main query.
    void MainTableBeforePost(db::DataSet& row);
    // Inside the save's transaction, before the lot row is applied: a new lot takes its
    // day's next sequence again; a lot moved to another day stores that day's next one.
    void GravaSequencia(db::DataSet& row, bool inserted);
    // Inside the save's transaction, after the lot row was applied: gives every lot of the
    // order the hand-entered number the last accepted lot carries. Runs once per accepted
    // lot; nothing to do for automatic numbers.
    void GravaNumeroLoteManual();

  private:
    void requireOrder(db::DataSet& row);
    void requireOrderOfScreen(db::DataSet& row, const ScheduleSelection& screen);
    void keepManualLotNumber(db::DataSet& row);
    void completeDestination(db::DataSet& row);
    void requireDestinationForEuropeanUnion(db::DataSet& row);
    void requireProducerLotNumber(db::DataSet& row);
    void takeSequenceOfDay(db::DataSet& row, ScheduleSelection screen);
    void storeSequenceOfNewDay(db::DataSet& row, ScheduleSelection screen);

    db::Query& parametros(const ScheduleSelection& screen);
    bool manualLotNumbers();

    db::Database& database_;
    EscalaAbateQueries& queries_;
    ui::DialogService& dialogs_;
    SelectionSource screenSelection_;
    LotDetailFocus* focus_ = nullptr;
    SequenceListener onUltimaSequencia_;
    struct NumeroLoteManual {
        db::Value numero;
        db::Value ordem;
    };
    std::optional<NumeroLoteManual> numeroLoteManual_;
};

// Refuses a destination that requires signed reception documents when the order's
// receptions have none accepted; only for a new lot or a changed destination. Shows its
// own warning and answers false to refuse.
bool ValidaProcedenciaAssinatura(db::Database& database, ui::DialogService& dialogs,
                                 db::DataSet& dataset);

}  // namespace zentro::schedule
