#pragma once
// How the script driver writes numbers in its answers: 3 decimals, never
// "-0.000".

#include <string>

#include "platform/core/math.h"

namespace engine {

std::string fixed3(float v);
std::string vec3_text(const Vec3& v);    // "x y z"
std::string color_text(const Color& c);  // "r g b a"

}  // namespace engine
