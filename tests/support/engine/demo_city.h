/*
 * Builds a fixed street scene in code, with no random numbers, so each run lays out the same
 * picture. Everything visible in the world goes through one helper that creates an object with a
 * mesh renderer. The builders for streets, houses, car and screen widgets call it, or its widget
 * counterparts, with sizes worked out to meet or slightly overlap. The top-level builder runs them
 * on an empty scene and adds the light and two cameras, which are placed relative to the car. The
 * tests also use the small helpers alone to make scenes of their own.
 */
#pragma once
// A small street scene built only from the engine seam: blocks of houses,
// streets with markings, trees, a police car with its light bar, a sun, the
// chase camera and a mini-map camera, and a few HUD widgets. The window
// tests and the window bench draw it.

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"

namespace demo_city {

// The size goes to the renderer and not to the transform's scale, so children are placed in plain
// units whatever the size of their parent. Without a parent the local position is the world
// position.
inline engine::SceneObject& part(engine::Scene& scene, const std::string& name, engine::Shape shape,
                                 const engine::MaterialRef& m, engine::Vec3 position, engine::Vec3 size,
                                 engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = scene.create(name, parent);
    o.transform.set_local_position(position);
    auto& r = o.add<engine::MeshRenderer>();
    r.shape = shape;
    r.material = m;
    r.size = size;
    return o;
}

// Turns +z towards the target, left-handed. The two points must differ, and the direction must not
// be straight up or down, since the up vector is then parallel to it; the map camera uses Euler
// angles for that reason.
inline engine::Quat looking(const engine::Vec3& from, const engine::Vec3& to) {
    return glm::quatLookAtLH(glm::normalize(to - from), engine::Vec3(0, 1, 0));
}

// Parts are placed relative to the car, whose origin is on the ground under its middle with +z as
// the front. Moving or turning the returned object carries them all along.
inline engine::SceneObject& build_police_car(engine::Scene& scene, engine::Vec3 at, float yaw) {
    using engine::Shape;
    auto white = engine::make_material("car_body", {0.95f, 0.96f, 0.98f, 1});
    auto blue = engine::make_material("car_stripe", {0.1f, 0.25f, 0.75f, 1});
    auto glass = engine::make_material("car_glass", {0.08f, 0.1f, 0.14f, 1});
    auto tyre = engine::make_material("tyre", {0.08f, 0.08f, 0.09f, 1});
    auto red_lamp = engine::make_material("lamp_red", {1.0f, 0.12f, 0.1f, 1}, true);
    auto blue_lamp = engine::make_material("lamp_blue", {0.15f, 0.35f, 1.0f, 1}, true);
    auto head = engine::make_material("lamp_head", {1.0f, 0.97f, 0.8f, 1}, true);
    engine::SceneObject& car = scene.create("Police_car");
    car.tag = "Vehicle";
    car.transform.set_position(at);
    car.transform.set_euler_angles({0, yaw, 0});
    part(scene, "body", Shape::box, white, {0, 0.62f, 0}, {1.86f, 0.62f, 4.5f}, &car);
    // 0.02 wider than the body, so the stripe stands out 0.01 on each side instead of sharing the
    // body's surface and flickering.
    part(scene, "stripe", Shape::box, blue, {0, 0.6f, 0}, {1.88f, 0.18f, 4.3f}, &car);
    part(scene, "cabin", Shape::box, glass, {0, 1.18f, -0.25f}, {1.66f, 0.55f, 2.2f}, &car);
    part(scene, "roof", Shape::box, white, {0, 1.47f, -0.3f}, {1.6f, 0.06f, 1.9f}, &car);
    // The lamps are centred at 1.58 and 0.16 high, so they start at 1.50, just where the roof ends
    // (1.47 + 0.03).
    part(scene, "lightbar_red", Shape::box, red_lamp, {-0.35f, 1.58f, -0.1f}, {0.6f, 0.16f, 0.3f}, &car);
    part(scene, "lightbar_blue", Shape::box, blue_lamp, {0.35f, 1.58f, -0.1f}, {0.6f, 0.16f, 0.3f}, &car);
    // The body ends at z 2.25; a lamp 0.04 deep centred at 2.26 reaches 2.28 and so shows in front
    // of it.
    part(scene, "headlight_l", Shape::box, head, {-0.65f, 0.7f, 2.26f}, {0.4f, 0.14f, 0.04f}, &car);
    part(scene, "headlight_r", Shape::box, head, {0.65f, 0.7f, 2.26f}, {0.4f, 0.14f, 0.04f}, &car);
    const char* names[] = {"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"};
    // Read together with names by index. The first letter after the underscore is front or back
    // (z), the second right or left (x), so wheel_FR is at +x and +z.
    const float xs[] = {0.85f, -0.85f, 0.85f, -0.85f}, zs[] = {1.45f, 1.45f, -1.45f, -1.45f};
    // The wheels are 0.72 high with centres at 0.36, so they just touch the ground.
    for (int i = 0; i < 4; ++i) part(scene, names[i], Shape::wheel, tyre, {xs[i], 0.36f, zs[i]}, {0.28f, 0.72f, 0.72f}, &car);
    auto& horn = car.add<engine::AudioSource>();
    horn.spatial_blend = 1.0f;
    return car;
}

inline void build_houses(engine::Scene& scene) {
    using engine::Shape;
    const engine::Color walls[] = {{0.86f, 0.62f, 0.45f, 1}, {0.72f, 0.76f, 0.8f, 1}, {0.93f, 0.86f, 0.66f, 1},
                                   {0.62f, 0.42f, 0.38f, 1}, {0.55f, 0.66f, 0.58f, 1}, {0.9f, 0.9f, 0.88f, 1}};
    auto roof = engine::make_material("roof", {0.45f, 0.2f, 0.16f, 1});
    auto window = engine::make_material("window", {0.2f, 0.3f, 0.42f, 1});
    auto trunk = engine::make_material("trunk", {0.4f, 0.27f, 0.15f, 1});
    auto leaves = engine::make_material("leaves", {0.22f, 0.5f, 0.2f, 1});
    // Numbers the houses across all three loops and drives their height, width, colour and roof,
    // so changing the loop order changes the look of the whole city.
    int n = 0;
    for (int bx = -3; bx <= 3; ++bx) {
        for (int bz = -3; bz <= 4; ++bz) {
            for (int side : {-1, 1}) {
                // The + 9 keeps the left side of % from going negative: the smallest bx + bz is
                // -6, which gives 3. Houses therefore stand 16, 18 or 20 from the middle of their
                // street.
                const float x = static_cast<float>(side) * (16.0f + static_cast<float>((bx + bz + 9) % 3) * 2.0f) +
                                static_cast<float>(bx) * 60.0f;
                const float z = static_cast<float>(bz) * 24.0f;
                if (bx == 0 && std::abs(x) < 12.0f) continue;
                // Gives one of five heights from 6 to 20. House 1 has 7 % 5 = 2, so it is 6 + 2 *
                // 3.5 = 13 high.
                const float h = 6.0f + static_cast<float>((n * 7) % 5) * 3.5f;
                const float w = 10.0f + static_cast<float>(n % 3) * 2.0f;
                auto wall = engine::make_material("wall", walls[n % 6]);
                // Centred at half its height so that it stands on y 0. Windows and roof below are
                // placed from this centre, which is why they start from -h * 0.5 and h * 0.5.
                auto& house = part(scene, "house_" + std::to_string(n), Shape::box, wall, {x, h * 0.5f, z}, {w, h, 16.0f});
                // Rounded down, so the top row stays below the roof: a height of 13 gives 3.8 and
                // thus 3 rows of windows. The -side in their x puts them on the wall facing the
                // street.
                const int floors = static_cast<int>(h / 3.4f);
                for (int f = 0; f < floors; ++f)
                    for (int k = -1; k <= 1; ++k)
                        part(scene, "window", Shape::box, window,
                             {-static_cast<float>(side) * (w * 0.5f + 0.02f), -h * 0.5f + 2.0f + static_cast<float>(f) * 3.3f,
                              static_cast<float>(k) * 4.5f},
                             {0.08f, 1.4f, 1.8f}, &house);
                // The roof is 2.5 high and its centre is half of that above the wall's top, so it
                // rests on the house.
                if (n % 2 == 0) part(scene, "roof", Shape::ramp, roof, {0, h * 0.5f + 1.25f, 0}, {w, 2.5f, 16.0f}, &house);
                ++n;
            }
            // Houses are 16 deep and 24 apart, which leaves a gap of 8; the offset of 12 puts each
            // tree in the middle of it.
            part(scene, "tree_trunk", Shape::cylinder, trunk, {static_cast<float>(bx) * 60.0f + 9.5f, 1.5f, static_cast<float>(bz) * 24.0f + 12},
                 {0.4f, 3.0f, 0.4f});
            // The crown reaches from 2.5 to 5.5 and so covers the top of the trunk at 3.
            part(scene, "tree_crown", Shape::sphere, leaves, {static_cast<float>(bx) * 60.0f + 9.5f, 4.0f, static_cast<float>(bz) * 24.0f + 12},
                 {3.2f, 3.0f, 3.2f});
        }
    }
}

inline void build_streets(engine::Scene& scene) {
    using engine::Shape;
    auto grass = engine::make_material("grass", {0.36f, 0.55f, 0.3f, 1});
    auto asphalt = engine::make_material("asphalt", {0.22f, 0.22f, 0.24f, 1});
    auto kerb = engine::make_material("sidewalk", {0.62f, 0.6f, 0.57f, 1});
    auto paint = engine::make_material("road_paint", {0.95f, 0.92f, 0.75f, 1});
    auto sea = engine::make_material("sea", {0.12f, 0.4f, 0.6f, 0.85f});
    // One unit thick with its centre at -0.5, so its top is y 0, the level the other builders
    // stand things on.
    part(scene, "ground", Shape::box, grass, {0, -0.5f, 40}, {420, 1, 260});
    part(scene, "sea", Shape::plane, sea, {0, -0.2f, 260}, {900, 1, 200});
    for (int bx = -3; bx <= 3; ++bx) {
        const float x = static_cast<float>(bx) * 60.0f;
        // Flat layers end at different heights so that they do not fight for the same pixels:
        // streets at 0.03, the cross street at 0.035, markings at 0.05.
        part(scene, "street", Shape::box, asphalt, {x, 0.01f, 40}, {12, 0.04f, 240});
        // The street ends 6 from its middle and the sidewalk covers 6 to 9, so they meet without a
        // gap.
        part(scene, "sidewalk", Shape::box, kerb, {x - 7.5f, 0.08f, 40}, {3, 0.18f, 240});
        part(scene, "sidewalk", Shape::box, kerb, {x + 7.5f, 0.08f, 40}, {3, 0.18f, 240});
        // One marking every 5 units, each 2.2 long, leaves gaps of 2.8.
        for (int k = -19; k <= 27; ++k)
            part(scene, "marking", Shape::box, paint, {x, 0.04f, static_cast<float>(k) * 5.0f}, {0.2f, 0.02f, 2.2f});
    }
    part(scene, "cross_street", Shape::box, asphalt, {0, 0.015f, 84}, {400, 0.04f, 12});
    auto lamp = engine::make_material("lamp_post", {0.3f, 0.3f, 0.32f, 1});
    auto ramp = engine::make_material("ramp", {0.85f, 0.55f, 0.15f, 1});
    part(scene, "ramp", Shape::ramp, ramp, {0, 0.6f, 60}, {6, 1.2f, 6});
    for (int k = -3; k <= 4; ++k) {
        part(scene, "lamp_post", Shape::cylinder, lamp, {6.8f, 2.5f, static_cast<float>(k) * 24.0f}, {0.2f, 5.0f, 0.2f});
        part(scene, "lamp", Shape::capsule, engine::make_material("lamp_glow", {1, 0.95f, 0.7f, 1}, true),
             {6.8f, 5.1f, static_cast<float>(k) * 24.0f}, {0.5f, 0.8f, 0.5f});
    }
}

// The anchor is a fraction of the screen and the offset is added to it, so text at anchor {1, 1}
// needs negative offsets to stay in view.
inline engine::Text& hud_text(engine::Scene& scene, const std::string& name, const std::string& text,
                              engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, float font_size,
                              engine::SceneObject* parent = nullptr) {
    auto& t = scene.create(name, parent).add<engine::Text>();
    t.text = text;
    t.rect = {anchor, offset, size};
    t.font_size = font_size;
    return t;
}

inline engine::Button& hud_button(engine::Scene& scene, const std::string& name, const std::string& label,
                                  engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    engine::SceneObject& o = scene.create(name);
    auto& b = o.add<engine::Button>();
    b.rect = {anchor, offset, size};
    // The label gets the button's own rectangle and is its child, so it belongs to the button in
    // the scene tree.
    hud_text(scene, name + "_label", label, anchor, offset, size, 22, &o);
    return b;
}

inline void build_hud(engine::Scene& scene) {
    auto& panel = scene.create("money_panel").add<engine::Image>();
    panel.rect = {{0, 0}, {150, 40}, {260, 56}};
    panel.sprite = "panel";
    panel.color = {0.05f, 0.08f, 0.12f, 0.7f};
    auto& money = hud_text(scene, "text_money_ingame", "$ 1250", {0, 0}, {150, 40}, {240, 50}, 32);
    money.color = {1.0f, 0.85f, 0.25f, 1};
    // Sets the text's order explicitly because it shares its place with the panel.
    money.order = 1;
    hud_text(scene, "speed_text", "42 km/h", {1, 1}, {-140, -60}, {220, 60}, 36);
    hud_button(scene, "getInVehicle", "Drive", {1, 0.5f}, {-110, 0}, {160, 70});
    hud_button(scene, "button_find_teleport_car", "Find car", {1, 0.5f}, {-110, 90}, {160, 70});
    hud_button(scene, "button_garage_enter", "Гараж", {0, 1}, {110, -60}, {180, 70});
    auto& volume = scene.create("volume_slider").add<engine::Slider>();
    volume.rect = {{0.5f, 1}, {0, -40}, {300, 30}};
    volume.value = 0.7f;
}

// The whole scene; the chase camera looks at the car from behind.
inline void build(engine::Scene& scene) {
    // Streets, houses and car follow in any order, as none looks up what another has made; only
    // car_at ties the cameras to the car.
    auto& sun = scene.create("Sun").add<engine::Light>();
    sun.transform().set_euler_angles({50, 35, 0});
    sun.color = {1, 0.96f, 0.88f, 1};
    build_streets(scene);
    build_houses(scene);
    const engine::Vec3 car_at{-3.0f, 0.0f, 30.0f};
    build_police_car(scene, car_at, 12.0f);

    engine::SceneObject& cam = scene.create("Main Camera");
    // The eye is at (-0.5, 3.2, 22), 8 back along the world's z. The car's yaw of 12 degrees is
    // not applied, so the camera sees it slightly from the side.
    const engine::Vec3 eye = car_at + engine::Vec3(2.5f, 3.2f, -8.0f);
    cam.transform.set_position(eye);
    // Aims 4 units beyond the car's origin, which shows more of the road ahead.
    cam.transform.set_rotation(looking(eye, car_at + engine::Vec3(0, 0.8f, 4.0f)));
    auto& camera = cam.add<engine::Camera>();
    camera.far_plane = 400.0f;
    camera.layer_cull_distances[0] = 0.0f;
    cam.add<engine::AudioSource>();

    engine::SceneObject& map = scene.create("Minimap Camera");
    map.transform.set_position(car_at + engine::Vec3(0, 80, 0));
    // A pitch of 90 degrees looks straight down from 80 above the car; the far plane of 200 set
    // below leaves the ground well in range.
    map.transform.set_euler_angles({90, 0, 0});
    auto& map_camera = map.add<engine::Camera>();
    map_camera.orthographic = true;
    map_camera.orthographic_size = 40.0f;
    map_camera.depth = 1.0f;
    // Measured from the bottom left, so this is the upper right: at 1280 by 720, about columns 973
    // to 1254 and rows 29 to 288 from the top.
    map_camera.viewport = {0.76f, 0.60f, 0.22f, 0.36f};
    map_camera.clear_color = {0.3f, 0.45f, 0.3f, 1};
    map_camera.far_plane = 200.0f;

    build_hud(scene);
}

}  // namespace demo_city
