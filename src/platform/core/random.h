#pragma once
// The one seedable random generator of the game.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 12345) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // Whole numbers from a to b, both included.
    int range_int(int a, int b);
    // Uniform over [a, b].
    float range_float(float a, float b);
    // Uniform over [0, 1].
    float value() { return range_float(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
