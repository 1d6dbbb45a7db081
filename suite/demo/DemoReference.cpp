// The plant's fixed frame: places, companies, lines, categories, destinations, company
// parameters, the suite configuration and the demo user's access.
#include <string>

#include "suite/demo/DemoCatalog.h"
#include "suite/demo/DemoContext.h"
#include "suite/demo/DemoDocuments.h"
#include "suite/demo/DemoLogo.h"

namespace zentro::suite::demo {
namespace {

// Each state gets one ESTADO row. Each city gets a CIDADE row and one CEP row under the city's
// postal code, with a fixed street and district.
void writePlaces(DemoContext& c) {
    for (const auto& state : demoStates()) {
        c.out.insert("ZENTRO_MAT.ESTADO", {{"UF", state.uf}, {"NOME", state.name}});
    }
    for (const auto& city : demoCities()) {
        c.out.insert("ZENTRO_FIN.CIDADE",
                     {{"ID_CIDADE", city.id}, {"DESCRICAO", city.name}, {"UF", city.uf}});
        c.out.insert("ZENTRO_FIN.CEP", {{"CEP", city.cep},
                                        {"CODIGO_CIDADE", city.id},
                                        {"LOGRADOURO", "Avenida Principal"},
                                        {"BAIRRO", "Centro"}});
    }
}

void writeCompanies(DemoContext& c) {
    // The plant's company list is filled before anything is written. writeUsers and the FILIAL
    // loop below both read it.
    c.plant.companies = {
        {1, "Frigorífico Zentro Carnes Ltda", makeCnpj(c.random, 1), 0, true, true, true, 'L'},
        {2, "Frigorífico Vale do Araguaia S.A.", makeCnpj(c.random, 2), 4, false, false, false,
         'E'},
    };
    // colours, sifs and streets are indexed in step with c.plant.companies. Each holds two
    // entries, so adding a company needs an entry in all three.
    const Colour colours[] = {{128, 0, 0}, {0, 90, 50}};
    const char* sifs[] = {"2979", "4150"};
    const char* streets[] = {"Rodovia BR-364, Km 12", "Avenida Ministro João Alberto"};
    for (std::size_t i = 0; i < c.plant.companies.size(); ++i) {
        const auto& company = c.plant.companies[i];
        const auto& city = demoCities()[company.city];
        c.out.insert("ZENTRO_FIS.EMPRESA", {{"CODIGO_EMPRESA", company.code},
                                            {"RAZAO_SOCIAL", company.name},
                                            {"CGC", company.cgc},
                                            {"SIF", sifs[i]},
                                            {"ENDERECO", streets[i]},
                                            {"NUMERO", std::to_string(100 + 350 * i)},
                                            {"CIDADE", city.name},
                                            {"UF", city.uf},
                                            {"LOGOTIPO", makeLogoBitmap(colours[i])}});
    }
    // Company 1 heads the group; both plants report their forecasts to it.
    for (const auto& company : c.plant.companies) {
        // Every company, including company 1 itself, gets a FILIAL row under parent code 1.
        c.out.insert("ZENTRO_FIS.FILIAL",
                     {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", company.code}});
    }
}

void writeLines(DemoContext& c) {
    struct LineRow {
        DemoLine line;
        const char* name;
        std::optional<int> integrates;
    };
    const LineRow rows[] = {
        {{101, 1, true, false}, "Linha 1 - Abate Bovinos", 1},
        {{102, 1, true, false}, "Linha 2 - Abate Bovinos", 0},
        {{103, 1, false, false}, "Linha 3 - Desativada", 0},
        {{201, 2, true, false}, "Linha Bovinos", std::nullopt},
        {{202, 2, true, true}, "Linha Ovinos e Búfalos", std::nullopt},
        {{203, 2, false, false}, "Linha Antiga (Inativa)", std::nullopt},
    };
    for (const auto& row : rows) {
        c.plant.lines.push_back(row.line);
        c.out.insert("ZENTRO_PCP.LINHA_PRODUCAO",
                     {{"ID_LINHA_PRODUCAO", row.line.id},
                      {"DESCRICAO", row.name},
                      {"CODIGO_EMPRESA", row.line.company},
                      {"ATIVA", row.line.active ? 1 : 0},
                      {"UTILIZA_INTEG_API_CORVANE", row.integrates},
                      {"MODO_OPERACAO_INTEGRACAO", row.integrates ? Cell(0) : Cell()}});
    }
}

void writeCategories(DemoContext& c) {
    // The ids here are what each category row's group field refers to. BUFALO, for example,
    // carries 2 and so falls under BUBALINO.
    const std::pair<int, const char*> groups[] = {{1, "BOVINO"}, {2, "BUBALINO"}, {3, "OVINO"}};
    for (const auto& [id, name] : groups) {
        c.out.insert("ZENTRO_PEC.GRUPO_ESPECIE", {{"ID_GRUPO_ESPECIE", id}, {"DESCRICAO", name}});
    }
    struct CategoryRow {
        DemoCategory category;
        int group;
    };
    const CategoryRow rows[] = {
        {{1, "BOI", 'M', false, 5.0, 322.50, 145}, 1},
        {{2, "VACA", 'F', false, 4.0, 298.00, 118}, 1},
        {{3, "NOVILHA", 'F', false, 2.0, 305.00, 110}, 1},
        {{4, "NOVILHO", 'M', false, 1.5, 315.00, 130}, 1},
        {{5, "TOURO", 'M', false, 0.4, 290.00, 170}, 1},
        {{6, "OVINOS", 'M', true, 3.0, 420.00, 9}, 3},
        {{7, "BUFALO", 'M', true, 1.0, 280.00, 150}, 2},
    };
    for (const auto& row : rows) {
        c.plant.categories.push_back(row.category);
        c.out.insert("ZENTRO_PEC.ESPECIE_GADO", {{"ID_ESPECIE_GADO", row.category.id},
                                                 {"DESCRICAO", row.category.description},
                                                 {"SEXO", std::string(1, row.category.sex)},
                                                 {"ID_GRUPO_ESPECIE", row.group}});
    }
}

void writeDestinations(DemoContext& c) {
    struct DestinationRow {
        DemoDestination destination;
        const char* name;
        const char* type;
        std::optional<int> active;
    };
    // ATIVO is optional: Cota Hilton's row carries no value, unlike the explicit 0 of the
    // suspended destination.
    const DestinationRow rows[] = {
        {{1, "MI", true, false, false}, "Mercado Interno", "P", 1},
        {{2, "UE", true, false, true}, "União Europeia", "P", 1},
        {{3, "CHN", true, true, false}, "China", "P", 1},
        {{4, "ARA", true, false, false}, "Arábia Saudita (Halal)", "P", 1},
        {{5, "CHL", false, false, false}, "Chile (suspenso)", "P", 0},
        {{6, "GRX", false, false, false}, "Graxaria", "G", 1},
        {{7, "HIL", true, false, true}, "Cota Hilton", "P", std::nullopt},
    };
    for (const auto& row : rows) {
        c.plant.destinations.push_back(row.destination);
        c.out.insert("ZENTRO_PEC.DESTINO_ABATE",
                     {{"ID_DESTINO_ABATE", row.destination.id},
                      {"SIGLA", row.destination.code},
                      {"DESCRICAO", row.name},
                      {"TIPO_DESTINO", row.type},
                      {"ATIVO", row.active},
                      {"EXIGE_CONFERENCIA_ASSINATURA", row.destination.requiresSignature ? 1 : 0}});
    }
}

void writeParameters(DemoContext& c) {
    // Each company gets its own PARAMETROS row under its code, and the two rows differ in nearly
    // every setting.
    c.out.insert("ZENTRO_PEC.PARAMETROS",
                 {{"CODIGO_EMPRESA", 1},
                  {"HORA_INICIO_ABATE", "06:00"},
                  {"QUANTIDADE_CABECA_ABATE_HORA", 110},
                  {"LIMITE_HORAS_INICIO_ABATE", "08:00"},
                  {"HABILITADO_UE", 1},
                  {"FECHAMENTO_ESCALA_ABATE", 1},
                  {"FORMA_ESCALA_ABATE", "L"},
                  {"IMPRIME_PROCEDENCIA", 0},
                  {"LOCAL_RECEBIMENTO_ANIMAIS", std::nullopt},
                  {"TIPO_LOTE_ABATE", "A"},
                  {"LOTE_ABATE_RESERVA_PECUARISTA", 0},
                  {"IMPRIME_SOMENTE_LOTE_INTEGRAL", 0},
                  {"OBRIGATORIO_FECHAR_REC_GADO", 1},
                  {"INCLUIR_RASTREADO_MESMO_LOTE", 0},
                  {"IDENTIFICACAO_EMPRESA_ESCALA", "ZENTRO CARNES - CUIABÁ"}});
    c.out.insert("ZENTRO_PEC.PARAMETROS", {{"CODIGO_EMPRESA", 2},
                                           {"HORA_INICIO_ABATE", "05:30"},
                                           {"QUANTIDADE_CABECA_ABATE_HORA", 80},
                                           {"LIMITE_HORAS_INICIO_ABATE", "06:00"},
                                           {"HABILITADO_UE", 0},
                                           {"FECHAMENTO_ESCALA_ABATE", 0},
                                           {"FORMA_ESCALA_ABATE", "E"},
                                           {"IMPRIME_PROCEDENCIA", 1},
                                           {"LOCAL_RECEBIMENTO_ANIMAIS", "Curral"},
                                           {"TIPO_LOTE_ABATE", "M"},
                                           {"LOTE_ABATE_RESERVA_PECUARISTA", 0},
                                           {"IMPRIME_SOMENTE_LOTE_INTEGRAL", 1},
                                           {"OBRIGATORIO_FECHAR_REC_GADO", 0},
                                           {"INCLUIR_RASTREADO_MESMO_LOTE", 1},
                                           {"IDENTIFICACAO_EMPRESA_ESCALA", "VALE DO ARAGUAIA"}});
    // Company 1 points its purchase-order integration at the same API id that
    // writeIntegrationRegistry gives its third API row. Company 2 leaves both integration columns
    // empty.
    c.out.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                 {{"CODIGO_EMPRESA", 1},
                  {"UTILIZA_FECHAMENTO_PREVISAO", 1},
                  {"UTILIZA_INTEGRACAO_NICEPLANET", 1},
                  {"NICEPLANET_CODIGO_UNIDADE", "UN-CBA-01"},
                  {"NICEPLANET_ID_API", kNicePlanetApiId}});
    c.out.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                 {{"CODIGO_EMPRESA", 2},
                  {"UTILIZA_FECHAMENTO_PREVISAO", 0},
                  {"UTILIZA_INTEGRACAO_NICEPLANET", 0},
                  {"NICEPLANET_CODIGO_UNIDADE", std::nullopt},
                  {"NICEPLANET_ID_API", std::nullopt}});
    // A single configuration row, id 1.
    c.out.insert("ZENTRO.CONFIG_ZENTRO", {{"ID_CONFIG_ZENTRO", 1},
                                          {"LOTES_ABATE_MANUAL_RESERVADOS", 0},
                                          {"UTILIZA_RASTREABILIDADE", 0},
                                          {"LAYOUT_ESCALA_ABATE", "A"},
                                          {"CODIGO_PAIS_EMPRESA", 55}});
}

// The session's user and the export user exist; the demo user may work with every
// company. Insert, update and delete rights are session values of the suite's package
// that nothing withholds, so there is no row to write for them.
void writeUsers(DemoContext& c) {
    // today is counted in days, as the birth dates in the producer data also assume, so this is
    // 400 days back.
    const double created = c.today - 400;
    for (const std::string& user : {c.plant.user, std::string("INAC")}) {
        // USER_ID is the current maximum plus one, or 101 on an empty table. Two fresh users would
        // get 101 and 102. OR IGNORE skips a row that would break one of the table's uniqueness
        // constraints instead of failing.
        c.out.execute(
            "INSERT OR IGNORE INTO main.ALL_USERS (USERNAME, USER_ID, CREATED)"
            " SELECT ?1, COALESCE(MAX(USER_ID), 100) + 1, ?2 FROM main.ALL_USERS",
            {user, created});
    }
    // There is one access row per company in c.plant.companies. This is why writeCompanies must
    // run first.
    for (const auto& company : c.plant.companies) {
        c.out.insert("ZENTRO.USUARIO_EMPRESA",
                     {{"USUARIO", c.plant.user}, {"CODIGO_EMPRESA", company.code}});
    }
}

}  // namespace

// The order matters. writeUsers reads the companies that writeCompanies stores. Every step also
// draws from the shared random stream, so reordering them changes the generated values for the
// same seed.
void writeReferenceData(DemoContext& context) {
    writePlaces(context);
    writeCompanies(context);
    writeLines(context);
    writeCategories(context);
    writeDestinations(context);
    writeParameters(context);
    writeUsers(context);
}

}  // namespace zentro::suite::demo
