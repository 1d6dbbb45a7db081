/*
 * Tests the lookup functions that query the server through database_, seeding data on
 * SuiteFixture's host connection with hostExec and checking the exact SQL each function sends in
 * trace_. Covered are the company name and the session company, the database user and the server
 * clock, the next sequence value, a single-field search with an optional extra condition, a
 * configuration value, and the current company's logo. Several cases check that no statement is
 * sent, or that a failure turns into null or into a ModuleError with the module's own message.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "session/CompanyLookups.h"
#include "session/ModuleError.h"
#include "session/ServerLookups.h"
#include "suite/SessionState.h"
#include "support/SuiteFixture.h"

namespace zentro::session {
namespace {

using db::DateTime;
using db::Value;

class ServerLookupsTest : public testing::SuiteFixture {
  protected:
    void addCompanies() {
        // Two companies for the name and logo tests; the accented name shows that accented letters
        // are uppercased too.
        hostExec(
            "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES "
            "(7, 'Frigorífico São João Ltda'), (8, 'Matadouro Central')");
    }
};

TEST_F(ServerLookupsTest, NomeEmpresaAnswersAllCompaniesWithoutAskingTheDatabase) {
    addCompanies();
    // Zero and negative codes answer "<Todas>" without a statement, which the empty trace
    // confirms.
    EXPECT_EQ(NomeEmpresa(database_, 0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(database_, -3), "<Todas>");
    EXPECT_TRUE(trace_.empty());

    // The stored name comes back uppercased, accented letters included.
    EXPECT_EQ(NomeEmpresa(database_, 7), "FRIGORÍFICO SÃO JOÃO LTDA");
    ASSERT_EQ(trace_.size(), 1u);
    EXPECT_EQ(trace_[0].sql,
              "select RAZAO_SOCIAL NOME from ZENTRO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    // An unknown code gives an empty string instead of an error.
    EXPECT_EQ(NomeEmpresa(database_, 99), "");
}

TEST_F(ServerLookupsTest, EmpresaAtualFollowsTheSessionCompany) {
    // The company is set on the host session, and EmpresaAtual through database_ reports it, so
    // both read the same session state.
    hostExec("SELECT ZENTRO__PKG_ZENTRO__SET_EMPRESA(8)");
    EXPECT_EQ(EmpresaAtual(database_), 8);
    EXPECT_EQ(trace_.back().sql, "select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual");
}

TEST_F(ServerLookupsTest, UsuarioBancoAndServerClock) {
    auto& state = suite::sessionState(host_.handle());
    state.user = "PLANEJADOR";
    // A fixed clock makes DataHoraServidor's result known in advance.
    state.clock = [] { return DateTime{2024, 5, 17, 6, 45, 30}; };

    EXPECT_EQ(UsuarioBanco(database_), "PLANEJADOR");
    EXPECT_EQ(trace_.back().sql, R"(select user "USER" from dual)");
    EXPECT_EQ(DataHoraServidor(database_), (DateTime{2024, 5, 17, 6, 45, 30}));
    EXPECT_EQ(trace_.back().sql, R"(SELECT SYSDATE "Data" FROM DUAL)");
}

TEST_F(ServerLookupsTest, ProximoSequencialTrimsTheName) {
    // Leading and trailing spaces and the tab are trimmed before the name goes into the SQL.
    const auto first = ProximoSequencial(database_, "  ZENTRO_PEC.SQ_LOTE_ABATE \t");
    EXPECT_EQ(trace_.back().sql, "SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL SEQUENCIAL FROM DUAL");
    // Each call advances the sequence by one.
    EXPECT_EQ(ProximoSequencial(database_, "ZENTRO_PEC.SQ_LOTE_ABATE"), first + 1);
}

TEST_F(ServerLookupsTest, ProximoSequencialReplacesTheDatabaseMessage) {
    try {
        ProximoSequencial(database_, " ZENTRO_PEC.SQ_NAO_EXISTE ");
        FAIL() << "no error";
    } catch (const ModuleError& error) {
        // The database's message is replaced by a ModuleError naming the trimmed sequence.
        EXPECT_STREQ(error.what(), "Sequence ZENTRO_PEC.SQ_NAO_EXISTE não existe!");
    }
}

TEST_F(ServerLookupsTest, BuscaCampoBuildsOneOrTwoLines) {
    hostExec(
        "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES "
        "(7, 'Frigorífico', '1234'), (8, 'Outro', NULL)");

    // With two fields listed, only the first (SIF) is returned; the key is bound as :1 and sent as
    // the text "7".
    EXPECT_EQ(BuscaCampo(database_, "ZENTRO_FIS.EMPRESA", "SIF, RAZAO_SOCIAL", "CODIGO_EMPRESA",
                         Value(7), ""),
              Value("1234"));
    EXPECT_EQ(trace_.back().sql,
              "SELECT SIF, RAZAO_SOCIAL FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1");
    ASSERT_EQ(trace_.back().params.size(), 1u);
    EXPECT_EQ(trace_.back().params[0].second, Value("7"));

    // The extra condition is appended on a new line as AND (...); here it excludes the only
    // matching row, so the result is null.
    EXPECT_TRUE(BuscaCampo(database_, "ZENTRO_FIS.EMPRESA", "SIF", "CODIGO_EMPRESA", Value(7),
                           "SIF <> '1234'")
                    .isNull());
    EXPECT_EQ(trace_.back().sql,
              "SELECT SIF FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\nAND (SIF <> '1234')");
    // No row matching the key also gives null.
    EXPECT_TRUE(BuscaCampo(database_, "ZENTRO_FIS.EMPRESA", "SIF", "CODIGO_EMPRESA", Value(99), "")
                    .isNull());
}

TEST_F(ServerLookupsTest, ValorConfiguracaoReadsTheFirstRowOrNull) {
    // An empty configuration table gives null.
    EXPECT_TRUE(ValorConfiguracao(database_, "LAYOUT_ESCALA_ABATE").isNull());
    hostExec(
        "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE, "
        "UTILIZA_RASTREABILIDADE) VALUES (1, 'C', 1)");
    EXPECT_EQ(ValorConfiguracao(database_, "LAYOUT_ESCALA_ABATE"), Value("C"));
    EXPECT_EQ(trace_.back().sql, "SELECT LAYOUT_ESCALA_ABATE FROM ZENTRO.CONFIG_ZENTRO");
    EXPECT_EQ(ValorConfiguracao(database_, "UTILIZA_RASTREABILIDADE").asInteger(), 1);
}

TEST_F(ServerLookupsTest, LogotipoEmpresaReadsTheCurrentCompanysBitmapOrNull) {
    addCompanies();
    hostExec("SELECT ZENTRO__PKG_ZENTRO__SET_EMPRESA(7)");
    EXPECT_TRUE(LogotipoEmpresa(database_).isNull());

    // A 4x3 picture is encoded as BMP in memory and stored in LOGOTIPO as a hex literal.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    hostExec("UPDATE ZENTRO_FIS.EMPRESA SET LOGOTIPO = X'" + bitmap.toHex().toStdString() +
             "' WHERE CODIGO_EMPRESA = 7");
    // Company 7 is current, and the select picks its row through GET_EMPRESA in the WHERE clause.
    const QImage logo = LogotipoEmpresa(database_);
    EXPECT_EQ(logo.size(), QSize(4, 3));
    EXPECT_EQ(trace_.back().sql,
              "SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA\n"
              " WHERE CODIGO_EMPRESA = ZENTRO.PKG_ZENTRO.GET_EMPRESA");

    // Not a picture, or a failing statement: null rather than an error.
    hostExec("UPDATE ZENTRO_FIS.EMPRESA SET LOGOTIPO = X'00010203' WHERE CODIGO_EMPRESA = 7");
    EXPECT_TRUE(LogotipoEmpresa(database_).isNull());
    hostExec("DROP TABLE ZENTRO_FIS.FILIAL");
    hostExec("DROP TABLE ZENTRO_FIS.EMPRESA");
    // With the company table dropped the select fails, and LogotipoEmpresa still returns null.
    EXPECT_TRUE(LogotipoEmpresa(database_).isNull());
}

}  // namespace
}  // namespace zentro::session
