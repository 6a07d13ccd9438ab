/*
 * Works out the city's blocks and buildings from the street tables, and answers point queries
 * against the same plan. buildings() takes the blocks in turn, picks a size style by district and
 * lines the four sides with boxes, dropping those that overlap a reserved site. Each call computes
 * the lists afresh from constants and a generator seeded per block, so the result depends on block
 * order and on the order of the random draws.
 */
#include "content/plan/city_layout.h"

#include <cmath>
#include <cstdint>

namespace content::city {

// The tests run in order, and blocks() asks only at block centres. Row centres fall at z 640, 760,
// 880, 1000 and 1120, so 760 misses the strict first test and only the 640 row becomes harbour or
// park; there, the block centred at x 1250 is still park.
District district_at(float x, float z) {
    if (z < 760) return x > 1250 ? District::harbour : District::park;
    if (x < 770) return District::suburb;
    if (x >= 980 && x < 1250 && z < 1000) return District::centre;
    return District::old_town;
}

std::vector<Block> blocks() {
    std::vector<Block> out;
    // Half a street and a sidewalk come to 7 + 4 = 11, so the streets at x 620 and 770 leave a
    // block from 631 to 759.
    const float inset = street_width / 2 + sidewalk_width;
    for (std::size_t i = 0; i + 1 < streets_x.size(); ++i)
        for (std::size_t j = 0; j + 1 < streets_z.size(); ++j) {
            const float x0 = streets_x[i] + inset, x1 = streets_x[i + 1] - inset;
            const float z0 = streets_z[j] + inset, z1 = streets_z[j + 1] - inset;
            out.push_back({x0, x1, z0, z1, district_at((x0 + x1) / 2, (z0 + z1) / 2)});
        }
    return out;
}

bool well_inside(float x, float z, float margin) {
    return x >= edges::west_x + margin && x <= edges::east_x - margin && z >= edges::south_z + margin &&
           z <= edges::north_z - margin;
}

bool on_street(float x, float z) {
    const float half = street_width / 2;
    for (float sx : streets_x)
        if (std::abs(x - sx) <= half) return true;
    for (float sz : streets_z)
        if (std::abs(z - sz) <= half) return true;
    return false;
}

namespace {

// A small fixed generator: the city is the same every run.
struct Lcg {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 fit a float exactly, so the result runs from 0 to just below
        // 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

struct Style {
    District district;
    float min_height, max_height;
    float min_width, max_width;
    float depth;
};

constexpr Style styles[] = {
    {District::suburb, 6, 9, 12, 16, 12},
    {District::centre, 28, 60, 20, 28, 20},
    {District::harbour, 9, 12, 26, 36, 22},
    {District::old_town, 10, 22, 14, 22, 15},
    {District::park, 0, 0, 0, 0, 0},
};

const Style& style_of(District d) {
    for (const Style& s : styles)
        if (s.district == d) return s;
    return styles[0];
}

// Sites other content stands on: no building there.
bool reserved(float x, float z, float half_x, float half_z) {
    struct Site {
        float x, z, radius;
    };
    const Site sites[] = {
        {places::country_house.x, places::country_house.z, 34},
        {places::apartment_block.x, places::apartment_block.z, 34},
        {places::dorm.x, places::dorm.z, 34},
    };
    for (const Site& s : sites)
        if (std::abs(x - s.x) < s.radius + half_x && std::abs(z - s.z) < s.radius + half_z) return true;
    // The overpass lane and its ramps.
    if (std::abs(x - places::overpass_centre.x) < places::overpass_half_width + 4 + half_x &&
        std::abs(z - places::overpass_centre.z) < 60 + half_z)
        return true;
    const Block& sq = places::start_square;
    return x + half_x > sq.min_x && x - half_x < sq.max_x && z + half_z > sq.min_z &&
           z - half_z < sq.max_z;
}

// Buildings along one side of a block, their backs to the courtyard.
void line_side(std::vector<Building>& out, Lcg& rng, const Style& st, float from, float to,
               float fixed, bool along_x, float inward) {
    const float gap = 6.0f;  // alleys between buildings
    float at = from;
    while (true) {
        const float width = rng.range(st.min_width, st.max_width);
        if (at + width > to) break;
        const float centre_along = at + width / 2;
        const float centre_across = fixed + inward * st.depth / 2;
        const float x = along_x ? centre_along : centre_across;
        const float z = along_x ? centre_across : centre_along;
        const float wx = along_x ? width : st.depth;
        const float dz = along_x ? st.depth : width;
        // A dropped building still takes up its stretch of the side but draws no height, so moving
        // a site can change the sizes of later buildings in the same block.
        if (!reserved(x, z, wx / 2, dz / 2))
            out.push_back({x, z, wx, dz, rng.range(st.min_height, st.max_height), st.district});
        at += width + gap;
    }
}

}  // namespace

std::vector<Building> buildings() {
    std::vector<Building> out;
    std::uint32_t seed = 7;
    for (const Block& b : blocks()) {
        // Every block uses up a seed, parks included, so turning a block into a park leaves the
        // other blocks' buildings as they were. The unsigned product wraps modulo 2^32.
        Lcg rng{seed++ * 2654435761u};
        const Style& st = style_of(b.district);
        if (b.district == District::park) continue;
        // The east and west rows start beyond the depth of the other two: in the suburb 12 + 2 =
        // 14, which leaves 2 units between the boxes.
        const float corner = st.depth + 2;
        // North and south sides run along x; east and west sides along z,
        // between the corners.
        line_side(out, rng, st, b.min_x + 2, b.max_x - 2, b.max_z, true, -1);
        line_side(out, rng, st, b.min_x + 2, b.max_x - 2, b.min_z, true, +1);
        line_side(out, rng, st, b.min_z + corner, b.max_z - corner, b.min_x, false, +1);
        line_side(out, rng, st, b.min_z + corner, b.max_z - corner, b.max_x, false, -1);
    }
    return out;
}

}  // namespace content::city
