/*
 * Builds the column and summary descriptions of the notices to the inspection service for layout
 * families B, C and E, and picks one from a report value. Layouts C and E start from a shared base
 * that sets the production-line flag and the totals by sex. They then add the shared by-sex
 * columns at their own widths, followed by their own trailing columns. comunicadoDo is the entry
 * point, and each call builds a fresh value.
 */
#include "schedule/EscalaComunicados.h"

namespace zentro::schedule {

namespace {

// Layouts B and C print on kPapelComunicado and layout E on kPapelA4; the layout F listing uses
// the same size as kPapelComunicado.
const QSizeF kPapelComunicado{210, 304.8};
const QSizeF kPapelA4{210, 297};
const char* const kPeso = "#,##0.00";
const char* const kMachos = "Machos";
const char* const kFemeas = "Fêmeas";

// Layout B splits cattle males into castrated, intact and emergency and adds a buffalo group. Its
// widths sum to 280, and its summary has four totals against three for C and E.
ComunicadoEscala layoutB() {
    ComunicadoEscala c;
    c.papel = kPapelComunicado;
    c.colunas = {{nullptr, "Lote", "SEQUENCIA", 10, true},
                 {nullptr, "Proprietário do Lote", "PECUARISTA", 55},
                 {nullptr, "Procedência", "PROCEDENCIA", 50},
                 {kMachos, "Castrados", "QUANTIDADE_BOI", 14, true},
                 {kMachos, "Inteiros", "QUANTIDADE_TOURO", 13, true},
                 {kMachos, "Emerg.", "QUANTIDADE_BOI_EMERGENCIA", 12, true},
                 {kFemeas, "Vivas", "QUANTIDADE_VACA", 12, true},
                 {kFemeas, "Emerg.", "QUANTIDADE_VACA_EMERGENCIA", 12, true},
                 {"Bubalinos", "Machos", "QUANTIDADE_BUFALO", 13, true},
                 {"Bubalinos", "Fêmeas", "QUANTIDADE_BUFALA", 13, true},
                 {"Bubalinos", "Emerg.", "QUANTIDADE_BUFALO_EMERGENCIA", 12, true},
                 {nullptr, "Curral", "CURRAL", 24},
                 {nullptr, "Observação", "OBS_RASTREADO", 40}};
    c.resumo = {{"Bois", "QUANTIDADE_MACHOS_TOTAL"},
                {"Vacas", "QUANTIDADE_VACA_TOTAL"},
                {"Bubalinos", "QUANTIDADE_BUBALINOS"},
                {"TOTAL", "QUANTIDADE_TOTAL"}};
    return c;
}

// The columns layouts C and E share, with the widths each gives them.
std::vector<ColunaComunicado> porSexo(double proprietario, double procedencia, double gta,
                                      double curral) {
    return {{nullptr, "Lote", "SEQUENCIA", 10, true},
            {nullptr, "Proprietário do Lote", "PECUARISTA", proprietario},
            {nullptr, "Procedência", "PROCEDENCIA", procedencia},
            {kMachos, "Vivos", "QUANTIDADE_MACHOS_VIVOS", 12, true},
            {kMachos, "Emerg.", "QUANTIDADE_MACHOS_EMERGENCIA", 12, true},
            {kFemeas, "Vivas", "QUANTIDADE_FEMEAS_VIVAS", 12, true},
            {kFemeas, "Emerg.", "QUANTIDADE_FEMEAS_EMERGENCIA", 12, true},
            {nullptr, "Peso Vivo", "PESOLIQUIDOBALANCAO", 20, true, kPeso},
            {nullptr, "Qtde Cabeças", "QTDE_TOTAL_LOTE", 20, true},
            {nullptr, "GTA", "GTAS", gta},
            {nullptr, "Curral", "CURRAL", curral}};
}

// Base for C and E: sets linhaProducao and the totals by sex, and leaves papel and colunas for the
// caller to fill.
ComunicadoEscala porSexo() {
    ComunicadoEscala c;
    c.linhaProducao = true;
    c.resumo = {{"Machos", "QUANTIDADE_MACHOS_TOTAL"},
                {"Fêmeas", "QUANTIDADE_FEMEAS_TOTAL"},
                {"TOTAL", "QUANTIDADE_TOTAL"}};
    return c;
}

ComunicadoEscala layoutC() {
    ComunicadoEscala c = porSexo();
    c.papel = kPapelComunicado;
    // The fixed shared columns (98) plus the four widths set here (147) and Observação (36) sum to
    // 281.
    c.colunas = porSexo(50, 45, 30, 22);
    c.colunas.push_back({nullptr, "Observação", "OBS_RASTREADO", 36});
    return c;
}

// Arrival and slaughter times are written in by hand on the printed notice.
ComunicadoEscala layoutE() {
    ComunicadoEscala c = porSexo();
    c.papel = kPapelA4;
    // Narrower widths (120 instead of 147) leave room for the three hand-filled columns, 50
    // together, for a total of 268.
    c.colunas = porSexo(42, 36, 24, 18);
    const char* const hora = "       :       ";
    // With no field, the column prints its last text as a blank pattern to be filled in by pen.
    c.colunas.push_back({"Chegada", "Data", nullptr, 20, false, "", "    /    /      "});
    c.colunas.push_back({"Chegada", "Hora", nullptr, 14, false, "", hora});
    c.colunas.push_back({nullptr, "Hora Abate", nullptr, 16, false, "", hora});
    return c;
}

}  // namespace

// Only the three notice reports map to a layout. The forecast report of C and E
// (ppRelEscalaAbate_PrevC) and every report of A, D and F fall to nullopt.
std::optional<ComunicadoEscala> comunicadoDo(RelatorioEscala relatorio) {
    switch (relatorio) {
        case RelatorioEscala::ppRelEscAbate_LB:
            return layoutB();
        case RelatorioEscala::ppRelEscAbate_LC:
            return layoutC();
        case RelatorioEscala::ppRelEscAbate_LE:
            return layoutE();
        default:
            return std::nullopt;
    }
}

}  // namespace zentro::schedule
