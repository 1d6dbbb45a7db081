// The traceability service's account, address and resources from the registry.
#include <gtest/gtest.h>

#include "EcoTraceWorld.h"
#include "integrations/EcoTraceError.h"
#include "integrations/UFMXAutenticacao.h"
#include "integrations/UFMXRecursosAPI.h"

namespace zentro::integrations::testing {
namespace {

class RegistryTest : public ::testing::Test {
  protected:
    EcoTraceWorld world;
};

// Looked up by name with id 0. The CNPJ comes back as bare digits, and the URL is split into host,
// port text and numeric port, while BASEURL keeps the whole URL unchanged.
TEST_F(RegistryTest, CredentialsByNameWithTheCnpjAsDigits) {
    world.registerApi("https://eco.example.test:8443", "EcoTrace");
    const TFMXAutenticacao auth(world.database(), EcoTraceWorld::kEmpresa, "ECOTRACE", 0);
    EXPECT_EQ(auth.CNPJ(), "12345678000190");
    EXPECT_EQ(auth.EMAIL(), "conta@zentro.com.br");
    EXPECT_EQ(auth.SENHA(), "segredo");
    EXPECT_EQ(auth.HOST(), "eco.example.test");
    EXPECT_EQ(auth.PORTA(), "8443");
    EXPECT_EQ(auth.PortaNumerica(), 8443);
    EXPECT_EQ(auth.BASEURL(), "https://eco.example.test:8443");
}

// With a nonzero id the row is found by id even though its name is not "ECOTRACE". The same name
// with id 0 then matches no row, so the constructor throws.
TEST_F(RegistryTest, CredentialsByIdIgnoreTheName) {
    world.registerApi("http://127.0.0.1:9000", "OUTRO NOME");
    const TFMXAutenticacao byId(world.database(), EcoTraceWorld::kEmpresa, "ECOTRACE",
                                EcoTraceWorld::kApi);
    EXPECT_EQ(byId.BASEURL(), "http://127.0.0.1:9000");
    EXPECT_THROW(TFMXAutenticacao(world.database(), EcoTraceWorld::kEmpresa, "ECOTRACE", 0),
                 EcoTraceError);
}

TEST_F(RegistryTest, MissingOrBlankUrlIsRefused) {
    // Each URL gets its own world so the empty and the whitespace-only registrations are checked
    // apart; blanks count as no URL, so both give the same message.
    for (const char* url : {"", "   "}) {
        EcoTraceWorld blank;
        blank.registerApi(url);
        try {
            TFMXAutenticacao(blank.database(), EcoTraceWorld::kEmpresa, "ECOTRACE", 0);
            ADD_FAILURE() << "accepted a blank URL";
        } catch (const EcoTraceError& error) {
            EXPECT_STREQ(error.what(), "Atenção! URL não informada na API ECOTRACE");
        }
    }
}

// A quote in the name must reach the database as a value, not as SQL.
TEST_F(RegistryTest, ApiNameIsBoundNotSpliced) {
    // The API row is found by a name holding a quote. The resource lookup uses "eco'trace" in
    // lower case and still finds the resource registered under "ECO'TRACE", so that lookup must
    // ignore case as well as keep the quote as data.
    world.registerApi("http://127.0.0.1:9000", "ECO'TRACE");
    const TFMXAutenticacao auth(world.database(), EcoTraceWorld::kEmpresa, "ECO'TRACE", 0);
    EXPECT_EQ(auth.BASEURL(), "http://127.0.0.1:9000");
    world.addResource("EscalaAbate", "http://127.0.0.1:9000/escala");
    TFMXRecursosAPI recursos(world.database(), "eco'trace", 0);
    EXPECT_EQ(recursos.EscalaAbate(), "http://127.0.0.1:9000/escala");
}

// The port is everything after the host's colon, path included. So "8443/api" is kept as text but
// refused as a number.
TEST_F(RegistryTest, PortThatIsNoNumberNamesTheRegistryRow) {
    world.registerApi("https://eco.example.test:8443/api");
    const TFMXAutenticacao auth(world.database(), EcoTraceWorld::kEmpresa, "ECOTRACE", 0);
    EXPECT_EQ(auth.PORTA(), "8443/api");
    try {
        (void)auth.PortaNumerica();
        ADD_FAILURE() << "accepted a port with a path";
    } catch (const EcoTraceError& error) {
        const std::string text = error.what();
        // The error must quote the bad port, name the registry row the world registered and repeat
        // the full URL, so the row to correct can be found from the message alone.
        EXPECT_NE(text.find("\"8443/api\""), std::string::npos) << text;
        EXPECT_NE(text.find("ID_INTEGRACAO_API 7"), std::string::npos) << text;
        EXPECT_NE(text.find("https://eco.example.test:8443/api"), std::string::npos) << text;
    }
    // A URL with no port still yields a host, but asking for the numeric port throws, since there
    // is no text to convert.
    EcoTraceWorld noPort;
    noPort.registerApi("https://eco.example.test");
    const TFMXAutenticacao withoutPort(noPort.database(), EcoTraceWorld::kEmpresa, "ECOTRACE", 0);
    EXPECT_EQ(withoutPort.HOST(), "eco.example.test");
    EXPECT_THROW((void)withoutPort.PortaNumerica(), EcoTraceError);
}

// Resource values are trimmed, and a value of blanks only counts as not registered.
// ULTIMOIDINTEGRACAO holds the row id of the last resource found.
TEST_F(RegistryTest, ResourcesAreTrimmedAndRememberTheirRow) {
    world.registerApi("http://127.0.0.1:9000");
    world.addResource("CancelaPeso", "  http://127.0.0.1:9000/cancela  ");
    const long long sequence = world.addResource("ConsultaSequencial", "/ia/seq");
    world.addResource("AtualizaPeso", "   ");
    TFMXRecursosAPI recursos(world.database(), "ECOTRACE", 0);
    EXPECT_EQ(recursos.CancelaPeso(), "http://127.0.0.1:9000/cancela");
    EXPECT_EQ(recursos.ConsultaSequencialIA(), "/ia/seq");
    EXPECT_EQ(recursos.ULTIMOIDINTEGRACAO(), sequence);

    // "AtualizaPeso" is registered with blanks and "EscalaAbate" is not registered at all; both
    // must give the same message.
    for (const char* missing : {"AtualizaPeso", "EscalaAbate"}) {
        try {
            recursos.BuscaCaminhoRecurso(missing);
            ADD_FAILURE() << missing;
        } catch (const EcoTraceError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string(missing) + " , Recurso não encontrado/não cadastrado");
        }
    }
    // A failed lookup resets the remembered row id to 0, so no later log row takes the id of an
    // earlier resource.
    EXPECT_EQ(recursos.ULTIMOIDINTEGRACAO(), 0);
}

}  // namespace
}  // namespace zentro::integrations::testing
