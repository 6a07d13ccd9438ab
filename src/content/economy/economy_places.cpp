/*
 * Turns the city plan into positions for pickups and secret packs, and builds the ramps that make
 * some low roofs reachable. build_roof_ramps has to run first, because the roofs it returns feed
 * both pickup_candidates and pack_candidates. It measures a ramp per building with ramp_for, tests
 * it with ramp_clear against the solids in the scene, and keeps the first that fits. The remaining
 * spots come from fixed points, streets, blocks and the gaps found by alleys, and on_ground gives
 * them their height.
 */
#include "content/economy/economy_places.h"

#include <algorithm>
#include <cmath>

#include "content/economy/obstacles.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"

namespace content::economy {

using content::city::Building;
using engine::Vec3;

namespace {

// Blocks lie 0.15 above street level. Ramps start from this height and roofs are measured from it,
// not from ground_height.
constexpr float kerb_top = content::city::ground_height + 0.15f;

bool near_any(float v, const auto& lines, float within) {
    for (float l : lines)
        if (std::abs(v - l) < within) return true;
    return false;
}

// The sidewalk counts as part of the block, so a point just outside its bounds still finds it. The
// first match wins, and a point on no block gives null, which callers must check.
const content::city::Block* block_of(float x, float z) {
    // Built on the first call and kept for the whole run, so the returned pointers stay valid.
    static const std::vector<content::city::Block> all = content::city::blocks();
    for (const content::city::Block& b : all)
        if (x >= b.min_x - content::city::sidewalk_width && x <= b.max_x + content::city::sidewalk_width &&
            z >= b.min_z - content::city::sidewalk_width && z <= b.max_z + content::city::sidewalk_width)
            return &b;
    return nullptr;
}

// A ramp from the courtyard up to the roof edge of b.
struct Ramp {
    Vec3 centre;
    Vec3 size;
    Vec3 euler;
    // The walking line, from the foot at kerb height to the roof edge. ramp_clear samples along
    // it, while centre, size and euler place the slab itself.
    Vec3 low_end, high_end;
};

Ramp ramp_for(const Building& b, const content::city::Block& block) {
    const float top = kerb_top + b.height;
    const float rise = b.height;
    // The slope is at most 1 in 2.2, about 24 degrees. A rise of 10 gives a run of 22, while a
    // rise under about 5.5 gets the minimum of 12 and so a gentler slope.
    const float run = std::max(12.0f, rise * 2.2f);
    // The extra 0.6 carries the slab 0.3 past each end of the slope, over the joints with roof and
    // ground.
    const float length = std::sqrt(rise * rise + run * run) + 0.6f;
    const float angle = glm::degrees(std::atan2(rise, run));
    // The block's middle stands for the courtyard. Offsets from it are compared as shares of the
    // block's size: 30 of 100 along z beats 40 of 200 along x, so that ramp runs along z.
    const float cx = (block.min_x + block.max_x) / 2, cz = (block.min_z + block.max_z) / 2;
    // The building's side faces the courtyard along the axis it is deeper in.
    const bool along_z = std::abs(b.z - cz) / (block.max_z - block.min_z) > std::abs(b.x - cx) / (block.max_x - block.min_x);
    Ramp r;
    if (along_z) {
        // s points from the building towards the courtyard and face is the wall on that side, so
        // the ramp grows away from the building.
        const float s = cz > b.z ? 1.0f : -1.0f;
        const float face = b.z + s * b.depth_z / 2;
        // Lowering the centre by half the 0.5 thickness puts the slab's upper face, not its
        // middle, about on the line between the two ends.
        r.centre = {b.x, kerb_top + rise / 2 - 0.25f, face + s * run / 2};
        r.size = {3.5f, 0.5f, length};
        // A positive turn about x dips the +z end, which is the low one when s is 1.
        r.euler = {s * angle, 0, 0};
        r.high_end = {b.x, top, face};
        r.low_end = {b.x, kerb_top, face + s * run};
    } else {
        const float s = cx > b.x ? 1.0f : -1.0f;
        const float face = b.x + s * b.width_x / 2;
        r.centre = {face + s * run / 2, kerb_top + rise / 2 - 0.25f, b.z};
        r.size = {length, 0.5f, 3.5f};
        // The sign is opposite to the other branch: a positive turn about z lifts the +x end,
        // which has to go down when s is 1.
        r.euler = {0, 0, -s * angle};
        r.high_end = {face, top, b.z};
        r.low_end = {face + s * run, kerb_top, b.z};
    }
    return r;
}

bool ramp_clear(const Ramp& r, const Obstacles& obstacles) {
    // Head room all along the slope, and room to walk off at the bottom.
    for (int i = 2; i <= 10; ++i) {
        // f runs from the roof downwards, so starting at 2 leaves the top fifth, next to the
        // building, untested.
        const float f = static_cast<float>(i) / 10.0f;
        const Vec3 on_slope = r.high_end + (r.low_end - r.high_end) * f;
        if (obstacles.blocked(on_slope + Vec3(0, 1.5f, 0), 1.2f)) return false;
    }
    // Flattened so that the 4 units past the foot are measured level. The run of at least 12 keeps
    // this vector from being zero, which normalize could not handle.
    Vec3 outward = r.low_end - r.high_end;
    outward.y = 0;
    const Vec3 beyond = r.low_end + glm::normalize(outward) * 4.0f;
    return !obstacles.blocked(beyond + Vec3(0, float_height, 0), 1.8f);
}

// Where the roofs are wanted: a suburb lane, old-town blocks and the east.
const Vec3 roof_targets[] = {{700, 0, 860}, {960, 0, 1000}, {1390, 0, 880}, {850, 0, 760}};

}  // namespace

Vec3 on_ground(float x, float z) {
    const bool on_block = block_of(x, z) != nullptr && !content::city::on_street(x, z);
    return {x, (on_block ? kerb_top : content::city::ground_height) + float_height, z};
}

std::vector<Roof> build_roof_ramps(engine::Scene& scene, engine::SceneObject& parent) {
    const std::vector<Building> all = content::city::buildings();
    std::vector<Roof> roofs;
    const auto concrete = content::make_shared_material("roof_ramp", {0.62f, 0.6f, 0.56f});
    const auto stripe = content::make_shared_material("roof_ramp_stripe", {0.95f, 0.75f, 0.15f});
    int n = 0;
    // Each target gets at most one ramp. A target without a clear building adds nothing, so an
    // index in the result need not match one in roof_targets.
    for (const Vec3& target : roof_targets) {
        std::vector<const Building*> low;
        for (const Building& b : all)
            if (b.height <= 15.0f && b.district != content::city::District::centre && std::min(b.width_x, b.depth_z) >= 10.0f)
                low.push_back(&b);
        std::sort(low.begin(), low.end(), [&](const Building* a, const Building* b) {
            return std::hypot(a->x - target.x, a->z - target.z) < std::hypot(b->x - target.x, b->z - target.z);
        });
        // Taken anew for each target, because it knows only the colliders present when it is built
        // and an earlier target may have added a ramp.
        const Obstacles obstacles(scene);
        for (const Building* b : low) {
            const content::city::Block* block = block_of(b->x, b->z);
            if (!block) continue;
            const Ramp r = ramp_for(*b, *block);
            if (!ramp_clear(r, obstacles)) continue;
            engine::SceneObject& ramp = content::make_shape(scene, "roof_ramp_" + std::to_string(++n),
                                                            engine::Shape::box, r.centre, r.size, concrete, true,
                                                            &parent);
            ramp.transform.set_local_euler_angles(r.euler);
            // The length is at least 12.6 against a width of 3.5, so the longer side tells which
            // way the ramp runs.
            const bool along_z = r.size.z > r.size.x;
            content::add_shape(ramp, engine::Shape::box, {0, 0.26f, 0},
                               {along_z ? 0.3f : r.size.x, 0.02f, along_z ? r.size.z : 0.3f}, stripe);
            roofs.push_back({*b, kerb_top + b->height});
            break;
        }
    }
    return roofs;
}

std::vector<Vec3> alleys() {
    const std::vector<Building> all = content::city::buildings();
    std::vector<Vec3> out;
    // Starting j after i looks at each pair once. Buildings not lined up within 0.01 on one axis
    // are passed over.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Building& a = all[i];
            const Building& b = all[j];
            if (std::abs(a.z - b.z) < 0.01f) {
                // The distance between centres less half of both widths is the open space. Centres
                // 26 apart with widths of 20 give 6, which is kept; touching or overlapping
                // buildings give zero or less and drop out.
                const float gap = std::abs(a.x - b.x) - (a.width_x + b.width_x) / 2;
                if (gap > 4.0f && gap < 8.0f) out.push_back(on_ground((a.x + b.x) / 2, a.z));
            } else if (std::abs(a.x - b.x) < 0.01f) {
                const float gap = std::abs(a.z - b.z) - (a.depth_z + b.depth_z) / 2;
                if (gap > 4.0f && gap < 8.0f) out.push_back(on_ground(a.x, (a.z + b.z) / 2));
            }
        }
    return out;
}

Vec3 alley_near(float x, float z) {
    const std::vector<Vec3> all = alleys();
    // min_element returns the end iterator for an empty list, which must not be dereferenced, so
    // the requested point itself serves instead.
    if (all.empty()) return on_ground(x, z);
    return *std::min_element(all.begin(), all.end(), [&](const Vec3& a, const Vec3& b) {
        return std::hypot(a.x - x, a.z - z) < std::hypot(b.x - x, b.z - z);
    });
}

std::vector<Vec3> pickup_candidates(const std::vector<Roof>& roofs) {
    using namespace content::city;
    std::vector<Vec3> out;
    int lane = 0;
    // Called only for spots that pass the crossing test, so skipped ones do not disturb the
    // alternation. The count carries on from the first street loop into the second.
    auto side = [&] { return (lane++ % 2 == 0) ? 3.5f : -3.5f; };
    // Streets, clear of the crossings.
    for (float x : streets_x)
        for (float z = edges::beach_top_z + 2; z < edges::north_z - edges::keep_inside; z += 90)
            if (!near_any(z, streets_z, 14)) out.push_back(on_ground(x + side(), z));
    for (float z : streets_z)
        for (float x = area_min_x + 50; x < edges::east_x - edges::keep_inside; x += 100)
            if (!near_any(x, streets_x, 14)) out.push_back(on_ground(x, z + side()));
    // Courtyards behind the buildings, parks in a square of four.
    for (const Block& b : blocks()) {
        const float cx = (b.min_x + b.max_x) / 2, cz = (b.min_z + b.max_z) / 2;
        if (b.district == District::park) {
            for (float dx : {-25.0f, 25.0f})
                for (float dz : {-20.0f, 20.0f}) out.push_back(on_ground(cx + dx, cz + dz));
        } else {
            out.push_back(on_ground(cx + 12, cz - 8));
        }
    }
    // Every third alley.
    const std::vector<Vec3> gaps = alleys();
    for (std::size_t i = 0; i < gaps.size(); i += 3) out.push_back(gaps[i]);
    // The beach and the edges of the town, well inside the fences.
    const float inside = edges::keep_inside + 1;
    for (float x = 630; x < edges::east_x - inside; x += 110) out.push_back(on_ground(x, beach_spot_z));
    for (float z = 640; z < edges::north_z - inside; z += 160) {
        out.push_back(on_ground(edges::west_x + inside, z));
        // Shifted by 80 against the west edge so the two sides are staggered; min keeps the last
        // spot from passing the northern limit.
        out.push_back(on_ground(edges::east_x - inside, std::min(z + 80, edges::north_z - inside)));
    }
    for (float x = 700; x < edges::east_x - inside; x += 200) out.push_back(on_ground(x, edges::north_z - inside));
    // Under the overpass.
    out.push_back(on_ground(places::overpass_centre.x - 2.5f, places::overpass_centre.z + 6));
    // A pair on every ramped roof.
    for (const Roof& r : roofs) {
        // Steps a quarter of the longer side each way from the middle: on a roof 20 wide the two
        // lie 10 apart and 5 from the edges.
        const bool wide = r.building.width_x >= r.building.depth_z;
        const Vec3 step = wide ? Vec3(r.building.width_x / 4, 0, 0) : Vec3(0, 0, r.building.depth_z / 4);
        out.push_back(r.centre() + step);
        out.push_back(r.centre() - step);
    }
    return out;
}

std::vector<NamedSpot> pack_candidates(const std::vector<Roof>& roofs) {
    using namespace content::city;
    // Position in this list is the pack's number, so inserting or removing an entry renumbers
    // those after it. The groups add up as 3 + 1 + 5 + 5 + 3 + 2 + 3 + 1 + 1 = 24.
    std::vector<NamedSpot> out;
    // Three roofs (the fourth holds a drop).
    const Vec3 fallback_roofs[] = {on_ground(700, 860), on_ground(960, 1000), on_ground(1390, 880)};
    // A roof that was not built is replaced by a ground spot, which keeps this group at three and
    // the later numbers in place.
    for (std::size_t i = 0; i < 3; ++i)
        out.push_back({"roof", i < roofs.size() ? roofs[i].centre() : fallback_roofs[i]});
    out.push_back({"under the overpass", on_ground(places::overpass_centre.x + 1.5f, places::overpass_centre.z - 4)});
    for (const Vec3& target : {Vec3{660, 0, 900}, Vec3{960, 0, 1120}, Vec3{1110, 0, 1000}, Vec3{1390, 0, 1000},
                               Vec3{1250, 0, 1120}})
        out.push_back({"alley", alley_near(target.x, target.z)});
    // Courtyard corners, behind the buildings.
    for (const Vec3& at : {Vec3{1000, 0, 770}, Vec3{1140, 0, 1140}, Vec3{1280, 0, 910}, Vec3{680, 0, 1020},
                           Vec3{1420, 0, 1140}})
        out.push_back({"courtyard", on_ground(at.x, at.z)});
    for (const Vec3& at : {Vec3{700, 0, 620}, Vec3{985, 0, 660}, Vec3{1230, 0, 615}})
        out.push_back({"park", on_ground(at.x, at.z)});
    const float inside = edges::keep_inside + 1;
    out.push_back({"beach", on_ground(760, beach_spot_z)});
    out.push_back({"beach", on_ground(1200, beach_spot_z)});
    out.push_back({"town edge", on_ground(edges::west_x + inside, edges::north_z - inside)});
    out.push_back({"town edge", on_ground(edges::east_x - inside, edges::north_z - inside)});
    out.push_back({"town edge", on_ground(edges::east_x - inside, 760)});
    out.push_back({"behind the country house", on_ground(places::country_house.x + 22, places::country_house.z + 16)});
    out.push_back({"behind the dorm", on_ground(places::dorm.x + 18, places::dorm.z - 26)});
    return out;
}

}  // namespace content::economy
