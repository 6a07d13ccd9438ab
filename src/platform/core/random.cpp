/*
 * Draws from the one generator and counts its calls; equal float bounds return undrawn, so they
 * leave the count alone.
 */
#include "platform/core/random.h"

#include <utility>

namespace engine {

int Random::range_int(int a, int b) {
    if (a > b) std::swap(a, b);
    ++draws_;
    return std::uniform_int_distribution<int>(a, b)(gen_);
}

float Random::range_float(float a, float b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    ++draws_;
    return std::uniform_real_distribution<float>(a, b)(gen_);
}

}  // namespace engine
