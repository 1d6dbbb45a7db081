#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace zentro::suite::demo {

// splitmix64: small, fast and the same on every platform, so one seed always gives the
// same demo. Never seeded from the machine.
class DemoRandom {
  public:
    explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number in [low, high].
    int between(int low, int high) {
        if (high < low) {
            throw std::logic_error("DemoRandom::between: empty range");
        }
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(next() % span);
    }

    // A number in [0, 1) with 53 random bits.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    double real(double low, double high) { return low + (high - low) * unit(); }

    bool chance(double probability) { return unit() < probability; }

    template <typename T>
    const T& pick(std::span<const T> items) {
        if (items.empty()) {
            throw std::logic_error("DemoRandom::pick: nothing to pick from");
        }
        return items[next() % items.size()];
    }

    // An index chosen in proportion to the weights.
    std::size_t weighted(std::span<const double> weights) {
        double total = 0;
        for (double w : weights) {
            total += w;
        }
        double target = unit() * total;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (target < weights[i]) {
                return i;
            }
            target -= weights[i];
        }
        return weights.size() - 1;
    }

    // A string of `count` decimal digits (leading zeros kept).
    std::string digits(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + next() % 10);
        }
        return text;
    }

  private:
    std::uint64_t state_;
};

}  // namespace zentro::suite::demo
