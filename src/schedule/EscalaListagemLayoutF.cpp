/*
 * Builds the received-cattle listing of layout F: title, paper, date labels, thirteen columns over
 * the layout F query whose widths add up to 276, the day totals under five count columns, and four
 * labelled totals.
 */
#include "schedule/EscalaListagemLayoutF.h"

namespace zentro::schedule {

ListagemEscala listagemLayoutF() {
    ListagemEscala l;
    l.titulo = QStringLiteral("Escala de Faena - Recibidas");
    // Same size as the notices' paper.
    l.papel = QSizeF{210, 304.8};
    l.rotuloData = QStringLiteral("Fecha Faena: ");
    l.rotuloEmissao = QStringLiteral("Emision:");
    l.linhaObservacao = false;
    l.textosComoEscritos = true;  // the plant's own Spanish headings
    // Both animal numbers come from the row, so a lot prints the same range wherever
    // and whenever its row is laid out.
    l.colunas = {{"Seq", "SEQUENCIA", 9, true},
                 {"Lote", "NUMERO_LOTE", 11, true},
                 {"Corral", "CURRAL", 30},
                 {"Qtde Prev", "QUANTIDADE_PREVISTA", 16, true},
                 {"Novillos", "QUANTIDADE_BOI", 14, true},
                 {"Vacas", "QUANTIDADE_VACA", 11, true},
                 {"Toros", "QUANTIDADE_TOURO", 11, true},
                 {"Vaquillas", "QUANTIDADE_VAQUILLAS", 16, true},
                 {"GTA", "NUMERO_GTA", 17},
                 {"Ganadero", "PECUARISTA", 46},
                 {"Establecimiento", "PROPRIEDADE_RURAL", 41},
                 {"Departamento", "ESTADO", 30},
                 {"Secuencia", "SEQUENCIA_INICIAL", 24, true, "", "SEQUENCIA_MAXIMA"}};
    // Each pair names a column's field and the day total printed beneath that column.
    l.totaisSob = {{"QUANTIDADE_PREVISTA", "QUANTIDADE_PREVISTA_TOTAL"},
                   {"QUANTIDADE_BOI", "QUANTIDADE_BOI_TOTAL"},
                   {"QUANTIDADE_VACA", "QUANTIDADE_VACA_TOTAL"},
                   {"QUANTIDADE_TOURO", "QUANTIDADE_TOURO_TOTAL"},
                   {"QUANTIDADE_VAQUILLAS", "QUANTIDADE_VAQUILLAS_TOTAL"}};
    // The labelled totals reuse four of the column totals. QUANTIDADE_PREVISTA_TOTAL is printed
    // only under its column.
    l.rotulos = {{"TOTAL NOVILLOS PREV:", "QUANTIDADE_BOI_TOTAL", 0},
                 {"TOTAL TOROS PREV:", "QUANTIDADE_TOURO_TOTAL", 0},
                 {"TOTAL VAQUILLAS PREV:", "QUANTIDADE_VAQUILLAS_TOTAL", 1},
                 {"TOTAL VACAS PREV:", "QUANTIDADE_VACA_TOTAL", 1}};
    return l;
}

}  // namespace zentro::schedule
