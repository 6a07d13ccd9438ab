#pragma once
// A car's way through a junction: in from the crossing before it, round the
// corner where its two lanes meet, out to the crossing after it. Two ways
// cross when they come nearer than two cars side by side need: two from one
// lane too, so that no car follows another into a junction it stops in.

#include "platform/core/math.h"

namespace engine {

struct JunctionWay {
    Vec3 in{0, 0, 0}, corner{0, 0, 0}, out{0, 0, 0};
};

// Metres between the lines of two ways that cross no more.
inline constexpr float ways_apart = 4.0f;

bool ways_cross(const JunctionWay& a, const JunctionWay& b);

}  // namespace engine
