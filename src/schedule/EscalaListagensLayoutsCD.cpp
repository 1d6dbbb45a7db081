/*
 * Derives the layout C and D listings by editing a base listing. Columns, totals and captions are
 * found by field name through `item`, which throws when the field is missing. `substitui` swaps an
 * item for new ones at the same position, so column order is kept. `daOrdem` marks every column
 * that has a day total so that it prints once per purchase order.
 */
#include "schedule/EscalaListagensLayoutsCD.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zentro::schedule {

namespace {

const char* const kArroba = "#,##0.00";

// Each kind of item is matched by a different key: a column by its `campo`, a total pair by its
// column field (`first`), and a caption by its total field.
const char* campoDe(const ColunaListagem& coluna) {
    return coluna.campo;
}
const char* campoDe(const std::pair<const char*, const char*>& total) {
    return total.first;
}
const char* campoDe(const RotuloTotal& rotulo) {
    return rotulo.campo;
}

// Linear search with `strcmp`; the first match wins. A missing field throws `std::logic_error`
// naming the field.
template <typename Item>
Item& item(std::vector<Item>& itens, const char* campo) {
    const auto it = std::find_if(itens.begin(), itens.end(), [campo](const Item& i) {
        return std::strcmp(campoDe(i), campo) == 0;
    });
    if (it == itens.end()) {
        throw std::logic_error(std::string("listing has no ") + campo);
    }
    return *it;
}

// Puts `novos` where the item of `campo` was (nothing: removes it).
template <typename Item>
void substitui(std::vector<Item>& itens, const char* campo, std::vector<Item> novos) {
    // Turns the found reference into an iterator by its offset from `data()`. `erase` returns the
    // position of the next item, and `insert` puts `novos` there. For example, swapping Ovinos out
    // of [..., Ovinos, Pecuarista] leaves the new column just before Pecuarista.
    const auto at = itens.begin() + (&item(itens, campo) - itens.data());
    itens.insert(itens.erase(at), novos.begin(), novos.end());
}

ColunaListagem& coluna(ListagemEscala& listagem, const char* campo) {
    return item(listagem.colunas, campo);
}

// One row per lot, and the order's forecast on each: the columns that have a day total
// print it on the order's first lot only, so they add up to that total.
void daOrdem(ListagemEscala& listagem) {
    // Every column field in `totaisSob` must name a column, otherwise `coluna` throws. Call this
    // after `totaisSob` is final.
    for (const auto& [campo, total] : listagem.totaisSob) {
        coluna(listagem, campo).daOrdem = true;
    }
}

}  // namespace

// Every column is replaced, and OC moves to third place. Because `totaisSob` is set before
// `daOrdem`, exactly Qt Prev, Machos and Femeas print once per order.
ListagemEscala previsaoPorSexo(ListagemEscala l) {
    // The farm-detail forecast's paper, title and footer stay.
    l.legendaCategorias = QStringLiteral("Quantidade Cabeça / Valor");
    l.primeiraCategoria = "QUANTIDADE_MACHO";
    l.ultimaCategoria = "QUANTIDADE_FEMEA";
    l.colunas = {{"Seq", "SEQUENCIA", 10, true},
                 {"Lote", "NUMERO_LOTE", 12, true},
                 {"OC", "ID_ORDEM_COMPRA_GADO", 14, true},
                 {"Pecuarista", "PECUARISTA", 62},
                 {"Procedência", "PROCEDENCIA", 55},
                 {"Propriedade Rural", "PROPRIEDADE_RURAL", 55},
                 {"Qt Prev", "QUANTIDADE_PREVISTA", 14, true},
                 {"Machos", "QUANTIDADE_MACHO", 30, true, "", "VALOR_ARROBA_MACHO", kArroba},
                 {"Femeas", "QUANTIDADE_FEMEA", 30, true, "", "VALOR_ARROBA_FEMEA", kArroba}};
    l.totaisSob = {{"QUANTIDADE_PREVISTA", "QUANTIDADE_PREVISTA_TOTAL"},
                   {"QUANTIDADE_MACHO", "QUANTIDADE_MACHO_TOTAL"},
                   {"QUANTIDADE_FEMEA", "QUANTIDADE_FEMEA_TOTAL"}};
    daOrdem(l);
    return l;
}

ListagemEscala previsaoBubalinos(ListagemEscala l) {
    // One row per lot: its sequence and number are plain numbers, not the order's lists.
    coluna(l, "SEQUENCIA").numero = true;
    coluna(l, "NUMERO_LOTE").numero = true;
    // A wider heading than the 11 mm "Qt Prev" column of the base.
    coluna(l, "QUANTIDADE_PREVISTA").titulo = "Qtde Prev";
    coluna(l, "QUANTIDADE_PREVISTA").largura = 16;
    // Bubalinos takes Ovinos' place. `ultimaCategoria` must follow, otherwise `find` returns null
    // and `addHeader` drops the category caption.
    substitui(
        l.colunas, "QUANTIDADE_OVINO",
        {{"Bubalinos", "QUANTIDADE_BUBALINO", 24, true, "", "VALOR_ARROBA_BUBALINO", kArroba}});
    l.ultimaCategoria = "QUANTIDADE_BUBALINO";
    substitui(l.totaisSob, "QUANTIDADE_OVINO",
              {{"QUANTIDADE_BUBALINO", "QUANTIDADE_BUBALINO_TOTAL"}});
    // Marks QUANTIDADE_PREVISTA, BOI, VACA, TOURO and BUBALINO to print on each order's first lot
    // only.
    daOrdem(l);
    return l;
}

// Ovinos' 11 mm becomes two 13 mm columns and the 13 mm Vitelos column goes away, so the base's
// 269 mm grows to 271 mm before gaps.
ListagemEscala recebimentoBubalinos(ListagemEscala l) {
    l.legendaCategorias = QStringLiteral("BUBALINOS");
    l.primeiraCategoria = "QUANTIDADE_BUFALOS";
    l.ultimaCategoria = "QUANTIDADE_BUFALAS";
    substitui(
        l.colunas, "QUANTIDADE_OVINOS",
        {{"Machos", "QUANTIDADE_BUFALOS", 13, true}, {"Femeas", "QUANTIDADE_BUFALAS", 13, true}});
    // An empty replacement removes the column.
    substitui(l.colunas, "QUANTIDADE_VITELO", {});
    substitui(l.totaisSob, "QUANTIDADE_OVINOS",
              {{"QUANTIDADE_BUFALOS", "QUANTIDADE_BUFALOS_TOTAL"},
               {"QUANTIDADE_BUFALAS", "QUANTIDADE_BUFALAS_TOTAL"}});
    substitui(l.totaisSob, "QUANTIDADE_VITELO", {});
    substitui(l.rotulos, "QUANTIDADE_OVINOS_TOTAL",
              {{"TOTAL BUBALINOS PREV:", "QUANTIDADE_BUBALINOS_TOTAL", 1}});
    substitui(l.rotulos, "QUANTIDADE_OVINO_ABA_TOTAL",
              {{"TOTAL BUBALINOS ABA:", "QUANTIDADE_BUBALINOS_ABA_TOTAL", 1}});
    return l;
}

}  // namespace zentro::schedule
