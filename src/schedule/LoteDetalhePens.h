#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/SaveConflicts.h"
#include "platform/db/Query.h"

namespace zentro::db {
class Database;
}
namespace zentro::ui {
class DialogService;
}

namespace zentro::schedule {

// What the lot detail window lends the pen commands: the lot row (the schedule's main
// query, edited in place), the company's parameter row and the screen's company.
struct LoteDetalheContexto {
    db::Query& lote;
    db::DataSet& parametros;
    std::function<long long()> empresa;
};

// The pens of one lot: the free pens of its purchase order and the pens allocated to it,
// with their head totals, and the commands that move a pen into and out of the lot. A pen
// move and the lot's price recalculation are written together or not at all; they stay
// written whatever happens to the lot row afterwards. A refusal shows its message and
// ends the command with the silent abort, having written no pen.
class LoteDetalhePens {
  public:
    // Saves the lot row (the detail base's save) and puts it back in edit.
    using Grava = std::function<void()>;
    // Hears that the lot's purchase order is now fixed (a pen was accepted).
    using OrdemFixada = std::function<void()>;
    // Hears the lists' state after every refresh: whether each has rows.
    using ListasAtualizadas = std::function<void(bool disponiveis, bool alocados)>;

    // Every argument must outlive the pens.
    LoteDetalhePens(db::Database& database, ui::DialogService& dialogs,
                    LoteDetalheContexto contexto, Grava grava);

    void setOnOrdemFixada(OrdemFixada listener) { onOrdemFixada_ = std::move(listener); }
    void setOnListasAtualizadas(ListasAtualizadas listener) {
        onListasAtualizadas_ = std::move(listener);
    }

    db::Query& Q_CurralDisponivel() noexcept { return disponivel_; }
    db::Query& Q_CurralAlocado() noexcept { return alocado_; }
    db::Query& Q_Total() noexcept { return total_; }

    // Reopens both lists and the totals for the current lot row.
    void AtivaQuery();
    bool temDisponiveis() const noexcept { return disponivel_.active() && !disponivel_.isEmpty(); }
    bool temAlocados() const noexcept { return alocado_.active() && !alocado_.isEmpty(); }

    // Allocates the selected free pen to the lot (the pen button "add").
    void SpeedButton1Click();
    // Frees the selected allocated pen (the pen button "remove").
    void SpeedButton3Click();

    // True, after its warning, when the lot is already released for invoicing.
    bool LoteLiberadoFaturamento(const db::Value& lote);
    // The lot number the suite proposes for the lot with the given pen.
    db::Value NumeroLote(db::DataSet& curral);
    // Recalculates the lot's prices; the suite's block commits by itself.
    void AtualizaPreco();
    // The distinct pen observations of a purchase order, joined with ", ".
    std::string ObservacoesCurrais(const db::Value& ordem);
    // Fills an empty observation of a row in edit or insert from its order's pens.
    void PreencheObservacoes();

  private:
    void requireNotReleased();
    void requireReceptionClosed();
    void requireSameOrigin(const db::Value& numero);
    void requireDestination();
    void acceptNumber(const db::Value& numero);
    // The lists refreshed after a failed move, without a second message.
    void releAposFalha() noexcept;
    void movePen(const std::vector<std::string>& statement, db::DataSet& list,
                 const db::Bindings& values, const framework::ConflictTexts& conflicts);
    void requirePenAsListed(db::DataSet& list);
    void takeSituation();
    void editLot();
    void saveIfEditing();
    bool misturaRastreado();

    db::Database& database_;
    ui::DialogService& dialogs_;
    LoteDetalheContexto contexto_;
    Grava grava_;
    OrdemFixada onOrdemFixada_;
    ListasAtualizadas onListasAtualizadas_;
    db::Query disponivel_;
    db::Query alocado_;
    db::Query total_;
};

}  // namespace zentro::schedule
