#pragma once

#include <cstdint>

#include "suite/demo/DemoWriter.h"

namespace zentro::suite::demo {

struct Colour {
    std::uint8_t red, green, blue;
};

// A small 24-bit Windows bitmap (the format the suite keeps logos in): a company-coloured
// emblem on white, so reports have a logo to print.
Blob makeLogoBitmap(Colour colour);

}  // namespace zentro::suite::demo
