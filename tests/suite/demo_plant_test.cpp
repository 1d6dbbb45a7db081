// The plant's frame: companies with both schedule forms, lines, categories,
// destinations, producers and farms, parameters, users and the integration registry.
#include <string>

#include "demo_fixture.h"
#include "suite/demo/DemoServices.h"

namespace zentro::suite::testing {
namespace {

// Shares the single plant generated by DemoPlantTest; these tests only read it.
class DemoPlant : public DemoPlantTest {};

TEST_F(DemoPlant, TwoCompaniesOneForEachScheduleForm) {
    // The inner join drops any company without a PARAMETROS row, so the size check also requires
    // both companies to have parameters.
    const auto companies = query(db(),
                                 "SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.CGC, E.SIF,"
                                 "       P.FORMA_ESCALA_ABATE, LENGTH(E.LOGOTIPO)"
                                 "  FROM ZENTRO_FIS.EMPRESA E"
                                 "  JOIN ZENTRO_PEC.PARAMETROS P"
                                 "    ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA ORDER BY 1");
    ASSERT_EQ(companies.size(), 2u);
    EXPECT_EQ(std::get<std::string>(companies[0][1]), "Frigorífico Zentro Carnes Ltda");
    // The first company uses form 'L' and the second 'E', the form the schedule check in the
    // integrity tests treats as one schedule for the whole day.
    EXPECT_EQ(std::get<std::string>(companies[0][4]), "L");
    EXPECT_EQ(std::get<std::string>(companies[1][4]), "E");
    for (const auto& company : companies) {
        const auto& cgc = std::get<std::string>(company[2]);
        // The document text is 18 characters with '/' at index 10, the layout shown in the
        // trailing comment.
        EXPECT_EQ(cgc.size(), 18u) << cgc;  // 12.345.678/0001-90
        EXPECT_EQ(cgc.substr(10, 1), "/") << cgc;
        EXPECT_FALSE(std::get<std::string>(company[3]).empty());
        // LENGTH of the logo counts its bytes, which must exceed 54.
        EXPECT_GT(std::get<std::int64_t>(company[5]), 54);  // a bitmap beyond its header
    }
    // The first two bytes of company 1's logo must read "BM", the bitmap signature.
    EXPECT_EQ(std::get<std::string>(scalar(db(),
                                           "SELECT SUBSTR(LOGOTIPO, 1, 2) FROM"
                                           " ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")),
              "BM");
}

TEST_F(DemoPlant, EachCompanyHasActiveLinesAndOneInactive) {
    // Each comparison yields 1 or 0, so the sums count active and inactive lines per company.
    const auto lines = query(db(),
                             "SELECT CODIGO_EMPRESA, SUM(ATIVA = 1), SUM(ATIVA = 0)"
                             "  FROM ZENTRO_PCP.LINHA_PRODUCAO GROUP BY 1 ORDER BY 1");
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& company : lines) {
        // At least two active lines and exactly one inactive line in each company.
        EXPECT_GE(std::get<std::int64_t>(company[1]), 2);
        EXPECT_EQ(std::get<std::int64_t>(company[2]), 1);
    }
    // The maker's integration runs on one line, online.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PCP.LINHA_PRODUCAO"
                      " WHERE UTILIZA_INTEG_API_CORVANE = 1 AND MODO_OPERACAO_INTEGRACAO = 0"),
              1);
}

TEST_F(DemoPlant, CattleCategoriesCarryTheirSex) {
    // Each category description must match exactly one row, with the sex given here.
    const std::pair<const char*, const char*> expected[] = {
        {"BOI", "M"},   {"VACA", "F"},   {"NOVILHA", "F"}, {"NOVILHO", "M"},
        {"TOURO", "M"}, {"OVINOS", "M"}, {"BUFALO", "M"},
    };
    for (const auto& [description, sex] : expected) {
        const auto rows =
            query(db(), "SELECT SEXO FROM ZENTRO_PEC.ESPECIE_GADO WHERE DESCRICAO = ?1",
                  {std::string(description)});
        ASSERT_EQ(rows.size(), 1u) << description;
        EXPECT_EQ(std::get<std::string>(rows[0][0]), sex) << description;
    }
}

TEST_F(DemoPlant, DestinationsCoverWhatTheLotWindowChecks) {
    struct Case {
        const char* what;
        const char* sql;
        std::int64_t atLeast;
    };
    // Each case is a WHERE fragment with a minimum count; COALESCE(ATIVO, 1) counts a NULL as
    // active, and the inactive and unset cases make sure both sides of that rule are present in
    // the data.
    const Case cases[] = {
        {"usable destinations", "TIPO_DESTINO = 'P' AND COALESCE(ATIVO, 1) = 1", 4},
        {"an inactive one", "TIPO_DESTINO = 'P' AND ATIVO = 0", 1},
        {"one whose activity is unset", "TIPO_DESTINO = 'P' AND ATIVO IS NULL", 1},
        {"one of another type", "TIPO_DESTINO <> 'P'", 1},
        {"one requiring signed documents",
         "TIPO_DESTINO = 'P' AND COALESCE(ATIVO, 1) = 1 AND EXIGE_CONFERENCIA_ASSINATURA = 1", 1},
        {"the European Union", "SIGLA = 'UE' AND TIPO_DESTINO = 'P' AND ATIVO = 1", 1},
    };
    for (const auto& c : cases) {
        EXPECT_GE(
            countOf(db(),
                    std::string("SELECT COUNT(*) FROM ZENTRO_PEC.DESTINO_ABATE WHERE ") + c.sql),
            c.atLeast)
            << c.what;
    }
}

TEST_F(DemoPlant, ProducersArePersonsAndFirmsWithAccentedNamesAndFarms) {
    // Type 'F' rows carry a 14-character document and a birth date; type 'J' rows an 18-character
    // document.
    EXPECT_GE(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_VEN.ENTIDADE WHERE TIPO_ENTIDADE = 'F'"
                      " AND LENGTH(CPF_CNPJ) = 14 AND DATA_NASCIMENTO IS NOT NULL"),
              20);
    EXPECT_GE(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_VEN.ENTIDADE WHERE TIPO_ENTIDADE = 'J'"
                      " AND LENGTH(CPF_CNPJ) = 18"),
              5);
    // Counts from producer names and farm descriptions are added, so each accented letter needs to
    // appear in only one of them.
    for (const char* accented : {"%ã%", "%ç%", "%é%", "%ô%"}) {
        EXPECT_GT(countOf(db(), "SELECT COUNT(*) FROM ZENTRO_VEN.ENTIDADE WHERE NOME LIKE ?1",
                          {std::string(accented)}) +
                      countOf(db(),
                              "SELECT COUNT(*) FROM ZENTRO_PEC.PROPRIEDADE_RURAL"
                              " WHERE DESCRICAO LIKE ?1",
                              {std::string(accented)}),
                  0)
            << accented;
    }
    // Farms carry a rural registry number (a few lack one) and an address.
    EXPECT_GT(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.PROPRIEDADE_RURAL"
                      " WHERE NUMERO_CAR LIKE '__-_______-%' AND LENGTH(NUMERO_CAR) = 43"
                      " AND CEP IS NOT NULL AND ENDERECO IS NOT NULL"),
              30);
    // A farm with a NULL CEP matches no row in ZENTRO_FIN.CEP and is counted, so every farm needs
    // a CEP that exists there.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.PROPRIEDADE_RURAL P"
                      " WHERE NOT EXISTS (SELECT 1 FROM ZENTRO_FIN.CEP C WHERE C.CEP = P.CEP)"),
              0);
}

TEST_F(DemoPlant, ParametersConfigurationAndUsers) {
    const auto parameters = query(db(),
                                  "SELECT QUANTIDADE_CABECA_ABATE_HORA, HORA_INICIO_ABATE,"
                                  "       LIMITE_HORAS_INICIO_ABATE, HABILITADO_UE,"
                                  "       FECHAMENTO_ESCALA_ABATE"
                                  "  FROM ZENTRO_PEC.PARAMETROS ORDER BY CODIGO_EMPRESA");
    ASSERT_EQ(parameters.size(), 2u);
    // Rows are compared cell by cell, types included: an integer 110 read back as a real would not
    // match.
    EXPECT_EQ(parameters[0], (Row{std::int64_t{110}, std::string("06:00"), std::string("08:00"),
                                  std::int64_t{1}, std::int64_t{1}}));
    EXPECT_EQ(parameters[1], (Row{std::int64_t{80}, std::string("05:30"), std::string("06:00"),
                                  std::int64_t{0}, std::int64_t{0}}));
    // One order-parameter row per company.
    EXPECT_EQ(countOf(db(), "SELECT COUNT(*) FROM ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO"), 2);
    EXPECT_EQ(countOf(db(), "SELECT COUNT(*) FROM ZENTRO.CONFIG_ZENTRO"), 1);
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM main.ALL_USERS"
                      " WHERE USERNAME IN ('PLANEJADOR', 'INAC')"),
              2);
    // Nine users in all, the two named above among them.
    EXPECT_EQ(countOf(db(), "SELECT COUNT(*) FROM main.ALL_USERS"), 9);
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO.USUARIO_EMPRESA"
                      " WHERE USUARIO = 'PLANEJADOR'"),
              2);
    // The suite grants the session user both companies.
    EXPECT_EQ(countOf(db(), "SELECT ZENTRO__PERMISSAO_EMPRESA(1) + ZENTRO__PERMISSAO_EMPRESA(2)"),
              2);
}

TEST_F(DemoPlant, RegistryPointsEveryServiceAtLoopback) {
    // Ordered by key; the first three APIs have no principal (monostate), while the fourth refers
    // to key 3.
    const auto apis = query(db(),
                            "SELECT NOME, URL, ID_INTEGRACAO_API_PRINCIPAL"
                            "  FROM ZENTRO_MAT.INTEGRACAO_API ORDER BY ID_INTEGRACAO_API");
    ASSERT_EQ(apis.size(), 4u);
    EXPECT_EQ(apis[0], (Row{std::string("CORVANEAPI"), std::string("http://127.0.0.1:18081"),
                            std::monostate{}}));
    EXPECT_EQ(apis[1], (Row{std::string("ECOTRACE"), std::string("http://127.0.0.1:18082"),
                            std::monostate{}}));
    EXPECT_EQ(apis[2],
              (Row{std::string("SMGEO"), std::string("http://127.0.0.1:18083"), std::monostate{}}));
    EXPECT_EQ(apis[3][2], Cell(std::int64_t{3}));

    struct Resource {
        const char* api;
        const char* name;
        const char* path;
    };
    // Each resource is found by API name and resource name; the stored path may be relative or a
    // full URL.
    const Resource resources[] = {
        {"CORVANEAPI", "EscalaAbate", "/api/v1/escala-abate"},
        {"ECOTRACE", "EscalaAbate", "http://127.0.0.1:18082/Ecotrace/EscalaAbate"},
        {"ECOTRACE", "ConsultaSequencial", "/ia/consulta-sequencial"},
        {"SMGEO", "autenticacao", "/api/autenticacao"},
        {"SMGEO DOCUMENTOS", "nfe_nova", "/api/documentos/nfe"},
    };
    for (const auto& r : resources) {
        const auto rows = query(db(),
                                "SELECT R.STORED_PROCEDURE FROM ZENTRO_MAT.INTEGRACAO_RECURSO R"
                                "  JOIN ZENTRO_MAT.INTEGRACAO_API A"
                                "    ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
                                " WHERE A.NOME = ?1 AND R.NOME_RECURSO = ?2",
                                {std::string(r.api), std::string(r.name)});
        // Exactly one row per pair, so a duplicate resource also fails.
        ASSERT_EQ(rows.size(), 1u) << r.api << " " << r.name;
        EXPECT_EQ(std::get<std::string>(rows[0][0]), r.path);
    }
    // The smallest value across the order-parameter rows is 3, the same key the fourth API refers
    // to.
    EXPECT_EQ(countOf(db(),
                      "SELECT MIN(NICEPLANET_ID_API) FROM"
                      " ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO"),
              3);
}

// Uses its own connection, since the shared plant was generated with the default ports.
TEST(DemoPlantPorts, TheRegistryFollowsTheGivenPorts) {
    auto connection = openDemoConnection();
    auto options = demoOptions();
    // One port for each of the first three APIs, in key order; the fourth API's URL is not
    // checked.
    options.ports = {28081, 28082, 28083};
    generateDemoData(connection->handle(), options);
    const auto urls = query(connection->handle(),
                            "SELECT URL FROM ZENTRO_MAT.INTEGRACAO_API ORDER BY ID_INTEGRACAO_API");
    ASSERT_EQ(urls.size(), 4u);
    EXPECT_EQ(urls[0][0], Cell(std::string("http://127.0.0.1:28081")));
    EXPECT_EQ(urls[1][0], Cell(std::string("http://127.0.0.1:28082")));
    EXPECT_EQ(urls[2][0], Cell(std::string("http://127.0.0.1:28083")));
    // The eight full-URL resources of the second API carry its port, so the registry rewrites them
    // too.
    EXPECT_EQ(countOf(connection->handle(),
                      "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_RECURSO"
                      " WHERE STORED_PROCEDURE LIKE 'http://127.0.0.1:28082/Ecotrace/%'"),
              8);
}

}  // namespace
}  // namespace zentro::suite::testing
