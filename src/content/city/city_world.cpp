/*
 * Builds the city itself from the layout lists, then the car shell, the two characters, the camera
 * and the Game_controller that ties them together. The static parts hang under one "city" object
 * and get running numbers in their names; other builders find blocks, the car and the camera by
 * those names, so build_world comes before them. Variety in colours, roofs and trees is worked out
 * from list position and coordinates, not from a random generator, so the same layout gives the
 * same city. The later helpers write their objects into the controller, which must therefore exist
 * before they are called.
 */
#include <cmath>
#include <string>

#include "content/settings/audio_settings.h"
#include "content/audio/sounds.h"
#include "content/city/builders.h"
#include "content/city/city_edges.h"
#include "content/plan/city_layout.h"
#include "content/figures/figure_bodies.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/ui/localized_text.h"
#include "content/ui/widget_kit.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/vehicle_kit/cameras.h"
#include "townsfolk/Physics_forObjects_and_destroy.h"
#include "world/Game_controller.h"

using namespace engine;
using content::make_block;
using content::make_shape;
using content::make_shared_material;

namespace content::city {

namespace {

// The district's enum value is the row number, so the rows must stay in the order of the enum and
// a new district needs a row of its own. The variant must not be negative, since % would then give
// a negative column.
Color district_colour(District d, int variant) {
    static const Color palettes[][3] = {
        {{0.93f, 0.86f, 0.72f}, {0.80f, 0.62f, 0.50f}, {0.95f, 0.93f, 0.88f}},  // suburb
        {{0.55f, 0.62f, 0.70f}, {0.42f, 0.50f, 0.58f}, {0.70f, 0.74f, 0.78f}},  // centre
        {{0.62f, 0.36f, 0.30f}, {0.46f, 0.50f, 0.52f}, {0.70f, 0.58f, 0.40f}},  // harbour
        {{0.86f, 0.70f, 0.52f}, {0.74f, 0.50f, 0.42f}, {0.90f, 0.82f, 0.64f}},  // old town
        {{0.40f, 0.60f, 0.30f}, {0.40f, 0.60f, 0.30f}, {0.40f, 0.60f, 0.30f}},  // park
    };
    return palettes[static_cast<int>(d)][variant % 3];
}

// The streets as flat strips between the junctions, painted by the road
// surface (lines along them, a crossing at each end), and a plain square at
// each junction; nothing overlaps.
void build_streets(Scene& scene, SceneObject& root) {
    const auto road = make_shared_material("road_surface", {0.24f, 0.25f, 0.27f});
    const auto junction = make_shared_material("asphalt", {0.22f, 0.23f, 0.25f});
    const float half = street_width / 2;
    // From fence to fence, and from the beach to the north fence.
    const float min_x = edges::west_x, max_x = edges::east_x;
    const float min_z = edges::beach_top_z, max_z = edges::north_z;
    // The ground is drawn a little low: the streets lie on its top, and two
    // faces in one place would flicker.
    if (SceneObject* ground = scene.find("ground"))
        if (auto* r = ground->get<MeshRenderer>()) r->offset.y = -0.06f;
    // Roads and junctions share this counter, so a number is used once across both name prefixes.
    int n = 0;
    auto strip = [&](const std::string& name, float x0, float x1, float z0, float z1, const MaterialRef& m) {
        // Drops slivers and also spans that come out negative, as happens when a street lies right
        // at the border and nothing is left beside it.
        if (x1 - x0 < 0.5f || z1 - z0 < 0.5f) return;
        SceneObject& o = make_shape(scene, name + std::to_string(++n), Shape::plane,
                                    {(x0 + x1) / 2, ground_height, (z0 + z1) / 2}, {x1 - x0, 1.0f, z1 - z0}, m, false,
                                    &root);
        o.get<MeshRenderer>()->cast_shadows = false;
    };
    // Each north-south street is cut at every cross street. With half = 5 and cross streets at z =
    // 0 and z = 100, one strip ends at -5, the next runs from 5 to 95, and the line after the
    // inner loop adds the rest from 105 to the border. This relies on streets_z being in rising
    // order.
    for (float x : streets_x) {
        float from = min_z;
        for (float z : streets_z) {
            strip("road_", x - half, x + half, from, z - half, road);
            from = z + half;
        }
        strip("road_", x - half, x + half, from, max_z, road);
    }
    // The same cutting for the east-west streets, with streets_x in rising order. Junction squares
    // are laid in this pass alone; adding them to the loop above as well would put two faces in
    // one place.
    for (float z : streets_z) {
        float from = min_x;
        for (float x : streets_x) {
            strip("road_", from, x - half, z - half, z + half, road);
            strip("junction_", x - half, x + half, z - half, z + half, junction);
            from = x + half;
        }
        strip("road_", from, max_x, z - half, z + half, road);
    }
}

void build_blocks(Scene& scene, SceneObject& root) {
    const auto pavement = make_shared_material("pavement", {0.66f, 0.66f, 0.64f});
    const auto grass = make_shared_material("grass", {0.36f, 0.56f, 0.28f});
    const auto paving = make_shared_material("paving", {0.78f, 0.72f, 0.62f});
    const auto sand = make_shared_material("sand", {0.86f, 0.80f, 0.60f});
    int n = 0;
    for (const Block& b : blocks()) {
        // Numbers start at 1 and follow the order of blocks(); mark_blocks in the walkways builds
        // the same names to find these slabs, so both must count alike.
        ++n;
        const float cx = (b.min_x + b.max_x) / 2, cz = (b.min_z + b.max_z) / 2;
        // The block's bounds are its inner area and the sidewalk is added outside them on both
        // sides: a block 60 wide with a sidewalk of 3 gets a slab 66 wide. The height of 0.15 is
        // why buildings, trees and lamps are placed at ground_height + 0.15.
        const Vec3 kerb{b.max_x - b.min_x + 2 * sidewalk_width, 0.15f, b.max_z - b.min_z + 2 * sidewalk_width};
        make_block(scene, "block_" + std::to_string(n), cx, cz, ground_height, kerb, pavement, true, &root);
        const bool green = b.district == District::park || b.district == District::suburb;
        const auto& top = b.district == District::harbour ? sand : green ? grass : paving;
        SceneObject& surface = make_block(scene, "block_" + std::to_string(n) + "_surface", cx, cz, ground_height + 0.15f,
                                          {b.max_x - b.min_x, 0.01f, b.max_z - b.min_z}, top, false, &root);
        // A low edge above the paving, far enough not to flicker with it.
        MeshRenderer& r = *surface.get<MeshRenderer>();
        // Only the drawn box is thickened. The 0.01 slab has its middle 0.005 above the kerb; the
        // offset lifts that to 0.03, and half of 0.06 reaches down to 0 and up to 0.06. The drawn
        // box thus stands exactly on the kerb, so height and offset must be changed together.
        r.size.y = 0.06f;
        r.offset.y = 0.025f;
        r.cast_shadows = false;
    }
}

// A roof of two slopes meeting in a ridge along the longer side, on a
// building of size `size` whose top is at local y `top`.
void gable_roof(Scene& scene, SceneObject& building, const Vec3& size, float top, float rise, const MaterialRef& m) {
    // The extra 0.6 makes the eaves stand out 0.3 on every side. For a building 12 by 8 the ridge
    // runs along x, span is 8.6 and length 12.6; each half is 4.3 deep and centred 2.15 from the
    // middle, so the two meet at 0 and end 0.3 beyond the walls.
    const bool ridge_along_x = size.x >= size.z;
    const float span = (ridge_along_x ? size.z : size.x) + 0.6f, length = (ridge_along_x ? size.x : size.z) + 0.6f;
    // A ramp rises towards its +z: one faces each way, turned to the ridge.
    for (int side : {-1, 1}) {
        SceneObject& half = scene.create(building.name + "_roof", &building);
        // The half on the negative side already rises towards the middle and keeps its base yaw,
        // while the other is turned by 180. When the ridge runs along z, the 90 degrees swap the
        // axes, so the ramp's x size still lies along the ridge.
        const float yaw = (ridge_along_x ? 0.0f : 90.0f) + (side > 0 ? 180.0f : 0.0f);
        const float out = static_cast<float>(side) * span / 4;
        half.transform.set_local_position(ridge_along_x ? Vec3(0, top + rise / 2, out) : Vec3(out, top + rise / 2, 0));
        half.transform.set_local_euler_angles({0, yaw, 0});
        content::add_shape(half, Shape::ramp, {0, 0, 0}, {length, rise, span / 2}, m);
    }
}

// One slope over the whole building, high side at the back.
void shed_roof(Scene& scene, SceneObject& building, const Vec3& size, float top, float rise, const MaterialRef& m) {
    // The slope runs across the shorter side. For a building longer in z the roof is turned by 90
    // degrees, which is why the sizes below are chosen by side length and not by axis. The
    // overhang is 0.2 on each side.
    SceneObject& roof = scene.create(building.name + "_roof", &building);
    roof.transform.set_local_position({0, top + rise / 2, 0});
    const bool along_x = size.x >= size.z;
    roof.transform.set_local_euler_angles({0, along_x ? 0.0f : 90.0f, 0});
    content::add_shape(roof, Shape::ramp, {0, 0, 0},
                       {(along_x ? size.x : size.z) + 0.4f, rise, (along_x ? size.z : size.x) + 0.4f}, m);
}

// A flat roof with a low wall round it and the odd stair or machine house.
void flat_roof(SceneObject& building, const Vec3& size, float top, float hash, const MaterialRef& m,
               const MaterialRef& wall) {
    content::add_shape(building, Shape::box, {0, top + 0.05f, 0}, {size.x - 0.4f, 0.1f, size.z - 0.4f}, m);
    const float h = 0.9f, t = 0.35f;
    // The outer faces of all four walls are flush with the building. The two walls along x run
    // over the corners, and the two along z are shorter by both thicknesses so that they fit in
    // between without overlapping.
    content::add_shape(building, Shape::box, {0, top + h / 2, size.z / 2 - t / 2}, {size.x + 0.2f, h, t}, wall);
    content::add_shape(building, Shape::box, {0, top + h / 2, -size.z / 2 + t / 2}, {size.x + 0.2f, h, t}, wall);
    content::add_shape(building, Shape::box, {size.x / 2 - t / 2, top + h / 2, 0}, {t, h, size.z - 2 * t}, wall);
    content::add_shape(building, Shape::box, {-size.x / 2 + t / 2, top + h / 2, 0}, {t, h, size.z - 2 * t}, wall);
    // The offset runs from -0.125 to 0.2 of the width and the house takes at most 0.3 of it, so it
    // stays within 0.35 of the width from the middle, inside the low wall. Given the limits in
    // roof_shape, a plain flat roof in the harbour, old town or centre has a hash of 0.4 or more
    // and so gets a house; a setback tower gets one only from just above 0.35.
    if (hash > 0.35f) {
        const Vec3 house{std::min(5.0f, size.x * 0.3f), 3.0f, std::min(4.0f, size.z * 0.3f)};
        content::add_shape(building, Shape::box, {size.x * (hash - 0.6f) * 0.5f, top + house.y / 2, size.z * 0.15f},
                           house, wall);
    }
}

// A setback is the building's own box with a narrower tower on it, and the tower is finished by
// flat_roof.
enum class RoofShape { flat, gable, shed, setback };

// Districts keep to their kinds of roof; which one a building gets is its own.
RoofShape roof_shape(District d, float hash) {
    // The hash lies from 0 up to but not including 1, so each limit is a share of that range. A
    // hash of 0.7 gives a gable in the suburb, a shed in the old town and a flat roof in the
    // harbour and the centre. There is no default case, which lets compilers warn when a new
    // district is not handled.
    switch (d) {
        case District::suburb: return hash < 0.8f ? RoofShape::gable : RoofShape::shed;
        case District::old_town: return hash < 0.55f ? RoofShape::gable : hash < 0.75f ? RoofShape::shed : RoofShape::flat;
        case District::harbour: return hash < 0.6f ? RoofShape::shed : RoofShape::flat;
        case District::centre: return hash < 0.4f ? RoofShape::setback : RoofShape::flat;
        case District::park: break;
    }
    return RoofShape::flat;
}

void build_buildings(Scene& scene, SceneObject& root) {
    const auto gravel = make_shared_material("roof", {0.42f, 0.40f, 0.38f});
    const MaterialRef tiles[] = {make_shared_material("roof_tiles_red", {0.62f, 0.28f, 0.20f}),
                                 make_shared_material("roof_tiles_brown", {0.45f, 0.30f, 0.24f}),
                                 make_shared_material("roof_slate", {0.32f, 0.34f, 0.38f})};
    const auto sheet = make_shared_material("roof_sheet", {0.55f, 0.58f, 0.60f});
    int n = 0;
    for (const Building& b : buildings()) {
        ++n;
        const std::string name = "building_" + std::to_string(n);
        // The name carries both values that decide the colour, the district and n % 3. Buildings
        // that agree in both ask for the same material, so a district needs at most three wall
        // materials. If something else comes to affect the colour, it has to go into the name too.
        const auto wall = make_shared_material("building_wall_" + std::to_string(static_cast<int>(b.district)) + "_" +
                                       std::to_string(n % 3),
                                   district_colour(b.district, n % 3));
        const Color c = district_colour(b.district, n % 3);
        const auto trim = make_shared_material("building_trim_" + std::to_string(static_cast<int>(b.district)) + "_" +
                                       std::to_string(n % 3),
                                   {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1});
        const Vec3 size{b.width_x, b.height, b.depth_z};
        SceneObject& o = make_block(scene, name, b.x, b.z, ground_height + 0.15f, size, wall, true, &root);
        // Keeps the fraction of a large number made from the position, giving a value from 0 to
        // just under 1. Roof kind, slope and roof house follow from it, so they change when a
        // building is moved but not when the list is reordered; name, wall colour and tile depend
        // on n and do change then.
        const float hash = std::fmod(std::abs(std::sin(b.x * 12.9898f + b.z * 78.233f)) * 43758.5453f, 1.0f);
        // Roof parts are children of the building, whose origin is the middle of its box, so its
        // top is at half the height.
        const float top = b.height / 2;
        // The wall colour also comes from n % 3, so within a district each wall variant is paired
        // with one fixed tile.
        const MaterialRef& tile = tiles[static_cast<std::size_t>(n) % 3];
        switch (roof_shape(b.district, hash)) {
            case RoofShape::gable:
                // The rise grows with the shorter side, which the slopes span: with a short side
                // of 8 and a hash of 0.5 it is 8 * 0.35 = 2.8.
                gable_roof(scene, o, size, top, std::min(size.x, size.z) * (0.25f + 0.2f * hash), tile);
                break;
            case RoofShape::shed:
                shed_roof(scene, o, size, top, 1.5f + 2.0f * hash,
                          b.district == District::harbour ? sheet : tile);
                break;
            case RoofShape::setback: {
                // A narrower tower on the block, with its own windows.
                const Vec3 tower{size.x * 0.6f, 6.0f + 10.0f * hash, size.z * 0.6f};
                // The tower starts at the block's top. With a hash of 0.3 it is 9 high, and since
                // roof_shape gives setbacks only below 0.4, it stays under 10. flat_roof is then
                // given the tower's size and its raised top, as if it were a building of its own.
                content::add_shape(o, Shape::box, {0, top + tower.y / 2, 0}, tower, wall);
                flat_roof(o, tower, top + tower.y, hash, gravel, trim);
                // Covers the ledge left around the tower, which flat_roof does not reach.
                content::add_shape(o, Shape::box, {0, top + 0.05f, 0}, {size.x - 0.2f, 0.1f, size.z - 0.2f}, gravel);
                break;
            }
            case RoofShape::flat:
                flat_roof(o, size, top, hash, gravel, trim);
                break;
        }
    }
}

void build_trees(Scene& scene, SceneObject& root) {
    const auto trunk = make_shared_material("tree_trunk", {0.42f, 0.30f, 0.20f});
    const auto crown = make_shared_material("tree_crown", {0.22f, 0.48f, 0.22f});
    const auto crown_light = make_shared_material("tree_crown_light", {0.36f, 0.55f, 0.22f});
    int n = 0;
    for (const Block& b : blocks()) {
        if (b.district != District::park && b.district != District::suburb) continue;
        const float step = b.district == District::park ? 14.0f : 24.0f;
        // The grid starts 6 inside one edge and stops 4 short of the other. The jitter moves a
        // tree by at most 3, so its centre stays at least 1 inside the block; a larger jitter
        // needs larger margins.
        for (float x = b.min_x + 6; x < b.max_x - 4; x += step)
            for (float z = b.min_z + 6; z < b.max_z - 4; z += step) {
                // Suburb trees stay in the back gardens, away from the houses.
                if (b.district == District::suburb && (std::abs(z - (b.min_z + b.max_z) / 2) > 12)) continue;
                // Taken from the grid position, so it is the same in every run. The two axes are
                // shifted in opposite directions by the same amount.
                const float jitter = std::sin(x * 12.9898f + z * 78.233f) * 3.0f;
                const float tx = x + jitter, tz = z - jitter;
                // Keeps a square of 60 by 60 around the country house free, tested after the shift
                // so that no tree drifts into it. The counter goes up only for planted trees, so
                // the names have no gaps.
                if (std::abs(tx - places::country_house.x) < 30 && std::abs(tz - places::country_house.z) < 30)
                    continue;
                SceneObject& t = make_block(scene, "tree_" + std::to_string(++n), tx, tz, ground_height + 0.15f,
                                            {0.6f, 3.0f, 0.6f}, trunk, true, &root);
                t.get<MeshRenderer>()->shape = Shape::cylinder;
                // A crown of a few overlapping balls, each tree its own size.
                const float grow = 0.85f + 0.3f * (jitter / 6.0f + 0.5f);
                const MaterialRef& leaves = n % 3 == 0 ? crown_light : crown;
                // The jitter also sets the size: grow is 0.85 at -3 and 1.15 at 3, making this
                // ball 3.57 to 4.83 across. The trunk does not grow with it and ends 1.5 above its
                // middle; the ball's underside lies between 0.68 and 0.92, so the trunk always
                // reaches into the crown.
                content::add_shape(t, Shape::sphere, {0, 2.9f * grow, 0}, Vec3(4.2f) * grow, leaves);
                content::add_shape(t, Shape::sphere, {1.1f * grow, 2.2f * grow, 0.5f}, Vec3(2.8f) * grow, leaves);
                content::add_shape(t, Shape::sphere, {-0.8f, 2.4f * grow, -1.0f * grow}, Vec3(2.6f) * grow, leaves);
                content::add_shape(t, Shape::sphere, {-0.2f, 4.1f * grow, 0.3f}, Vec3(2.4f) * grow, leaves);
                // Nothing bumps into the leaves, but the cameras keep out of them.
                t.add<ViewBlocker>();
            }
    }
}

// Lamp posts along the sidewalks, a step in from the kerb. A car knocks one
// over; people walk round them.
void build_street_lamps(Scene& scene, SceneObject& root) {
    const auto pole = make_shared_material("lamp_pole", {0.25f, 0.27f, 0.30f});
    const auto lamp = make_shared_material("lamp_light", {1.0f, 0.93f, 0.70f}, true);
    const float spacing = 36.0f, in_from_kerb = 0.8f;
    int n = 0;
    auto add = [&](float x, float z) {
        SceneObject& post = make_block(scene, "street_lamp_" + std::to_string(++n), x, z, ground_height + 0.15f,
                                       {0.22f, 5.5f, 0.22f}, pole, true, &root);
        // The post's top is 2.75 above its middle and the lamp's underside is at 2.725, so the two
        // overlap slightly and leave no gap.
        content::add_shape(post, Shape::box, {0, 2.85f, 0}, {0.7f, 0.25f, 0.7f}, lamp).cast_shadows = false;
        auto& breakable = post.add<Physics_forObjects_and_destroy>();
        breakable.vehicle_s = true;
        breakable.mass_object = 60.0f;
        breakable.destroytime = 12.0f;
        breakable.DestroySound = content::sound("lamp_clang");
    };
    for (const Block& b : blocks()) {
        // Measured from the outer edge of the sidewalk, which lies outside the block's own bounds.
        const float x0 = b.min_x - sidewalk_width + in_from_kerb, x1 = b.max_x + sidewalk_width - in_from_kerb;
        const float z0 = b.min_z - sidewalk_width + in_from_kerb, z1 = b.max_z + sidewalk_width - in_from_kerb;
        // Lamps are set in pairs on opposite sides, starting half a spacing from the corner. On a
        // side 100 long they stand at 18, 54 and 90; a side of 22 or less gets none. As both loops
        // start 18 in, lamps of two sides never meet at a corner.
        for (float x = x0 + spacing / 2; x < x1 - 4; x += spacing) {
            add(x, z0);
            add(x, z1);
        }
        for (float z = z0 + spacing / 2; z < z1 - 4; z += spacing) {
            add(x0, z);
            add(x1, z);
        }
    }
}

void build_overpass(Scene& scene, SceneObject& root) {
    const auto concrete = make_shared_material("concrete", {0.70f, 0.70f, 0.68f});
    const Vec3 c = places::overpass_centre;
    const float width = 2 * places::overpass_half_width;
    // The centre's y is the height of the driving surface, so the deck hangs 0.8 below it and the
    // pillars end at its underside.
    const float deck_top = c.y;
    make_block(scene, "overpass_deck", c.x, c.z, deck_top - 0.8f, {width, 0.8f, 40.0f}, concrete, true, &root);
    for (float dz : {-14.0f, 14.0f})
        for (float dx : {-places::overpass_half_width + 0.8f, places::overpass_half_width - 0.8f})
            make_block(scene, "overpass_pillar", c.x + dx, c.z + dz, ground_height, {1.0f, deck_top - 0.8f - ground_height, 1.0f},
                       concrete, true, &root);
    // Ramps: tilted slabs from the block down to the deck ends.
    const float rise = deck_top - (ground_height + 0.15f);
    const float run = 20.0f;
    // The slab is the long side of a right triangle. With a rise of 5 over the run of 20 it is
    // about 20.6 long and tilted by about 14 degrees.
    const float length = std::sqrt(rise * rise + run * run);
    const float angle = glm::degrees(std::atan2(rise, run));
    for (int side : {-1, 1}) {
        // The deck is 40 long and ends 20 from its centre, so the middle of a ramp is 30 away. The
        // 20 here has to follow the deck's length. In the position below, the 0.3 is half the
        // slab's thickness and brings its top face, not its middle, to the slope; the extra 0.6 of
        // length lets the ends run into the deck and the block.
        const float mid_z = c.z + static_cast<float>(side) * (20.0f + run / 2);
        SceneObject& ramp = make_shape(scene, side < 0 ? "overpass_ramp_south" : "overpass_ramp_north", Shape::box,
                                       {c.x, ground_height + 0.15f + rise / 2 - 0.3f, mid_z},
                                       {width, 0.6f, length + 0.6f}, concrete, true, &root);
        // South ramp rises towards +z (pitch up = negative x angle).
        ramp.transform.set_local_euler_angles({side < 0 ? -angle : angle, 0, 0});
    }
    const auto rail = make_shared_material("rail", {0.85f, 0.30f, 0.20f});
    for (float dx : {-places::overpass_half_width, places::overpass_half_width})
        make_block(scene, "overpass_rail", c.x + dx, c.z, deck_top, {0.3f, 1.0f, 40.0f}, rail, true, &root);
}

// The player's model: a figure that walks and runs with the on-foot
// character (vehicles/player.cpp).
SceneObject& build_character(Scene& scene, const figures::FigureLook& look) {
    // build_vehicles searches for the players by name, so look.name has to match the names listed
    // there. Both characters are created at the same start point.
    SceneObject& p = scene.create(look.name);
    p.tag = "Player";
    p.transform.set_position(places::player_start);
    p.transform.set_local_euler_angles({0, -90, 0});
    figures::dress(scene, p, look);
    return p;
}

// Makes only a named, tagged and placed object; build_vehicles later finds it by this name and
// passes it to build_police_car.
SceneObject& build_car_shell(Scene& scene) {
    SceneObject& car = scene.create("Police_car");
    car.tag = "Vehicle";
    scene.set_main_car(&car);
    car.transform.set_position(places::car_start);
    car.transform.set_local_euler_angles({0, 180, 0});
    // Where the player stands after a game saved while driving: by the
    // driver's door (the car's left side).
    SceneObject& spawn = scene.create("carpoint_player_spawn", &car);
    // A child of the car, so the point moves and turns with it.
    spawn.transform.set_local_position({-2.2f, 0.2f, 0.3f});
    return car;
}

void build_horns(Scene& scene, SceneObject& car, Game_controller& gc) {
    for (const char* name : {"horn", "horn_2"}) {
        SceneObject& o = scene.create(name, &car);
        auto& source = o.add<AudioSource>();
        source.clip = content::sound("horn");
        source.volume = content::settings::audio::horn_level;
        source.spatial_blend = 1.0f;
        source.min_distance = 8.0f;
        // The two sources play the same clip and differ only here: horn sounds once, horn_2
        // repeats until it is stopped. The names decide both this and which controller field is
        // set.
        source.loop = std::string(name) == "horn_2";
        (std::string(name) == "horn" ? gc.horn : gc.horn_2) = &source;
    }
}

SceneObject& build_camera(Scene& scene, SceneObject& player, SceneObject& car) {
    SceneObject& cam = scene.create("Main Camera");
    cam.tag = "MainCamera";
    // The player is turned by -90 degrees and faces -x, so 6 along +x is behind the back.
    cam.transform.set_position(player.transform.position() + Vec3(6, 2.5f, 0));
    auto& camera = cam.add<Camera>();
    camera.far_plane = 900.0f;
    // All layers but the minimap's, so the large marks above the city do not show in the main
    // view.
    camera.culling_mask = ~(1u << content::minimap_layer);
    auto& on_foot = cam.add<OnFootCamera>();
    on_foot.target = player;
    auto& vehicle = cam.add<VehicleCamera>();
    vehicle.target = car;
    // Both camera rigs sit on the one camera, and the game begins on foot.
    vehicle.enabled = false;
    vehicle.fixed_views = {{{0, 1.35f, 0.2f}, {0, 1.3f, 10}},     // driver's seat
                           {{0, 3.0f, 6.5f}, {0, 0.8f, 0}},       // front
                           {{3.5f, 1.2f, -1.5f}, {0, 0.8f, 1.5f}}};  // wheel
    return cam;
}

void build_minimap_marks(Scene& scene, Game_controller& gc) {
    SceneObject& root = scene.create("minimap_marks");
    root.transform.set_position({0, 150, 0});
    SceneObject& icon = make_shape(scene, "minimap_car_icon", Shape::box, {0, 0, 0}, {6, 1, 10},
                                   make_shared_material("minimap_car", {0.15f, 0.45f, 1.0f}, true), false, &root);
    icon.layer = content::minimap_layer;
    // A white edge and a windscreen, so the car reads as a car on the map.
    add_shape(icon, Shape::box, {0, -0.2f, 0}, {8.5f, 0.6f, 12.5f}, make_shared_material("minimap_car_edge", {1, 1, 1}, true))
        .cast_shadows = false;
    // Seen from above, the higher top hides the lower: the glass ends at 0.6, the body at 0.5 and
    // the white edge at 0.1. The edge therefore shows only as a rim 1.25 wide. The glass lies
    // towards +z, the car's front.
    add_shape(icon, Shape::box, {0, 0.3f, 2.2f}, {4.6f, 0.6f, 2.0f}, make_shared_material("minimap_car_glass", {0.75f, 0.9f, 1.0f}, true))
        .cast_shadows = false;
    SceneObject& flash = make_shape(scene, "minimap_car_backflash", Shape::cylinder, {0, -0.5f, 0}, {30, 0.5f, 30},
                                    make_shared_material("minimap_flash", {1.0f, 0.85f, 0.1f}, true), false, &icon);
    // The flash is an object of its own, so it needs the layer set separately; without it the main
    // camera would draw the disc.
    flash.layer = content::minimap_layer;
    gc.minimap_car_icon = icon;
    gc.minimap_car_backflash = flash;
}

void build_teleport_points(Scene& scene, Game_controller& gc) {
    SceneObject& root = scene.create("teleport_points");
    const float lane = 3.5f, spacing = 25.0f;
    int n = 0;
    auto add = [&](float x, float z, float yaw) {
        // The test comes before the counter, so rejected places use up no number and the loops
        // below need no checks for the area's edge.
        if (!well_inside(x, z, 8.0f) || z < edges::beach_top_z + 4) return;
        SceneObject& p = scene.create("teleport_point_" + std::to_string(++n), &root);
        p.transform.set_position({x, ground_height + 0.7f, z});
        p.transform.set_local_euler_angles({0, yaw, 0});
        gc.teleport_points.push_back(p);
    };
    // Keep clear of crossings, where a car would block the junction.
    auto near_crossing = [](float along, const auto& cross_streets) {
        // The limit is a whole street width from the cross street's middle. Half of that is the
        // junction itself, so another half stays free beyond it: with a width of 10, the junction
        // ends at 5 and points start at 10.
        for (float c : cross_streets)
            if (std::abs(along - c) < street_width) return true;
        return false;
    };
    // Points face +z and are shifted to +x, which is the right-hand lane; on the east-west streets
    // below they face +x and are shifted to -z for the same reason.
    for (float x : streets_x)
        for (float z = area_min_z + 12; z < area_max_z; z += spacing)
            if (!near_crossing(z, streets_z)) add(x + lane, z, 0);
    for (float z : streets_z)
        for (float x = area_min_x + 12; x < area_max_x; x += spacing)
            if (!near_crossing(x, streets_x)) add(x, z - lane, 90);
}

void build_find_car_button(Scene& scene, Game_controller& gc) {
    // Uses the interface root if the scene has one and creates it otherwise, so this does not
    // depend on it having been built before.
    SceneObject& ui = scene.find("UI_game") ? *scene.find("UI_game") : scene.create("UI_game");
    const content::ui::LabelledButton b = content::ui::labelled_button(
        scene, "button_find_teleport_car", "button_find_teleport_car_label", &ui, {{1.0f, 0.0f}, {-90, 190}, {150, 56}},
        content::ui::calls(gc, &Game_controller::ButtonTeleportMainCar), "", 0);
    gc.button_find_teleport_car = b.button.object();
    b.button.color = {0.95f, 0.75f, 0.15f, 0.92f};
    b.text.color = {0.1f, 0.1f, 0.1f, 1};
    SceneObject& label = b.text.object();
    auto& words = label.add<content::Localized_text>();
    // English first, then Russian; the entries carry no language mark, so their order is what
    // tells them apart.
    words.words = {"Find car", "Найти машину"};
}

}  // namespace

void build_world(Scene& scene) {
    SceneObject& statics = scene.create("city");
    build_edges(scene, statics);
    build_streets(scene, statics);
    build_blocks(scene, statics);
    build_buildings(scene, statics);
    build_trees(scene, statics);
    build_street_lamps(scene, statics);
    build_overpass(scene, statics);

    SceneObject& sun = scene.create("sun");
    sun.transform.set_local_euler_angles({50, -30, 0});
    sun.add<Light>().intensity = 1.0f;

    // The camera is placed relative to the man and targets both him and the car, so these have to
    // be made first.
    SceneObject& car = build_car_shell(scene);
    SceneObject& man = build_character(scene, figures::player_man_look());
    SceneObject& woman = build_character(scene, figures::player_woman_look());
    SceneObject& camera = build_camera(scene, man, car);

    SceneObject& controller = scene.create("Game_controller");
    auto& gc = controller.add<Game_controller>();
    // The order is min x, max x, min z, max z.
    gc.area = {area_min_x, area_max_x, area_min_z, area_max_z};
    gc.main_camera = camera;
    gc.main_game_car = car;
    // The man is entered twice: as the character in play at the start and as one of the two
    // characters.
    gc.main_game_player = man;
    gc.main_character_man = man;
    gc.main_character_woman = woman;
    build_horns(scene, car, gc);
    build_minimap_marks(scene, gc);
    build_teleport_points(scene, gc);
    build_find_car_button(scene, gc);
}

}  // namespace content::city
