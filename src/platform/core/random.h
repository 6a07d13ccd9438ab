#pragma once
// The one seedable random generator of the game.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 12345) : gen_(seed), seed_(seed) {}
    void seed(std::uint32_t s) {
        gen_.seed(s);
        seed_ = s;
        draws_ = 0;
    }
    std::uint32_t seed_used() const { return seed_; }
    // Whole numbers from a to b, both included.
    int range_int(int a, int b);
    // Uniform over [a, b].
    float range_float(float a, float b);
    // Uniform over [0, 1].
    float value() { return range_float(0.0f, 1.0f); }
    // Draws made since the seed: a replay checks it every frame.
    std::uint64_t draws() const { return draws_; }

private:
    std::mt19937 gen_;
    std::uint32_t seed_;
    std::uint64_t draws_ = 0;
};

}  // namespace engine
