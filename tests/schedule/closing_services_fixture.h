#pragma once

#include <string>
#include <vector>

#include "ScheduleWorld.h"
#include "fakes/FakeServices.h"

namespace zentro::schedule::testing {

// Makes of a world a plant whose line 10 integrates online with the maker's API, with the
// maker's API and the traceability service registered at fakes on loopback, and two lots
// of integrated orders on the slaughter day.
class ClosingServices {
  public:
    static constexpr const char* kCaminhoEscala = "/api/v1/escala-abate";
    static constexpr const char* kCaminhoEcoTrace = "/Ecotrace/EscalaAbate";

    explicit ClosingServices(ScheduleWorld& world);

    ScheduleWorld& world() { return world_; }
    fakes::FakeServer& corvane() { return fakes_.server("corvane"); }
    fakes::FakeServer& ecotrace() { return fakes_.server("ecotrace"); }
    // The requests a service got at one path, in order.
    std::vector<fakes::RecordedRequest> requests(const std::string& service,
                                                 const std::string& path);
    long long closedLots();
    long long logRows(const std::string& table);

    std::vector<long long> lots;

  private:
    ScheduleWorld& world_;
    fakes::FakeServices fakes_;
};

}  // namespace zentro::schedule::testing
