#pragma once

#include <string>
#include <string_view>

#include "suite/demo/DemoRandom.h"

namespace zentro::suite::demo {

// Brazilian document numbers with valid check digits, formatted as people write them.
std::string makeCpf(DemoRandom& random);               // 123.456.789-09
std::string makeCnpj(DemoRandom& random, int branch);  // 12.345.678/0001-90
std::string makeCarNumber(DemoRandom& random, std::string_view uf, std::string_view ibge);
std::string makePlate(DemoRandom& random);  // Mercosul plate, ABC1D23
// The 44-digit access key of an electronic invoice, with its check digit.
std::string makeAccessKey(DemoRandom& random, std::string_view issuerDocument, int year, int month,
                          int series, int number);

std::string digitsOf(std::string_view text);

}  // namespace zentro::suite::demo
