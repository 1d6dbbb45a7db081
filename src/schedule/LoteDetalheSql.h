#pragma once

#include <string>

#include "schedule/EscalaAbateSql.h"

namespace zentro::schedule::loteDetalheSql {

// The statements of the lot detail window, as the window sends them.

// Free pens of a purchase order of the company.
const SqlLines& curralDisponivel();
// Pens allocated to a lot.
const SqlLines& curralAlocado();
// Head counts of a lot by sex.
const SqlLines& total();
// The purchase order has a closed, not cancelled settlement with lot rows.
const SqlLines& consultaAcerto();
// The lot number the suite's package proposes.
const SqlLines& numeroLote();
// Binds a pen to a lot, and frees it.
const SqlLines& alocaCurral();
const SqlLines& liberaCurral();
// The lot a pen is in now (null when free), and whether a lot still exists: a pen move
// checks both before it writes.
const SqlLines& loteDoCurral();
const SqlLines& loteExiste();
// Recalculates the lot's prices; the block commits its own work.
const SqlLines& atualizaPreco();
// Carcass weighing has begun for a lot.
const SqlLines& carcacaPesagem();
// The purchase order's destination and data.
const SqlLines& destinoOrdem();
// A destination by its code.
const SqlLines& destino();
// The distinct pen observations of a purchase order.
const SqlLines& observacoesCurrais();
// The lot is released for invoicing.
const SqlLines& loteLiberadoFaturamento();

// The text of the purchase-order search, with the company and line written in as
// numbers (never typed text). Only orders that still have a free pen of their own.
std::string pesquisaOrdemCompra(long long company, long long line);
// The text of the destination search.
std::string pesquisaDestino();

}  // namespace zentro::schedule::loteDetalheSql
