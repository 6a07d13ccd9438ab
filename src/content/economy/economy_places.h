#pragma once
// Where the economy's content lies, worked out from the city plan: pickups on
// the streets, in courtyards, parks, alleys, on the beach and the edges; the
// roofs reached by ramps; the spots of the packs and drops.

#include <string>
#include <vector>

#include "content/plan/city_layout.h"
#include "platform/core/scene.h"

namespace content::economy {

// Height of a pickup's centre above the surface it floats over.
inline constexpr float float_height = 1.1f;

// Where things lie on the beach: on the dry sand, halfway from the last
// street to the water.
inline constexpr float beach_spot_z = (city::edges::beach_top_z + city::edges::shore_z) / 2 + 3;

// A low building with a ramp up to its roof from the courtyard side.
struct Roof {
    content::city::Building building;
    float top;  // world height of the roof
    engine::Vec3 centre() const { return {building.x, top + float_height, building.z}; }
};

// Builds ramps onto a few low buildings, one near each target point, and
// returns their roofs (fewer when the plan offers no clear spot).
std::vector<Roof> build_roof_ramps(engine::Scene& scene, engine::SceneObject& parent);

// Gaps between neighbouring buildings of one block side, at pickup height.
std::vector<engine::Vec3> alleys();
// The alley nearest to (x, z).
engine::Vec3 alley_near(float x, float z);

// Pickup places before the free-space check, in a fixed order.
std::vector<engine::Vec3> pickup_candidates(const std::vector<Roof>& roofs);

struct NamedSpot {
    std::string where;
    engine::Vec3 at;
};
// The 24 secret-pack spots (pack n at index n-1), before the free-space check.
std::vector<NamedSpot> pack_candidates(const std::vector<Roof>& roofs);

// At ground level, pickup height.
engine::Vec3 on_ground(float x, float z);

}  // namespace content::economy
