// The start menu's 3D set: a street corner at dusk in front of the garage,
// the police car at the kerb, the two player figures and the camera points.

#include <string>

#include "content/figures/figure_bodies.h"
#include "content/frontend/frontend_content.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "frontend/Start_game.h"
#include "platform/animation/animation_controller.h"
#include "platform/core/scene.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/media/rendering.h"

using namespace engine;
using content::add_shape;
using content::make_block;
using content::make_shape;
using content::make_shared_material;

namespace content::frontend {

namespace {

// Builds the menu's scenery from primitives under one root and gives Start_game the camera, the
// figures, their animation controllers and the points the camera can take. The layout runs along
// z: the road lies at negative z, the figures stand on the pavement at z = 0, and the garage and
// houses rise behind them with their fronts towards -z. The camera points are all on the road
// side, looking towards +z. Positions in the different builders are tuned to each other, so moving
// one part usually means moving others.
void build_street(Scene& scene, SceneObject& root) {
    make_block(scene, "menu_road", 0, -9, -0.1f, {80, 0.1f, 14}, make_shared_material("asphalt", {0.22f, 0.23f, 0.25f}), false,
               &root);
    // Starts at 0, the road's top (-0.1 + 0.1), and is 0.01 thick; level with the road, the two
    // surfaces would flicker.
    make_block(scene, "menu_road_line", 0, -9, 0.0f, {80, 0.01f, 0.25f}, make_shared_material("road_line", {0.95f, 0.85f, 0.3f}),
               false, &root);
    // The number after x and z is the underside: -0.1 + 0.25 puts the top at 0.15, the height at
    // which the houses, lamps and figures are placed. In z the strips meet edge to edge: road -16
    // to -2, pavement -2 to 4, square 4 to 24.
    make_block(scene, "menu_sidewalk", 0, 1, -0.1f, {80, 0.25f, 6}, make_shared_material("pavement", {0.66f, 0.66f, 0.64f}), false,
               &root);
    make_block(scene, "menu_square", 0, 14, -0.1f, {80, 0.24f, 20}, make_shared_material("paving", {0.78f, 0.72f, 0.62f}), false,
               &root);
}

void build_buildings(Scene& scene, SceneObject& root) {
    const auto glass_lit = make_shared_material("menu_window_lit", {1.0f, 0.82f, 0.5f}, true);
    const auto roof = make_shared_material("roof", {0.35f, 0.33f, 0.33f});
    struct House {
        float x, z, width, height;
        Color wall;
    };
    // The inner houses cover 10 to 22 on either side, which leaves 3 free beside the garage (-7 to
    // 7); the outer ones begin at 23.
    const House houses[] = {{-16, 12, 12, 14, {0.86f, 0.70f, 0.52f}},
                            {16, 13, 12, 18, {0.62f, 0.36f, 0.30f}},
                            {-30, 14, 14, 10, {0.70f, 0.58f, 0.40f}},
                            {30, 14, 14, 22, {0.55f, 0.62f, 0.70f}}};
    int n = 0;
    // The windows follow from the size of the house. The first one, 12 wide and 14 high, gets rows
    // at -4.8, -1.3, 2.2 and 5.7 and columns at -4.2, -1.6, 1.0 and 3.6, so 16 windows. The loop
    // limits keep them off the roof and the corners.
    for (const House& h : houses) {
        const std::string name = "menu_building_" + std::to_string(++n);
        // The material name includes the house's name because each house has its own wall colour.
        SceneObject& o = make_block(scene, name, h.x, h.z, 0.15f, {h.width, h.height, 8},
                                    make_shared_material(name + "_wall", h.wall), false, &root);
        // Offsets count from the centre of the block, so half the height is the top of the walls;
        // the slab rests there and overhangs by 0.2 on each side.
        add_shape(o, Shape::box, {0, h.height / 2 + 0.15f, 0}, {h.width + 0.4f, 0.3f, 8.4f}, roof);
        // Lit windows, a few a floor.
        for (float y = -h.height / 2 + 2.2f; y < h.height / 2 - 1.0f; y += 3.5f)
            for (float x = -h.width / 2 + 1.8f; x < h.width / 2 - 1.0f; x += 2.6f)
                add_shape(o, Shape::box, {x, y, -4.02f}, {1.2f, 1.4f, 0.05f}, glass_lit).cast_shadows = false;
    }
}

// The garage front: a wide door under a sign, behind the figures.
void build_garage_front(Scene& scene, SceneObject& root) {
    SceneObject& garage = make_block(scene, "menu_garage", 0, 12, 0.15f, {14, 6, 8},
                                     make_shared_material("garage_wall", {0.55f, 0.57f, 0.6f}), false, &root);
    // The wall's face is at -4. The door reaches out to -4.07 and the ribs to about -4.1, so each
    // layer stands in front of the one behind and stays visible.
    add_shape(garage, Shape::box, {0, -0.6f, -4.02f}, {8, 4.2f, 0.1f}, make_shared_material("garage_door", {0.62f, 0.66f, 0.7f}));
    for (float y = -2.2f; y < 1.4f; y += 0.6f)
        add_shape(garage, Shape::box, {0, y, -4.08f}, {7.8f, 0.05f, 0.05f}, make_shared_material("garage_door_rib", {0.5f, 0.53f, 0.57f}));
    add_shape(garage, Shape::box, {0, 2.05f, -4.1f}, {8.4f, 0.18f, 0.1f}, make_shared_material("menu_sign", {0.35f, 0.65f, 1.0f}, true))
        .cast_shadows = false;
}

void build_police_car(Scene& scene, SceneObject& root) {
    SceneObject& car = scene.create("menu_police_car", &root);
    car.transform.set_position({3.0f, 0, -5.4f});
    // Turned by 90 degrees, the 4.4 long car lies along the street, from x = 0.8 to 5.2, and stays
    // on the road side of the kerb at z = -2.
    car.transform.set_local_euler_angles({0, 90, 0});
    add_shape(car, Shape::box, {0, 0.65f, 0}, {1.8f, 0.6f, 4.4f}, make_shared_material("menu_car_body", {0.92f, 0.93f, 0.95f}));
    add_shape(car, Shape::box, {0, 1.2f, -0.2f}, {1.6f, 0.55f, 2.2f}, make_shared_material("menu_car_glass", {0.15f, 0.2f, 0.28f}));
    // Slightly wider than the body (1.82 against 1.8), so the stripe shows 0.01 proud of both
    // sides.
    add_shape(car, Shape::box, {0, 0.66f, 0}, {1.82f, 0.2f, 3.0f}, make_shared_material("menu_car_stripe", {0.1f, 0.16f, 0.38f}));
    // The lights rest on the cabin's roof: 1.2 + 0.275 = 1.475, which is also 1.55 - 0.075.
    add_shape(car, Shape::box, {-0.3f, 1.55f, -0.2f}, {0.5f, 0.15f, 0.3f}, make_shared_material("menu_light_red", {1, 0.1f, 0.1f}, true));
    add_shape(car, Shape::box, {0.3f, 1.55f, -0.2f}, {0.5f, 0.15f, 0.3f}, make_shared_material("menu_light_blue", {0.1f, 0.3f, 1}, true));
    // An axle height of 0.35 with a diameter of 0.7 makes the wheels touch y = 0, the road's top.
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.4f, 1.4f})
            add_shape(car, Shape::wheel, {x, 0.35f, z}, {0.3f, 0.7f, 0.7f}, make_shared_material("tyre", {0.08f, 0.08f, 0.09f}));
}

void build_lamps(Scene& scene, SceneObject& root) {
    const auto pole = make_shared_material("lamp_pole", {0.25f, 0.27f, 0.30f});
    const auto bulb = make_shared_material("lamp_light", {1.0f, 0.93f, 0.70f}, true);
    int n = 0;
    for (float x : {-6.0f, 6.0f, 20.0f}) {
        SceneObject& post = make_block(scene, "menu_lamp_" + std::to_string(++n), x, -1.5f, 0.15f, {0.22f, 5.5f, 0.22f},
                                       pole, false, &root);
        add_shape(post, Shape::box, {0, 2.85f, 0}, {0.7f, 0.25f, 0.7f}, bulb).cast_shadows = false;
        SceneObject& glow = scene.create("menu_lamp_light_" + std::to_string(n), &post);
        // From the post's centre, so the light hangs at 0.15 + 2.75 + 2.5 = 5.4, just under the
        // bulb. With a range of 14 the two nearest lamps reach the figures between them.
        glow.transform.set_local_position({0, 2.5f, 0});
        auto& light = glow.add<Light>();
        light.type = LightType::point;
        light.color = {1.0f, 0.85f, 0.6f, 1};
        light.intensity = 2.0f;
        light.range = 14.0f;
    }
}

// A player figure, dressed as in the city, with its animation controller.
SceneObject& build_figure(Scene& scene, SceneObject& root, const char* name, float x,
                          const content::figures::FigureLook& look) {
    SceneObject& figure = scene.create(name, &root);
    figure.transform.set_position({x, 0.15f, 0});
    // Figures face +z at rest; the half turn points them at the camera.
    figure.transform.set_local_euler_angles({0, 180, 0});
    content::figures::dress(scene, figure, look);
    return figure;
}

// The position is set in world space but the angles are local. They agree because the parent
// object is left unturned.
SceneObject& point(Scene& scene, SceneObject& root, const char* name, Vec3 at, Vec3 angles) {
    SceneObject& p = scene.create(name, &root);
    p.transform.set_position(at);
    p.transform.set_local_euler_angles(angles);
    return p;
}

}  // namespace

void build_menu_set(Scene& scene, Start_game& menu) {
    SceneObject& set = scene.create("menu_set");
    build_street(scene, set);
    build_buildings(scene, set);
    build_garage_front(scene, set);
    build_police_car(scene, set);
    build_lamps(scene, set);

    SceneObject& sun = scene.create("sun");
    sun.transform.set_local_euler_angles({12, -60, 0});
    auto& light = sun.add<Light>();
    light.color = {1.0f, 0.62f, 0.4f, 1};
    light.intensity = 0.8f;

    SceneObject& camera_object = scene.create("Main Camera");
    camera_object.tag = "MainCamera";
    auto& camera = camera_object.add<Camera>();
    camera.far_plane = 300.0f;
    camera.clear_color = {0.96f, 0.52f, 0.36f, 1};
    // The same angles as camera_default_point0 below; the position is not set here.
    camera_object.transform.set_local_euler_angles({2, 12, 0});
    // The car and the figures stay in the picture on a tall window.
    camera_object.add<KeepViewWidth>().field_of_view = camera.field_of_view;
    menu.Main_camera = camera_object;

    // The woman on the left, the man on the right, both turned a little to
    // each other.
    SceneObject& woman = build_figure(scene, set, "MainCharacter_woman", -1.0f, content::figures::player_woman_look());
    SceneObject& man = build_figure(scene, set, "MainCharacter_man", 1.0f, content::figures::player_man_look());
    menu.MainCharacter_man = man;
    menu.MainCharacter_woman = woman;
    // The result of get is dereferenced at once, so dress must have given the figure its
    // controller by now.
    menu.animator_man = *man.get<AnimationController>();
    menu.animator_woman = *woman.get<AnimationController>();

    SceneObject& points = scene.create("menu_camera_points");
    // The two default views look inwards from opposite sides: from x = -3.5 with yaw 12 and from
    // 4.5 with yaw -14, the lines of sight cross z = 0 near -0.5 and 1.3, close to the figures.
    menu.camera_default_point0 = point(scene, points, "camera_default_point0", {-3.5f, 1.9f, -14.0f}, {2, 12, 0});
    menu.camera_default_point1 = point(scene, points, "camera_default_point1", {4.5f, 1.6f, -13.0f}, {1, -14, 0});
    menu.camera_choosemenu_point = point(scene, points, "camera_choosemenu_point", {0, 1.3f, -4.2f}, {6, 0, 0});
    // Close views: the figure on the left of the screen, the name panel right.
    menu.camera_man_point = point(scene, points, "camera_man_point", {1.75f, 1.25f, -2.5f}, {6, 0, 0});
    // Both close points are 0.75 to the right of their figure (-0.25 for -1, 1.75 for 1), so a
    // figure that is moved needs its point moved by the same amount.
    menu.camera_woman_point = point(scene, points, "camera_woman_point", {-0.25f, 1.25f, -2.5f}, {6, 0, 0});
}

}  // namespace content::frontend
