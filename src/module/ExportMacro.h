#pragma once

// The library is built with hidden symbols: only what carries this mark is exported.
#define ZENTRO_EXPORT __attribute__((visibility("default")))
