#pragma once
// The city's plan: one table of streets, blocks and places that every content
// builder places its objects by. Ground is at height 20; the playable area is
// x 580..1500, z 540..1220.

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace content::city {

inline constexpr float ground_height = 20.0f;
inline constexpr float area_min_x = 580.0f, area_max_x = 1500.0f;
inline constexpr float area_min_z = 540.0f, area_max_z = 1220.0f;
inline constexpr float street_width = 14.0f;
inline constexpr float sidewalk_width = 4.0f;

// Streets running along z (north-south) at these x, and along x (east-west) at
// these z. Each spans the whole area.
inline constexpr std::array<float, 7> streets_x{620, 770, 900, 1040, 1180, 1320, 1460};
inline constexpr std::array<float, 6> streets_z{580, 700, 820, 940, 1060, 1180};

enum class District { suburb, centre, harbour, old_town, park };

// A block between two streets, inside the sidewalks.
struct Block {
    float min_x, max_x, min_z, max_z;
    District district;
};

// Every block between neighbouring streets.
std::vector<Block> blocks();
District district_at(float x, float z);

// A building of the city: a box standing on the block, its footprint centred
// at (x, z). The same list every run.
struct Building {
    float x, z;
    float width_x, depth_z, height;
    District district;
};
std::vector<Building> buildings();

// True where a point is on a street (not on a block).
bool on_street(float x, float z);

// Landmarks other builders place their content at.
namespace places {
inline const engine::Vec3 car_start{767.4f, 20.65f, 1031.9f};
inline const engine::Vec3 player_start{797.2f, 20.7f, 1022.2f};
// The start square: the block east of the car, where the player begins.
inline constexpr Block start_square{777 + 4, 893 - 4, 947 + 4, 1053 - 4, District::old_town};
// The garage stands on the south half of the start square, its door facing
// north onto the square.
inline const engine::Vec3 garage_centre{832.0f, 20.0f, 968.0f};
inline const engine::Vec3 house_dealer{812.0f, 20.0f, 1036.0f};
// The three houses for sale: a two-floor country house (suburb), a city-centre
// apartment block and a dorm by the harbour.
inline const engine::Vec3 country_house{660.0f, 20.0f, 1130.0f};
inline const engine::Vec3 apartment_block{1110.0f, 20.0f, 880.0f};
inline const engine::Vec3 dorm{1390.0f, 20.0f, 640.0f};
// The overpass: a deck at height 26 that carries a lane north-south over the
// street at z 820, at x 1250, with a ramp down into the block on each side
// (ramps from z 780 to 800 and 840 to 860). The space under it is open.
inline const engine::Vec3 overpass_centre{1250.0f, 26.0f, 820.0f};
inline constexpr float overpass_half_width = 5.0f;
// The sea lies south of the city; a sand beach runs from the last street
// (z 573) down into it (see edges below).
inline constexpr float beach_max_z = 573.0f;
}  // namespace places

// Where the world ends, inside the playable area so that nobody reaches its
// bounds: a fence on the three land sides, with hills and buildings beyond,
// and to the south a sand beach running into the sea, closed by a rock
// breakwater out in the water.
namespace edges {
inline constexpr float west_x = 590.0f, east_x = 1490.0f, north_z = 1210.0f;
inline constexpr float beach_top_z = 573.0f;  // the sand begins south of the last street
inline constexpr float shore_z = 556.0f;      // where the sand goes under the water
inline constexpr float south_z = 547.0f;      // the breakwater
// Pickups, drops and packs stand at least this far inside the edges.
inline constexpr float keep_inside = 15.0f;
}  // namespace edges

// True where a point stands at least margin inside the world's edges.
bool well_inside(float x, float z, float margin = edges::keep_inside);

}  // namespace content::city
