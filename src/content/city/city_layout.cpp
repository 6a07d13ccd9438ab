/*
 * Cuts the street grid into blocks and gives each the district its centre falls in.
 */
#include "content/city/city_layout.h"

namespace city {

District district_at(float x, float z) {
    // The tests run in order: the southern strip is decided first, so (800, 700) is park although
    // 800 lies outside the suburb.
    if (z < 760) return x > 1250 ? District::harbour : District::park;
    if (x < 770) return District::suburb;
    if (x >= 980 && x < 1250 && z < 1000) return District::centre;
    return District::old_town;
}

std::vector<Block> blocks() {
    std::vector<Block> out;
    // Half a street plus its sidewalk comes off each side, so a block excludes both.
    const float inset = street_width / 2 + sidewalk_width;
    for (std::size_t i = 0; i + 1 < streets_x.size(); ++i)
        for (std::size_t j = 0; j + 1 < streets_z.size(); ++j) {
            const float x0 = streets_x[i] + inset, x1 = streets_x[i + 1] - inset;
            const float z0 = streets_z[j] + inset, z1 = streets_z[j + 1] - inset;
            out.push_back({x0, x1, z0, z1, district_at((x0 + x1) / 2, (z0 + z1) / 2)});
        }
    return out;
}

}  // namespace city
