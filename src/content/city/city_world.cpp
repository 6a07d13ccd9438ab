#include <cmath>
#include <string>

#include "content/audio/sounds.h"
#include "content/city/builders.h"
#include "content/city/city_edges.h"
#include "content/city/city_layout.h"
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
using content::material;

namespace content::city {

namespace {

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

void build_streets(Scene& scene, SceneObject& root) {
    const auto line = material("road_line", {0.95f, 0.85f, 0.30f});
    // From fence to fence, and from the beach to the north fence.
    const float length_z = edges::north_z - edges::beach_top_z, length_x = edges::east_x - edges::west_x;
    const float mid_z = (edges::north_z + edges::beach_top_z) / 2, mid_x = (edges::west_x + edges::east_x) / 2;
    int n = 0;
    // Dashed centre lines: one thin box per dash would be thousands; a
    // continuous line reads just as well from a car.
    for (float x : streets_x)
        make_block(scene, "road_line_" + std::to_string(++n), x, mid_z, ground_height,
                   {0.25f, 0.02f, length_z}, line, false, &root);
    for (float z : streets_z)
        make_block(scene, "road_line_" + std::to_string(++n), mid_x, z, ground_height,
                   {length_x, 0.021f, 0.25f}, line, false, &root);
}

void build_blocks(Scene& scene, SceneObject& root) {
    const auto pavement = material("pavement", {0.66f, 0.66f, 0.64f});
    const auto grass = material("grass", {0.36f, 0.56f, 0.28f});
    const auto paving = material("paving", {0.78f, 0.72f, 0.62f});
    const auto sand = material("sand", {0.86f, 0.80f, 0.60f});
    int n = 0;
    for (const Block& b : blocks()) {
        ++n;
        const float cx = (b.min_x + b.max_x) / 2, cz = (b.min_z + b.max_z) / 2;
        const Vec3 kerb{b.max_x - b.min_x + 2 * sidewalk_width, 0.15f, b.max_z - b.min_z + 2 * sidewalk_width};
        make_block(scene, "block_" + std::to_string(n), cx, cz, ground_height, kerb, pavement, true, &root);
        const bool green = b.district == District::park || b.district == District::suburb;
        const auto& top = b.district == District::harbour ? sand : green ? grass : paving;
        make_block(scene, "block_" + std::to_string(n) + "_surface", cx, cz, ground_height + 0.15f,
                   {b.max_x - b.min_x, 0.01f, b.max_z - b.min_z}, top, false, &root);
    }
}

void build_buildings(Scene& scene, SceneObject& root) {
    const auto roof = material("roof", {0.35f, 0.33f, 0.33f});
    const auto glass = material("window_band", {0.30f, 0.42f, 0.55f});
    int n = 0;
    for (const Building& b : buildings()) {
        ++n;
        const std::string name = "building_" + std::to_string(n);
        const auto wall = material("building_wall_" + std::to_string(static_cast<int>(b.district)) + "_" +
                                       std::to_string(n % 3),
                                   district_colour(b.district, n % 3));
        SceneObject& o = make_block(scene, name, b.x, b.z, ground_height + 0.15f,
                                    {b.width_x, b.height, b.depth_z}, wall, true, &root);
        content::add_shape(o, Shape::box, {0, b.height / 2 + 0.15f, 0}, {b.width_x + 0.4f, 0.3f, b.depth_z + 0.4f},
                           roof);
        // Window bands, one per floor, slightly proud of the walls.
        const int floors = static_cast<int>(b.height / 3.5f);
        for (int f = 0; f < floors && f < 14; ++f) {
            const float y = -b.height / 2 + 2.0f + static_cast<float>(f) * 3.5f;
            content::add_shape(o, Shape::box, {0, y, 0}, {b.width_x + 0.1f, 1.2f, b.depth_z + 0.1f}, glass);
        }
    }
}

void build_trees(Scene& scene, SceneObject& root) {
    const auto trunk = material("tree_trunk", {0.42f, 0.30f, 0.20f});
    const auto crown = material("tree_crown", {0.22f, 0.48f, 0.22f});
    int n = 0;
    for (const Block& b : blocks()) {
        if (b.district != District::park && b.district != District::suburb) continue;
        const float step = b.district == District::park ? 14.0f : 24.0f;
        for (float x = b.min_x + 6; x < b.max_x - 4; x += step)
            for (float z = b.min_z + 6; z < b.max_z - 4; z += step) {
                // Suburb trees stay in the back gardens, away from the houses.
                if (b.district == District::suburb && (std::abs(z - (b.min_z + b.max_z) / 2) > 12)) continue;
                const float jitter = std::sin(x * 12.9898f + z * 78.233f) * 3.0f;
                const float tx = x + jitter, tz = z - jitter;
                if (std::abs(tx - places::country_house.x) < 30 && std::abs(tz - places::country_house.z) < 30)
                    continue;
                SceneObject& t = make_block(scene, "tree_" + std::to_string(++n), tx, tz, ground_height + 0.15f,
                                            {0.6f, 3.0f, 0.6f}, trunk, true, &root);
                content::add_shape(t, Shape::sphere, {0, 2.8f, 0}, {4.0f, 4.0f, 4.0f}, crown);
            }
    }
}

// Lamp posts along the sidewalks, a step in from the kerb. A car knocks one
// over; people walk round them.
void build_street_lamps(Scene& scene, SceneObject& root) {
    const auto pole = material("lamp_pole", {0.25f, 0.27f, 0.30f});
    const auto lamp = material("lamp_light", {1.0f, 0.93f, 0.70f}, true);
    const float spacing = 36.0f, in_from_kerb = 0.8f;
    int n = 0;
    auto add = [&](float x, float z) {
        SceneObject& post = make_block(scene, "street_lamp_" + std::to_string(++n), x, z, ground_height + 0.15f,
                                       {0.22f, 5.5f, 0.22f}, pole, true, &root);
        content::add_shape(post, Shape::box, {0, 2.85f, 0}, {0.7f, 0.25f, 0.7f}, lamp).cast_shadows = false;
        auto& breakable = post.add<Physics_forObjects_and_destroy>();
        breakable.vehicle_s = true;
        breakable.mass_object = 60.0f;
        breakable.destroytime = 12.0f;
        breakable.DestroySound = content::sound("lamp_clang");
    };
    for (const Block& b : blocks()) {
        const float x0 = b.min_x - sidewalk_width + in_from_kerb, x1 = b.max_x + sidewalk_width - in_from_kerb;
        const float z0 = b.min_z - sidewalk_width + in_from_kerb, z1 = b.max_z + sidewalk_width - in_from_kerb;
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
    const auto concrete = material("concrete", {0.70f, 0.70f, 0.68f});
    const Vec3 c = places::overpass_centre;
    const float width = 2 * places::overpass_half_width;
    const float deck_top = c.y;
    make_block(scene, "overpass_deck", c.x, c.z, deck_top - 0.8f, {width, 0.8f, 40.0f}, concrete, true, &root);
    for (float dz : {-14.0f, 14.0f})
        for (float dx : {-places::overpass_half_width + 0.8f, places::overpass_half_width - 0.8f})
            make_block(scene, "overpass_pillar", c.x + dx, c.z + dz, ground_height, {1.0f, deck_top - 0.8f - ground_height, 1.0f},
                       concrete, true, &root);
    // Ramps: tilted slabs from the block down to the deck ends.
    const float rise = deck_top - (ground_height + 0.15f);
    const float run = 20.0f;
    const float length = std::sqrt(rise * rise + run * run);
    const float angle = glm::degrees(std::atan2(rise, run));
    for (int side : {-1, 1}) {
        const float mid_z = c.z + static_cast<float>(side) * (20.0f + run / 2);
        SceneObject& ramp = make_shape(scene, side < 0 ? "overpass_ramp_south" : "overpass_ramp_north", Shape::box,
                                       {c.x, ground_height + 0.15f + rise / 2 - 0.3f, mid_z},
                                       {width, 0.6f, length + 0.6f}, concrete, true, &root);
        // South ramp rises towards +z (pitch up = negative x angle).
        ramp.transform.set_local_euler_angles({side < 0 ? -angle : angle, 0, 0});
    }
    const auto rail = material("rail", {0.85f, 0.30f, 0.20f});
    for (float dx : {-places::overpass_half_width, places::overpass_half_width})
        make_block(scene, "overpass_rail", c.x + dx, c.z, deck_top, {0.3f, 1.0f, 40.0f}, rail, true, &root);
}

// The player's model: a figure that walks and runs with the on-foot
// character (vehicles/player.cpp).
SceneObject& build_character(Scene& scene, const figures::FigureLook& look) {
    SceneObject& p = scene.create(look.name);
    p.tag = "Player";
    p.transform.set_position(places::player_start);
    p.transform.set_local_euler_angles({0, -90, 0});
    figures::dress(scene, p, look);
    return p;
}

SceneObject& build_car_shell(Scene& scene) {
    SceneObject& car = scene.create("Police_car");
    car.tag = "Vehicle";
    scene.set_main_car(&car);
    car.transform.set_position(places::car_start);
    car.transform.set_local_euler_angles({0, 180, 0});
    // Where the player stands after a game saved while driving: by the
    // driver's door (the car's left side).
    SceneObject& spawn = scene.create("carpoint_player_spawn", &car);
    spawn.transform.set_local_position({-2.2f, 0.2f, 0.3f});
    return car;
}

void build_horns(Scene& scene, SceneObject& car, Game_controller& gc) {
    for (const char* name : {"horn", "horn_2"}) {
        SceneObject& o = scene.create(name, &car);
        auto& source = o.add<AudioSource>();
        source.clip = content::sound("horn");
        source.spatial_blend = 1.0f;
        source.min_distance = 8.0f;
        source.loop = std::string(name) == "horn_2";
        (std::string(name) == "horn" ? gc.horn : gc.horn_2) = &source;
    }
}

SceneObject& build_camera(Scene& scene, SceneObject& player, SceneObject& car) {
    SceneObject& cam = scene.create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.set_position(player.transform.position() + Vec3(6, 2.5f, 0));
    auto& camera = cam.add<Camera>();
    camera.far_plane = 900.0f;
    camera.culling_mask = ~(1u << content::minimap_layer);
    auto& on_foot = cam.add<OnFootCamera>();
    on_foot.target = player;
    auto& vehicle = cam.add<VehicleCamera>();
    vehicle.target = car;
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
                                   material("minimap_car", {0.15f, 0.45f, 1.0f}, true), false, &root);
    icon.layer = content::minimap_layer;
    // A white edge and a windscreen, so the car reads as a car on the map.
    add_shape(icon, Shape::box, {0, -0.2f, 0}, {8.5f, 0.6f, 12.5f}, material("minimap_car_edge", {1, 1, 1}, true))
        .cast_shadows = false;
    add_shape(icon, Shape::box, {0, 0.3f, 2.2f}, {4.6f, 0.6f, 2.0f}, material("minimap_car_glass", {0.75f, 0.9f, 1.0f}, true))
        .cast_shadows = false;
    SceneObject& flash = make_shape(scene, "minimap_car_backflash", Shape::cylinder, {0, -0.5f, 0}, {30, 0.5f, 30},
                                    material("minimap_flash", {1.0f, 0.85f, 0.1f}, true), false, &icon);
    flash.layer = content::minimap_layer;
    gc.minimap_car_icon = icon;
    gc.minimap_car_backflash = flash;
}

void build_teleport_points(Scene& scene, Game_controller& gc) {
    SceneObject& root = scene.create("teleport_points");
    const float lane = 3.5f, spacing = 25.0f;
    int n = 0;
    auto add = [&](float x, float z, float yaw) {
        if (!well_inside(x, z, 8.0f) || z < edges::beach_top_z + 4) return;
        SceneObject& p = scene.create("teleport_point_" + std::to_string(++n), &root);
        p.transform.set_position({x, ground_height + 0.7f, z});
        p.transform.set_local_euler_angles({0, yaw, 0});
        gc.teleport_points.push_back(p);
    };
    // Keep clear of crossings, where a car would block the junction.
    auto near_crossing = [](float along, const auto& cross_streets) {
        for (float c : cross_streets)
            if (std::abs(along - c) < street_width) return true;
        return false;
    };
    for (float x : streets_x)
        for (float z = area_min_z + 12; z < area_max_z; z += spacing)
            if (!near_crossing(z, streets_z)) add(x + lane, z, 0);
    for (float z : streets_z)
        for (float x = area_min_x + 12; x < area_max_x; x += spacing)
            if (!near_crossing(x, streets_x)) add(x, z - lane, 90);
}

void build_find_car_button(Scene& scene, Game_controller& gc) {
    SceneObject& ui = scene.find("UI_game") ? *scene.find("UI_game") : scene.create("UI_game");
    const content::ui::LabelledButton b = content::ui::labelled_button(
        scene, "button_find_teleport_car", "button_find_teleport_car_label", &ui, {{1.0f, 0.0f}, {-90, 190}, {150, 56}},
        content::ui::calls(gc, &Game_controller::ButtonTeleportMainCar), "", 0);
    gc.button_find_teleport_car = b.button.object();
    b.button.color = {0.95f, 0.75f, 0.15f, 0.92f};
    b.text.color = {0.1f, 0.1f, 0.1f, 1};
    SceneObject& label = b.text.object();
    auto& words = label.add<content::Localized_text>();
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

    SceneObject& car = build_car_shell(scene);
    SceneObject& man = build_character(scene, figures::player_man_look());
    SceneObject& woman = build_character(scene, figures::player_woman_look());
    SceneObject& camera = build_camera(scene, man, car);

    SceneObject& controller = scene.create("Game_controller");
    auto& gc = controller.add<Game_controller>();
    gc.main_camera = camera;
    gc.main_game_car = car;
    gc.main_game_player = man;
    gc.main_character_man = man;
    gc.main_character_woman = woman;
    build_horns(scene, car, gc);
    build_minimap_marks(scene, gc);
    build_teleport_points(scene, gc);
    build_find_car_button(scene, gc);
}

}  // namespace content::city
