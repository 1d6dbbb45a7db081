/*
 * Checks how tCorvaneApi reacts to its registration rows and its base URL. An unregistered API
 * makes a call do nothing, and a missing EscalaAbate resource raises before any request. A URL
 * without a usable port is refused when the client is built, while a high port or a path after the
 * port is accepted. The fixture's integrated order with one lot lets the accepted cases actually
 * send.
 */
#include <gtest/gtest.h>

#include "CorvaneWorld.h"

namespace zentro::integrations::testing {
namespace {

// Compared whole against what client creation raises.
const std::string kPortError =
    "Porta de comunicação não detectada na url CorvaneAPI\" Por favor verifique";

class CorvaneRegistryTest : public ::testing::Test {
  protected:
    CorvaneRegistryTest() { w.lot(w.order(true), 1); }
    CorvaneWorld w;
};

// With both registration tables emptied, the call returns false, sends nothing and logs nothing,
// rather than raising.
TEST_F(CorvaneRegistryTest, UnregisteredApiMakesEveryCallDoNothing) {
    w.world().exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_RECURSO");
    w.world().exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_API");
    auto api = w.client();
    const TResultado r = api->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(w.requests().size(), 0u);
    EXPECT_TRUE(w.logRows().empty());
}

// Only the EscalaAbate resource is removed. The error is raised before any request or log row is
// made.
TEST_F(CorvaneRegistryTest, MissingResourceIsRaisedBeforeAnythingIsSent) {
    w.world().exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'EscalaAbate'");
    try {
        w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
        FAIL() << "not raised";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "Recurso EscalaAbate não parametrizado na CorvaneAPI! Por forvor verifique");
    }
    EXPECT_EQ(w.requests().size(), 0u);
    EXPECT_TRUE(w.logRows().empty());
}

// The URLs cover no port, a non-numeric port, 0, 65536 (just past the 16-bit range) and a missing
// scheme. Each must be refused by w.client() with kPortError, and ADD_FAILURE lets the loop go on
// to the remaining URLs.
TEST_F(CorvaneRegistryTest, UrlWithoutAUsablePortIsRefusedAtCreation) {
    for (const std::string url : {"http://127.0.0.1", "http://127.0.0.1:porta",
                                  "http://127.0.0.1:0", "http://127.0.0.1:65536", "127.0.0.1"}) {
        w.registry(url);
        try {
            w.client();
            ADD_FAILURE() << url << " accepted";
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), kPortError) << url;
        }
    }
}

// A base path with a trailing slash joins kPath without doubling the slash: "/corvane/" plus
// "/api/v1/escala-abate" reaches the fake as "/corvane/api/v1/escala-abate".
TEST_F(CorvaneRegistryTest, HighPortAndAPathAfterThePortReachTheService) {
    ASSERT_GT(w.corvane().port(), 0);
    w.registryAtFake("/corvane/");
    w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
    const auto sent = w.requests().all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/corvane/api/v1/escala-abate");
}

// Tries ports 40000 to 40099 and keeps the first that start accepts, since start throws
// runtime_error on a taken port. Every candidate is above 32767, so the port cannot fit a signed
// 16-bit value.
TEST_F(CorvaneRegistryTest, PortAbove32767IsAccepted) {
    // Stop the fake and start it again on a port of the upper half.
    w.corvane().stop();
    int port = 0;
    for (int candidate = 40000; candidate < 40100 && port == 0; ++candidate) {
        try {
            w.corvane().start(candidate);
            port = candidate;
        } catch (const std::runtime_error&) {
        }
    }
    ASSERT_NE(port, 0) << "no free port between 40000 and 40099";
    w.registryAtFake();
    EXPECT_TRUE(w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere).result);
}

}  // namespace
}  // namespace zentro::integrations::testing
