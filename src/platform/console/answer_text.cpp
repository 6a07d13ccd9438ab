/*
 * Turns floats, vectors and colours into answer text; the vector and colour forms join fixed3
 * results with single spaces.
 */
#include "platform/console/answer_text.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string fixed3(float v) {
    // The largest float has 39 digits before the point, so 64 bytes are enough.
    char buf[64];
    if (std::abs(v) < 0.0005f) v = 0.0f;  // no "-0.000"
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

std::string vec3_text(const Vec3& v) { return fixed3(v.x) + " " + fixed3(v.y) + " " + fixed3(v.z); }

std::string color_text(const Color& c) {
    return fixed3(c.r) + " " + fixed3(c.g) + " " + fixed3(c.b) + " " + fixed3(c.a);
}

}  // namespace engine
