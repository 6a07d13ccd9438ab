/*
 * Builds wheels, spoilers and the garage car's body by hanging primitive shapes on scene objects.
 * The wheel functions share one style table, so a wheel and its menu colour agree for a given set.
 * Painted pieces look up the car_body material by name instead of making one, so it has to be
 * registered before these functions run. The other colours are made here under fixed names.
 */
#include "content/garage/car_part_models.h"

#include "content/look/materials.h"
#include "content/look/shapes.h"

namespace content::garage::models {

using content::add_shape;
using content::find_material;
using content::make_shared_material;
using engine::Shape;
using engine::Vec3;

namespace {

struct WheelStyle {
    float radius;
    float width;
    float rim;  // rim diameter as a share of the tyre's
    engine::Color rim_colour;
};

// Set n reads row n - 1, so the row order is the set numbering: moving a row changes which look a
// set gets.
const WheelStyle wheel_styles[] = {
    {0.36f, 0.26f, 0.55f, {0.72f, 0.73f, 0.76f, 1}},  // steel
    {0.36f, 0.27f, 0.62f, {0.95f, 0.95f, 0.95f, 1}},  // white sport
    {0.36f, 0.28f, 0.66f, {0.86f, 0.66f, 0.20f, 1}},  // gold
    {0.37f, 0.29f, 0.64f, {0.78f, 0.10f, 0.10f, 1}},  // red
    {0.37f, 0.32f, 0.68f, {0.16f, 0.36f, 0.86f, 1}},  // blue wide
    {0.38f, 0.30f, 0.74f, {0.90f, 0.92f, 0.96f, 1}},  // chrome
};

}  // namespace

engine::Color wheel_colour(int set) { return wheel_styles[set - 1].rim_colour; }

engine::SceneObject& wheel(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, int set,
                           const Vec3& local_position) {
    const WheelStyle& s = wheel_styles[set - 1];
    engine::SceneObject& w = scene.create(name, &parent);
    w.transform.set_local_position(local_position);
    // Shapes take full extents, with the axle along x. Set 1 gives d = 0.72 and a rim of 0.72 *
    // 0.55 = 0.396.
    const float d = 2 * s.radius;
    add_shape(w, Shape::wheel, {0, 0, 0}, {s.width, d, d}, make_shared_material("tyre", {0.08f, 0.08f, 0.09f}));
    // The extra 0.02 lets the rim stand 0.01 out of each side of the tyre; at equal width their
    // faces would coincide.
    add_shape(w, Shape::wheel, {0, 0, 0}, {s.width + 0.02f, d * s.rim, d * s.rim},
              make_shared_material("rim_" + std::to_string(set), s.rim_colour));
    return w;
}

// The shapes use the garage body's coordinates, and local_position shifts them to fit another
// body. The driven car passes (0, -0.41, -0.1), which takes the lip from y 0.8 to 0.39.
engine::SceneObject& spoiler(engine::Scene& scene, const std::string& name, engine::SceneObject& parent, int k,
                             const Vec3& local_position) {
    engine::SceneObject& o = scene.create(name, &parent);
    o.transform.set_local_position(local_position);
    const auto paint = find_material("car_body");
    const auto black = make_shared_material("spoiler_black", {0.07f, 0.07f, 0.08f});
    const auto carbon = make_shared_material("spoiler_carbon", {0.16f, 0.17f, 0.19f});
    switch (k) {
        case 1:  // a lip on the boot lid
            add_shape(o, Shape::box, {0, 0.8f, -2.05f}, {1.6f, 0.07f, 0.28f}, paint);
            break;
        case 2:  // a wing on two posts
            // Posts end at 1.03 and the wing starts at 1.02, so no gap shows between them.
            for (float x : {-0.55f, 0.55f}) add_shape(o, Shape::box, {x, 0.9f, -2.05f}, {0.06f, 0.26f, 0.12f}, black);
            add_shape(o, Shape::box, {0, 1.05f, -2.08f}, {1.7f, 0.06f, 0.38f}, black);
            break;
        default:  // a tall racing wing with end plates
            for (float x : {-0.6f, 0.6f}) add_shape(o, Shape::box, {x, 0.98f, -2.05f}, {0.06f, 0.46f, 0.14f}, carbon);
            add_shape(o, Shape::box, {0, 1.22f, -2.1f}, {1.9f, 0.05f, 0.46f}, carbon);
            for (float x : {-0.95f, 0.95f}) add_shape(o, Shape::box, {x, 1.17f, -2.1f}, {0.03f, 0.22f, 0.5f}, carbon);
            break;
    }
    return o;
}

void police_body(engine::Scene&, engine::SceneObject& body) {
    const auto paint = find_material("car_body");
    const auto glass = find_material("car_glass");
    const auto black = make_shared_material("bumper_black", {0.09f, 0.09f, 0.1f});
    // Its top at 0.45 + 0.31 = 0.76 and tail at z -2.25 are what the spoiler positions rely on.
    add_shape(body, Shape::box, {0, 0.45f, 0}, {1.9f, 0.62f, 4.5f}, paint);
    add_shape(body, Shape::box, {0, 1.0f, -0.25f}, {1.62f, 0.5f, 2.3f}, glass);
    add_shape(body, Shape::box, {0, 1.27f, -0.25f}, {1.55f, 0.06f, 2.0f}, paint);
    add_shape(body, Shape::box, {0, 0.28f, 2.27f}, {1.95f, 0.26f, 0.12f}, black);
    add_shape(body, Shape::box, {0, 0.28f, -2.27f}, {1.95f, 0.26f, 0.12f}, black);
    // 0.03 wider than the paint box, so the stripe stands 0.015 out of each side.
    add_shape(body, Shape::box, {0, 0.55f, 0}, {1.93f, 0.12f, 3.0f}, make_shared_material("police_stripe", {0.1f, 0.2f, 0.55f}));
    for (float x : {-0.7f, 0.7f}) {
        add_shape(body, Shape::box, {x, 0.58f, 2.26f}, {0.32f, 0.14f, 0.04f},
                  make_shared_material("headlight", {1.0f, 0.97f, 0.85f}, true));
        add_shape(body, Shape::box, {x, 0.58f, -2.26f}, {0.32f, 0.14f, 0.04f},
                  make_shared_material("taillight", {0.9f, 0.1f, 0.1f}, true));
    }
    // The roof ends at 1.27 + 0.03 = 1.30, exactly where the bar, 0.12 high around 1.36, begins.
    add_shape(body, Shape::box, {-0.3f, 1.36f, -0.1f}, {0.55f, 0.12f, 0.25f}, make_shared_material("lightbar_red", {1, 0.1f, 0.1f}, true));
    add_shape(body, Shape::box, {0.3f, 1.36f, -0.1f}, {0.55f, 0.12f, 0.25f},
              make_shared_material("lightbar_blue", {0.1f, 0.3f, 1}, true));
}

}  // namespace content::garage::models
