// The garage room seen on the garage screens: it lies under the garage
// building, out of sight of the city, with its own camera, three lights and
// the garage model of the car on the floor.

#include <string>

#include "content/plan/city_layout.h"
#include "content/garage/car_part_models.h"
#include "content/garage/garage_content.h"
#include "content/garage/showroom_dressing.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/garage_settings.h"
#include "garage/GarageCameraFraming.h"
#include "garage/GarageCameraRotate.h"
#include "garage/GarageCarSettle.h"
#include "garage/Garage_controller.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/scene.h"
#include "platform/media/rendering.h"

namespace content::garage {

using content::make_block;
using content::make_shared_material;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The floor centre of the room, where the car model stands.
const Vec3 room_floor{content::city::places::garage_centre.x, 6.0f, content::city::places::garage_centre.z};
constexpr float room_size = 2 * room::half_width, room_height = room::height;
// The model's place under its stand (Upgrade_tuning puts it there).
const Vec3 model_place{-6.35f, -1.5f, 0.3f};

// Blocks are given as x, z and then the height of their base. The floor's base lies 0.2 under
// room_floor and the slab is 0.2 thick, so its top is at y 6.0, where the walls start and the car
// stands. The walls are centred on the half width, so their inner faces lie 0.1 inside it; the
// dressing counts on that.
void build_room(engine::Scene& scene, SceneObject& root) {
    const float x = room_floor.x, z = room_floor.z, y = room_floor.y, h = room::half_width;
    auto tiles = make_shared_material("garage_room_tiles", {0.47f, 0.48f, 0.5f});
    tiles->surface = engine::Surface::sidewalk;
    make_block(scene, "garage_room_floor", x, z, y - 0.2f, {room_size, 0.2f, room_size}, tiles, true, &root);
    make_block(scene, "garage_room_ceiling", x, z, y + room_height, {room_size, 0.2f, room_size},
               make_shared_material("garage_ceiling", {0.75f, 0.76f, 0.78f}), true, &root);
    const auto wall = make_shared_material("garage_wall", {0.62f, 0.64f, 0.68f});
    make_block(scene, "garage_room_wall_n", x, z + h, y, {room_size, room_height, 0.2f}, wall, true, &root);
    make_block(scene, "garage_room_wall_s", x, z - h, y, {room_size, room_height, 0.2f}, wall, true, &root);
    make_block(scene, "garage_room_wall_e", x + h, z, y, {0.2f, room_height, room_size}, wall, true, &root);
    make_block(scene, "garage_room_wall_w", x - h, z, y, {0.2f, room_height, room_size}, wall, true, &root);
    // The dressing measures its places from its parent, so this object carries the offset to the
    // floor centre.
    SceneObject& dressing = scene.create("garage_room_dressing", &root);
    dressing.transform.set_position(room_floor);
    build_showroom_dressing(scene, dressing);
}

void build_lights(engine::Scene& scene, Garage_controller& g, SceneObject& root) {
    const Vec3 top = room_floor + Vec3(0, room_height - 0.3f, 0);
    SceneObject& main = scene.create("garage_light", &root);
    main.transform.set_position(top);
    auto& light = main.add<engine::Light>();
    light.type = engine::LightType::point;
    light.range = 17.0f;
    light.intensity = 1.4f;
    g.garage_light = main;

    SceneObject& lamps = scene.create("garage_light_lamps", &root);
    lamps.transform.set_position(room_floor);
    // One lamp for each side wall: a centre 0.3 inside the half width and a thickness of 0.1 leave
    // 0.15 between the lamp and the wall's inner face. Both hang from one parent, so the single
    // handle stored below covers the pair.
    for (float dx : {-room_size / 2 + 0.3f, room_size / 2 - 0.3f}) {
        SceneObject& lamp = content::make_shape(scene, "garage_lamp", engine::Shape::box, {dx, 2.8f, 0},
                                                {0.1f, 0.25f, 3.0f}, make_shared_material("garage_lamp", {1, 0.95f, 0.85f}, true),
                                                false, &lamps);
        auto& l = lamp.add<engine::Light>();
        l.type = engine::LightType::point;
        l.range = 8.0f;
        l.color = {1, 0.93f, 0.8f, 1};
    }
    g.garage_light_lamps = lamps;

    // Three strip lamps across the ceiling (turned to point the spot down, so
    // local y runs along the room and z is their depth).
    const auto strip = make_shared_material("garage_ceiling_panel", {0.95f, 0.97f, 1}, true);
    const Vec3 strip_size{0.3f, room_size - 4.0f, 0.06f};
    // The root is given no position of its own, so a point in room coordinates can serve as a
    // local one here. The strips come 0.1 below the ceiling: 0.3 down for top, then 0.2 up again.
    SceneObject& ceiling = content::make_shape(scene, "garage_light_ceiling", engine::Shape::box,
                                               top + Vec3(0, 0.2f, 0), strip_size, strip, false, &root);
    for (float dx : {-3.2f, 3.2f}) content::add_shape(ceiling, engine::Shape::box, {dx, 0, 0}, strip_size, strip);
    auto& panel = ceiling.add<engine::Light>();
    panel.type = engine::LightType::spot;
    panel.range = 10.0f;
    ceiling.transform.set_local_euler_angles({90, 0, 0});
    g.garage_light_ceiling = ceiling;
}

// The camera hangs on a pivot at the floor centre, so turning the pivot swings the camera round
// the car while the car stays in the middle of the view. The framings are written like the start
// pose, with the car at the origin and the camera at negative z.
void build_camera(engine::Scene& scene, Garage_controller& g, SceneObject& root) {
    SceneObject& pivot = scene.create("garage_camera_pivot", &root);
    pivot.transform.set_position(room_floor);
    pivot.transform.set_local_euler_angles({0, 210, 0});
    pivot.add<GarageCameraRotate>().speedModifier = content::settings::garage::view_turn_per_pixel;
    SceneObject& cam = scene.create("garage_camera", &pivot);
    cam.transform.set_local_position({0, 1.9f, -6.2f});
    cam.transform.set_local_euler_angles({10, 0, 0});
    auto& camera = cam.add<engine::Camera>();
    camera.field_of_view = 45.0f;
    camera.far_plane = 60.0f;
    camera.clear_color = {0.1f, 0.11f, 0.13f, 1};
    camera.clear_sky = false;
    camera.depth = 1.0f;
    g.garage_camera = cam;
    auto& framing = cam.add<GarageCameraFraming>();
    framing.ease = content::settings::garage::camera_ease_per_second;
    using F = GarageCameraFraming::Framing;
    framing.whole_car = F{{0, 2.4f, -6.9f}, {17, 0, 0}, 45};
    // The order decides which view belongs to which menu, so a new view must leave the others in
    // their places. The last one stands at positive z and turns by 180 degrees to look back at the
    // car.
    framing.menus = {F{{0.6f, 1.1f, -4.6f}, {15, -6, 0}, 40},   // the wheels, from low and near
                     F{{0, 2.6f, -7.2f}, {19, 0, 0}, 45},        // the paint: the whole car
                     F{{0, 2.3f, -6.4f}, {17, 0, 0}, 42},        // the windows
                     F{{0, 1.5f, -6.6f}, {14, 0, 0}, 42},        // the ride height, from the side
                     F{{0, 3.4f, 6.0f}, {30, 180, 0}, 42}};      // the spoiler, from behind
}

// The stand's offset and the model's place cancel out: the stand is at height 6.0 + 1.5 = 7.5 and
// the car 1.5 below it, which puts the car's origin back on the floor at 6.0. The same holds for x
// and z.
void build_model(engine::Scene& scene, Upgrade_tuning& t, SceneObject& root) {
    SceneObject& stand = scene.create("garage_car_stand", &root);
    stand.transform.set_position(room_floor - model_place);
    SceneObject& car = scene.create("garage_car", &stand);
    car.transform.set_local_position(model_place);
    auto& settle = car.add<GarageCarSettle>();
    // Measured in the stand's space, like the car's local position: -1.5 is floor level there.
    settle.rest_height = model_place.y;
    settle.gravity = content::settings::garage::model_settle_gravity;
    t.garage_car = car;

    SceneObject& body = scene.create("garage_car_body", &car);
    body.transform.set_local_position({-0.041f, 0.301f, 0.034f});
    content::garage::models::police_body(scene, body);
    t.garage_car_body = body;

    // In the same order as corners, with +z as the front of the car. These places are at floor
    // level; the wheel radius added below lifts the hubs so that the tyres touch the floor.
    const Vec3 wheel_places[] = {{-0.86f, 0, 1.38f}, {0.86f, 0, 1.38f}, {-0.86f, 0, -1.38f}, {0.86f, 0, -1.38f}};
    const char* corners[] = {"FL", "FR", "BL", "BR"};
    for (int set = 1; set <= Upgrade_tuning::wheel_sets; ++set) {
        // The wheels hang on the car and not on the body, so moving the body up or down leaves
        // them on the floor, while the spoilers hang on the body and follow it. The sets share the
        // same four places and overlap when more than one is visible.
        SceneObject& group = scene.create("garage_group_wheels" + std::to_string(set), &car);
        for (int w = 0; w < 4; ++w)
            content::garage::models::wheel(scene, "garage_wheel_0" + std::to_string(set) + "_" + corners[w], group, set,
                                 wheel_places[w] + Vec3(0, content::garage::models::wheel_radius, 0));
        t.garage_group_wheels[static_cast<std::size_t>(set - 1)] = group;
    }
    for (int k = 1; k <= 3; ++k)
        t.garage_car_spoiler[static_cast<std::size_t>(k - 1)] =
            content::garage::models::spoiler(scene, "garage_car_spoiler" + std::to_string(k), body, k, {0, 0, 0});
}

}  // namespace

void build_showroom(engine::Scene& scene, Garage_controller& g, Upgrade_tuning& t) {
    SceneObject& root = scene.create("garage_room");
    build_room(scene, root);
    build_lights(scene, g, root);
    build_camera(scene, g, root);
    // This lookup works only after build_camera has stored the camera. With no camera or no
    // framing component the panels are simply not passed on.
    if (auto* framing = g.garage_camera ? g.garage_camera->get<GarageCameraFraming>() : nullptr)
        framing->menu_panels = t.menu_panels;
    build_model(scene, t, root);
}

}  // namespace content::garage
