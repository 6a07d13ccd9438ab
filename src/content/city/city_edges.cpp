/*
 * Lays the ground under the city and closes it in: fences west, east and north, and a rock
 * breakwater with its own long collider to the south. build_edges makes one parent, world_edges,
 * and hands it to the builders; the bounds come from the edges constants, so moving one moves
 * ground, fences and scenery together. z grows northwards, so beach and sea run towards smaller z.
 * Varied sizes and places come from wobble, which keeps the scenery the same on each run.
 */
#include "content/city/city_edges.h"

#include <cmath>
#include <string>

#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

using namespace engine;
using content::make_block;
using content::make_shape;
using content::make_shared_material;

namespace content::city {

namespace {

constexpr float beyond = 420.0f;  // how far the land runs past the fences
constexpr float fence_height = 1.6f;
constexpr float barrier_height = 3.0f;  // the collider over a fence: no jumping it

// A repeatable wobble in -1..1, so that hills and rocks vary without a draw.
float wobble(float a, float b) { return std::sin(a * 12.9898f + b * 78.233f); }

// Adds a collider and no shape, so nothing is drawn. centre is a world position, not one relative
// to root.
SceneObject& barrier(Scene& scene, const std::string& name, SceneObject& root, Vec3 centre, Vec3 size) {
    SceneObject& o = scene.create(name, &root);
    o.transform.set_position(centre);
    o.add<BoxCollider>().size = size;
    return o;
}

void build_ground(Scene& scene, SceneObject& root) {
    using namespace edges;
    const float cx = (west_x + east_x) / 2;
    // make_block takes the height of the underside: a slab 4 thick placed at ground_height - 4 has
    // its top at ground_height. The extra 2 carries it 1 past its bounds on each side, so no gap
    // opens at the seams.
    make_block(scene, "ground", cx, (beach_top_z + north_z) / 2, ground_height - 4.0f,
               {east_x - west_x + 2, 4.0f, north_z - beach_top_z + 2}, make_shared_material("asphalt", {0.22f, 0.23f, 0.25f}),
               true, &root);
    const auto grass = make_shared_material("meadow", {0.38f, 0.55f, 0.27f});
    // Slightly lower than the city slab, which overlaps this land by 1 at the fences: at equal
    // heights the two surfaces would flicker.
    const float land_top = ground_height - 0.02f;
    const float south = south_z - 2, north = north_z + beyond;
    make_block(scene, "land_west", west_x - beyond / 2, (south + north) / 2, land_top - 4.0f,
               {beyond, 4.0f, north - south}, grass, true, &root);
    make_block(scene, "land_east", east_x + beyond / 2, (south + north) / 2, land_top - 4.0f,
               {beyond, 4.0f, north - south}, grass, true, &root);
    // Fills just the stretch between the west and east land, which already run on to north_z +
    // beyond and cover the corners.
    make_block(scene, "land_north", cx, north_z + beyond / 2, land_top - 4.0f,
               {east_x - west_x, 4.0f, beyond}, grass, true, &root);
}

// Posts and two rails along a straight line, with a collider taller than a
// jump over all of it.
void build_fence(Scene& scene, SceneObject& root, const std::string& name, Vec3 from, Vec3 to) {
    const auto wood = make_shared_material("fence_wood", {0.55f, 0.40f, 0.26f});
    const Vec3 along = to - from;
    const float length = glm::length(along);
    const Vec3 dir = along / length;
    // Rails and barrier are boxes without rotation, so a fence has to run along x or z; this picks
    // which side of the box gets the length.
    const bool along_x = std::abs(dir.x) > 0.5f;
    SceneObject& fence = scene.create(name, &root);
    // Rounds down, so the gaps are 8 or wider: a length of 100 gives 12 gaps of 8.33 and 13 posts.
    // The line has to be at least 8 long, because posts is also the divisor below.
    const int posts = static_cast<int>(length / 8.0f);
    for (int i = 0; i <= posts; ++i) {
        const Vec3 p = from + dir * (length * static_cast<float>(i) / static_cast<float>(posts));
        make_block(scene, name + "_post", p.x, p.z, ground_height, {0.22f, fence_height, 0.22f}, wood, false, &fence);
    }
    const Vec3 mid = (from + to) * 0.5f;
    for (float h : {0.55f, 1.25f}) {
        const Vec3 size = along_x ? Vec3(length, 0.14f, 0.08f) : Vec3(0.08f, 0.14f, length);
        make_block(scene, name + "_rail", mid.x, mid.z, ground_height + h, size, wood, false, &fence);
    }
    const Vec3 wall = along_x ? Vec3(length, barrier_height, 0.5f) : Vec3(0.5f, barrier_height, length);
    barrier(scene, name + "_barrier", fence, {mid.x, ground_height + barrier_height / 2, mid.z}, wall);
}

void build_hills(Scene& scene, SceneObject& root) {
    using namespace edges;
    const auto grass = make_shared_material("hill_grass", {0.33f, 0.50f, 0.25f});
    const auto far_grass = make_shared_material("hill_far", {0.40f, 0.55f, 0.42f});
    int n = 0;
    auto hill = [&](float x, float z, float width, float height, bool far) {
        // The sphere is twice height tall and its centre is sunk by a fifth of height, so 0.8 of
        // height shows: 22 gives a top 17.6 above the ground.
        make_shape(scene, "hill_" + std::to_string(++n), Shape::sphere, {x, ground_height - height * 0.2f, z},
                   {width, height * 2.0f, width * 0.8f}, far ? far_grass : grass, false, &root);
    };
    for (float z = south_z + 20; z < north_z + 60; z += 55) {
        const float w = wobble(z, 1.0f);
        // A wider hill here also stands further out: w = 1 gives 120 wide and 75 out, w = -1 gives
        // 60 wide and 45 out, and both leave 15 between the hill and west_x.
        hill(west_x - 60 - 15 * w, z, 90 + 30 * w, 22 + 8 * w, false);
        hill(east_x + 60 + 15 * w, z + 25, 90 - 30 * w, 22 - 8 * w, false);
        hill(west_x - 170, z + 30, 160, 45 + 10 * w, true);
        hill(east_x + 170, z, 160, 45 - 10 * w, true);
    }
}

// A row of town beyond the north fence, too far to reach.
void build_far_buildings(Scene& scene, SceneObject& root) {
    using namespace edges;
    const auto walls = make_shared_material("far_building", {0.62f, 0.58f, 0.54f});
    const auto roofs = make_shared_material("far_roof", {0.38f, 0.30f, 0.28f});
    int n = 0;
    for (float x = west_x + 10; x < east_x - 10; x += 38) {
        const float w = wobble(x, 3.0f);
        SceneObject& b = make_block(scene, "far_building_" + std::to_string(++n), x, north_z + 45 + 10 * w,
                                    ground_height - 0.02f, {28, 18 + 14 * (w + 1), 20}, walls, false, &root);
        // The roof is placed from the middle of the building, so it goes up by half the height
        // plus half its own thickness: w = 0 makes the walls 32 high and puts the roof at 16.2.
        content::add_shape(b, Shape::box, {0, 9 + 7 * (w + 1) + 0.2f, 0}, {29, 0.4f, 21}, roofs);
    }
}

// Sand from the last street down into the water, the sea, and a breakwater
// of rocks out in the shallows that nobody walks or drives past.
void build_beach_and_sea(Scene& scene, SceneObject& root) {
    using namespace edges;
    const auto sand = make_shared_material("beach_sand", {0.87f, 0.80f, 0.60f});
    const float cx = (west_x + east_x) / 2, width = east_x - west_x;
    const float flat_to = shore_z + 6;  // the dry sand is level down to here
    make_block(scene, "beach", cx, (beach_top_z + flat_to) / 2, ground_height - 4.0f,
               {width, 4.0f, beach_top_z - flat_to}, sand, true, &root);
    // The wet sand slopes gently under the water, past the breakwater.
    const float slope_end = south_z - 12, drop = 1.4f;
    // Length and tilt of the slope both follow from run and drop, so changing either keeps the top
    // end level with the dry sand.
    const float run = flat_to - slope_end, angle = std::atan2(drop, run);
    SceneObject& slope = make_shape(scene, "beach_slope", Shape::box,
                                    {cx, ground_height - drop / 2 - 0.5f, (flat_to + slope_end) / 2},
                                    {width, 1.0f, std::hypot(run, drop) + 0.4f}, sand, true, &root);
    // The negative turn about x lowers the seaward end. The 0.4 added to the length above lets the
    // slab overlap its neighbours at the ends.
    slope.transform.set_local_euler_angles({-glm::degrees(angle), 0, 0});

    const float reach = 420.0f, sea_width = width + 2 * beyond;
    make_shape(scene, "sea_water", Shape::box, {cx, ground_height - 0.35f, shore_z + 2 - reach / 2},
               {sea_width, 0.1f, reach}, make_shared_material("sea_water", {0.12f, 0.38f, 0.62f, 0.9f}), false, &root);
    // The bed begins where the slope ends, with its top 2 below the ground, so there is still a
    // floor past the foot of the slope.
    make_block(scene, "sea_bed", cx, slope_end - reach / 2, ground_height - 6.0f, {sea_width, 4.0f, reach},
               make_shared_material("sea_bed", {0.55f, 0.5f, 0.35f}), true, &root);

    const auto stone = make_shared_material("breakwater_rock", {0.50f, 0.50f, 0.48f});
    SceneObject& rocks = scene.create("breakwater", &root);
    int n = 0;
    // Rocks are 2.4 to 4.4 wide and stand 3.2 apart, so some overlap and some leave gaps; the
    // barrier below is what closes the line.
    for (float x = west_x; x <= east_x; x += 3.2f) {
        const float w = wobble(x, 7.0f);
        make_shape(scene, "breakwater_rock_" + std::to_string(++n), Shape::sphere,
                   {x, ground_height - 0.6f + 0.3f * w, south_z + 0.6f * w}, {3.4f + w, 2.6f + 0.8f * w, 3.0f},
                   stone, false, &rocks);
    }
    // One box from 1.5 below the ground to 2.5 above it. It spans west_x to east_x at south_z,
    // where the side fences end, and so closes the ring.
    barrier(scene, "breakwater_barrier", rocks, {cx, ground_height + 0.5f, south_z}, {width, 4.0f, 2.5f});
}

}  // namespace

void build_edges(Scene& scene, SceneObject& root) {
    using namespace edges;
    SceneObject& edge = scene.create("world_edges", &root);
    build_ground(scene, edge);
    build_beach_and_sea(scene, edge);
    // The corner points are shared between the fences so that they meet. Their y is left at 0
    // because build_fence takes heights from ground_height.
    build_fence(scene, edge, "fence_west", {west_x, 0, south_z}, {west_x, 0, north_z});
    build_fence(scene, edge, "fence_east", {east_x, 0, south_z}, {east_x, 0, north_z});
    build_fence(scene, edge, "fence_north", {west_x, 0, north_z}, {east_x, 0, north_z});
    build_hills(scene, edge);
    build_far_buildings(scene, edge);
}

}  // namespace content::city
