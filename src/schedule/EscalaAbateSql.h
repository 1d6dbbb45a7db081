#pragma once

#include <string>
#include <vector>

namespace zentro::schedule {

// The statement texts of the slaughter schedule, one place each, as the lines the
// queries hold. The screen, the lot detail and the report datasets take them from
// here so a change reaches every user of a statement at once.
using SqlLines = std::vector<std::string>;

namespace sql {

// The schedule row: one row per lot of a day, company and line (0 = all).
const SqlLines& mainTable();
// Statements of the schedule row's update object.
const SqlLines& mainTableInsert();
const SqlLines& mainTableModify();
const SqlLines& mainTableDelete();
// The stored lot as the schedule reads the columns its modify statement writes, by the
// old key: what a save compares before it overwrites another workstation's change.
const SqlLines& mainTableCheck();

const SqlLines& sequencia();
const SqlLines& parametros();
const SqlLines& parametroOrdemCompra();
const SqlLines& empresa();
const SqlLines& linha();
const SqlLines& validaQuantidade();
const SqlLines& carcacaPesagem();
const SqlLines& lotes();
const SqlLines& refazerSequencia();
const SqlLines& testaMetodo();
// Closing and reopening of a day's schedule, and the guard of reopening.
const SqlLines& fecharEscala();
const SqlLines& desfazFechamentoEscala();
const SqlLines& escalaIntegrada();
// How many lots the day's schedule of a company and line has, and how many are closed.
const SqlLines& situacaoEscala();
// The other lines of a date whose schedules are closed, by name.
const SqlLines& outrasLinhasFechadas();
const SqlLines& escalaAbateEcotrace();
const SqlLines& detalheNF();
const SqlLines& usuario();
const SqlLines& inac();

const SqlLines& ordemCompraMonitoramento();
const SqlLines& ordemCompraMonitoramentoInsert();
const SqlLines& ordemCompraMonitoramentoModify();
const SqlLines& ordemCompraMonitoramentoDelete();

}  // namespace sql
}  // namespace zentro::schedule
