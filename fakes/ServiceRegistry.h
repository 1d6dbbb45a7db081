#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fakes/ServiceAnswers.h"

namespace zentro::fakes {

// The fake services there are, by name ("corvane", "ecotrace", "niceplanet"), in the order
// they start and print.
std::vector<std::string> knownServices();

// Throws std::invalid_argument for a name no fake answers to.
std::unique_ptr<ServiceAnswers> makeAnswers(const std::string& service);

}  // namespace zentro::fakes
