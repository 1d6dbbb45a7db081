#pragma once

#include <ostream>
#include <string>

#include "CliArguments.h"
#include "fakes/FakeServices.h"

namespace zentro::cli {

// The fakes of `serve-fakes`, started for the registry of the folder's database.
class ServeFakes {
  public:
    explicit ServeFakes(const ServeFakesArgs& args);

    const std::string& readyLine() const noexcept { return ready_; }
    fakes::FakeServices& services() noexcept { return fakes_; }

  private:
    fakes::FakeServices fakes_;
    std::string ready_;
};

// Starts the fakes, prints the ready line and serves until SIGINT or SIGTERM.
void runServeFakes(const ServeFakesArgs& args, std::ostream& out);

}  // namespace zentro::cli
