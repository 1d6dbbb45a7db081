#pragma once

namespace zentro::schedule {

// The statements of the report datasets of layouts C, D and E, with the parameters
// :DATA_ABATE, :CODIGO_EMPRESA and :ID_LINHA_PRODUCAO (0 for every line).

// Forecast (layouts C and E): one row per ready lot, with its order's heads and prices
// per arroba by sex.
const char* sqlEscalaAbatePrevC();
// Forecast (layout D): one row per ready lot, with its order's bulls, buffalo, oxen and
// cows (the last two without buffalo).
const char* sqlEscalaAbatePrevD();
// Received cattle (layout D): one row per lot of the day, buffalo apart from cattle.
const char* sqlEscalaAbateD();

}  // namespace zentro::schedule
