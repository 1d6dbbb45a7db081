#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EcoTraceWorld.h"
#include "fakes/FakeServices.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/http/SyncTransferRunner.h"

namespace zentro::integrations::testing {

// The client against the fake traceability service on loopback, with the registry of
// the test's own database pointing at it and the log's clock fixed.
class EcoTraceClientTest : public ::testing::Test {
  protected:
    static inline const db::DateTime kNow{2026, 12, 15, 9, 30, 5};
    static constexpr const char* kTokenPath = "/Ecotrace/Autenticacao";
    static constexpr const char* kIaTokenPath = "/auth/get-token";

    EcoTraceClientTest();

    fakes::FakeServer& service() { return fakes.server("ecotrace"); }
    // The resource's path on the fake, registered as its whole address.
    long long addResource(const std::string& name);
    // Requests the fake received on that path, in order.
    std::vector<fakes::RecordedRequest> requestsTo(const std::string& path);
    // The SITUACAO and MENSAGEM_RETORNO of every log row.
    std::vector<std::pair<std::string, std::string>> logSummary();

    EcoTraceWorld world;
    fakes::FakeServices fakes;
    http::SyncTransferRunner runner;
    std::unique_ptr<TFMXEcoTrace> client;
};

}  // namespace zentro::integrations::testing
