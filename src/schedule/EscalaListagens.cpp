/*
 * Builds the description of each schedule listing that the report builder prints. `recebimento`
 * and `previsao` each make two variants: without farm detail (plain) and with farm detail
 * (`procedencia`). Layouts C and D are not built from scratch: `listagemDo` takes one of these
 * base listings and passes it to the transforms declared in EscalaListagensLayoutsCD.h, which look
 * up columns by field name. Layout F comes from its own builder. A report value with no listing
 * yields `std::nullopt`.
 */
#include "schedule/EscalaListagens.h"

#include "schedule/EscalaListagemLayoutF.h"
#include "schedule/EscalaListagensLayoutsCD.h"

namespace zentro::schedule {

namespace {

// Portrait sizes in mm, as `ListagemEscala::papel` expects; the builder turns them to landscape,
// so 304.8 and 317.5 become the page widths.
const QSizeF kPapelRecebimento{210, 304.8};
const QSizeF kPapelPrevisao{210, 317.5};
// Display pattern for the per-arroba price beside each category count: thousands grouped, two
// decimals.
const char* const kArroba = "#,##0.00";

// Pairs of {column field, total field}: each total prints under the count part of its column in
// the summary. A pair whose column field is not among the listing's columns is skipped when
// printing. The layout D transform, however, needs QUANTIDADE_OVINOS and QUANTIDADE_VITELO here.
std::vector<std::pair<const char*, const char*>> totaisRecebimento() {
    return {{"QUANTIDADE_PREVISTA", "QUANTIDADE_PREVISTA_TOTAL"},
            {"QUANTIDADE_ABATIDA", "QUANTIDADE_ABATIDA_TOTAL"},
            {"QUANTIDADE_BOI", "QUANTIDADE_BOI_TOTAL"},
            {"QUANTIDADE_VACA", "QUANTIDADE_VACA_TOTAL"},
            {"QUANTIDADE_TOURO", "QUANTIDADE_TOURO_TOTAL"},
            {"QUANTIDADE_OVINOS", "QUANTIDADE_OVINOS_TOTAL"},
            {"QUANTIDADE_VITELO", "QUANTIDADE_VITELO_TOTAL"}};
}

std::vector<RotuloTotal> rotulosRecebimento() {
    return {{"TOTAL BOVINO PREV:", "QUANTIDADE_TOTAL", 0},
            {"TOTAL BOVINO ABA:", "QUANTIDADE_BOVINO_ABA_TOTAL", 0},
            {"TOTAL OVINOS PREV:", "QUANTIDADE_OVINOS_TOTAL", 1},
            {"TOTAL OVINOS ABA:", "QUANTIDADE_OVINO_ABA_TOTAL", 1}};
}

// With `procedencia`, the shared columns narrow, three farm columns replace the observation
// column, and the footer drops its "Pag.:" prefix. Before gaps, the widths add up to 269 mm
// without procedencia and 268 mm with it.
ListagemEscala recebimento(bool procedencia) {
    ListagemEscala l;
    l.titulo = QStringLiteral("Escala de Abate - Recebidas");
    l.papel = kPapelRecebimento;
    l.colunas = {{procedencia ? "Seq." : "Seq", "SEQUENCIA", 9, true},
                 {"Lote", "NUMERO_LOTE", 11, true},
                 {"Curral", "CURRAL", procedencia ? 20.0 : 26.0},
                 // The bold "Qtde Prev" and "Qtde Aba" need 16 mm; "Qt Prev" fits in 13.
                 {procedencia ? "Qt Prev" : "Qtde Prev", "QUANTIDADE_PREVISTA",
                  procedencia ? 13.0 : 16.0, true},
                 {procedencia ? "Qt Aba" : "Qtde Aba", "QUANTIDADE_ABATIDA",
                  procedencia ? 13.0 : 16.0, true},
                 {"Bois", "QUANTIDADE_BOI", 11, true},
                 {"Vacas", "QUANTIDADE_VACA", 11, true},
                 {"Touros", "QUANTIDADE_TOURO", 11, true},
                 {"Ovinos", "QUANTIDADE_OVINOS", 11, true},
                 {"Vitelos F", "QUANTIDADE_VITELO", 13, true},
                 {"Pecuarista", "PECUARISTA", procedencia ? 40.0 : 58.0}};
    if (procedencia) {
        l.colunas.push_back({"Procedência", "PROCEDENCIA", 40});
        l.colunas.push_back({"Propriedade Rural", "PROPRIEDADE_RURAL", 40});
        l.colunas.push_back({"Rastreado", "LOTE_RASTREAO", 13});
    } else {
        l.colunas.push_back({"Obs. Recebimento", "OBSERVACAO_RECEBIMENTO", 64});
    }
    // OC is appended after the branch, so it is the last column in both variants.
    l.colunas.push_back({"OC", "ID_ORDEM_COMPRA_GADO", 12, true});
    l.totaisSob = totaisRecebimento();
    l.rotulos = rotulosRecebimento();
    l.rotuloPagina = !procedencia;
    return l;
}

// The forecast reads its header date from the dataset and has no summary captions, only totals
// under columns. Each category column shares its 24 mm between the head count and its price: the
// count gets 9.6 mm and the price 14.4 mm.
ListagemEscala previsao(bool procedencia) {
    ListagemEscala l;
    l.titulo = QStringLiteral("Escala de Abate - Previsão");
    l.papel = kPapelPrevisao;
    l.dataDoDataset = true;
    l.rotuloSistema = procedencia ? QStringLiteral("Zentro - Sistemas Corporativos - RB")
                                  : QStringLiteral("Zentro - Sistemas Corporativos");
    l.legendaCategorias = QStringLiteral("Quantidade Cabeça / Valor @");
    // The category caption spans from the column of this field to the column of `ultimaCategoria`.
    // If either field names no column, the caption is left out.
    l.primeiraCategoria = "QUANTIDADE_BOI";
    l.ultimaCategoria = "QUANTIDADE_OVINO";
    l.colunas = {{"Seq", "SEQUENCIA", 14},
                 {"Lote", "NUMERO_LOTE", 16},
                 {"Curral", "CURRAL", 24},
                 {procedencia ? "Qt Prev" : "Qtde", "QUANTIDADE_PREVISTA", 11, true},
                 {"Bois", "QUANTIDADE_BOI", 24, true, "", "VALOR_ARROBA_BOI", kArroba},
                 {"Vacas", "QUANTIDADE_VACA", 24, true, "", "VALOR_ARROBA_VACA", kArroba},
                 {"Touros", "QUANTIDADE_TOURO", 24, true, "", "VALOR_ARROBA_TOURO", kArroba},
                 {"Ovinos", "QUANTIDADE_OVINO", 24, true, "", "VALOR_ARROBA_OVINO", kArroba},
                 {"Pecuarista", "PECUARISTA", procedencia ? 36.0 : 56.0}};
    if (procedencia) {
        l.colunas.push_back({"Procedência", "PROCEDENCIA", 32});
        l.colunas.push_back({"Propriedade Rural", "PROPRIEDADE_RURAL", 32});
        l.colunas.push_back({"Rastreado", "LOTE_RASTREADO", 13});
    } else {
        l.colunas.push_back({"Obs. Recebimento", "OBSERVACAO_RECEBIMENTO", 70});
    }
    l.colunas.push_back({"OC", "ID_ORDEM_COMPRA_GADO", 12, true});
    // Only these columns get a day total. The layouts C and D transforms rewrite this list.
    l.totaisSob = {{"QUANTIDADE_PREVISTA", "QUANTIDADE_PREVISTA_TOTAL"},
                   {"QUANTIDADE_BOI", "QUANTIDADE_BOI_TOTAL"},
                   {"QUANTIDADE_VACA", "QUANTIDADE_VACA_TOTAL"},
                   {"QUANTIDADE_TOURO", "QUANTIDADE_TOURO_TOTAL"},
                   {"QUANTIDADE_OVINO", "QUANTIDADE_OVINO_TOTAL"}};
    return l;
}

}  // namespace

// The derived layouts start from a specific base: PrevC from the farm-detail forecast, Prev_D from
// the plain forecast, and D from the plain received-cattle listing. Their transforms throw
// `std::logic_error` if a field they edit is missing from that base.
std::optional<ListagemEscala> listagemDo(RelatorioEscala relatorio) {
    switch (relatorio) {
        case RelatorioEscala::ppRelatorioEscalaAbate:
            return recebimento(false);
        case RelatorioEscala::ppReport1:
            return recebimento(true);
        case RelatorioEscala::ppRelEscalaAbate_Prev:
            return previsao(false);
        case RelatorioEscala::ppReport2:
            return previsao(true);
        case RelatorioEscala::ppRelEscalaAbate_PrevC:
            return previsaoPorSexo(previsao(true));
        case RelatorioEscala::ppRelEscalaAbate_Prev_D:
            return previsaoBubalinos(previsao(false));
        case RelatorioEscala::ppRelatorioEscalaAbate_D:
            return recebimentoBubalinos(recebimento(false));
        case RelatorioEscala::ppRelatorioLayout_F:
            return listagemLayoutF();
        // Any other report value is not a built listing, so callers must handle the empty result.
        default:
            return std::nullopt;
    }
}

}  // namespace zentro::schedule
