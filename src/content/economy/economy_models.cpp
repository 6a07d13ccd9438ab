/*
 * Builds the looks of the economy's objects out of simple shapes: coins, gold parts, packs, drops,
 * lights and human figures. Each builder creates a named child under the given parent, adds shapes
 * with shared materials and returns the child, so the caller can keep or switch it. The item
 * models are centred on their origin, while a figure stands on it. Only figure adds a collider
 * here; the triggers of the items come from the caller.
 */
#include "content/economy/economy_models.h"

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/economy_settings.h"
#include "platform/media/rendering.h"
#include "platform/physics/collider.h"
#include "townsfolk/Miss_check_rotate.h"

using content::add_shape;
using content::make_shared_material;
using engine::Color;
using engine::SceneObject;
using engine::Shape;
using engine::Vec3;

namespace content::economy {

// The turn of 90 degrees about x lays the cylinder's axis along z, which stands the disc upright.
SceneObject& coin_model(engine::Scene& scene, const std::string& name, SceneObject& parent) {
    SceneObject& coin = scene.create(name, &parent);
    // Standing on its edge: the disc faces along z.
    coin.transform.set_local_euler_angles({90, 0, 0});
    add_shape(coin, Shape::cylinder, {0, 0, 0}, {0.9f, 0.12f, 0.9f}, make_shared_material("coin_gold", {1.0f, 0.8f, 0.2f}));
    // The face is narrower than the coin but thicker, 0.16 against 0.12, so it stands out 0.02 on
    // both sides and one shape serves front and back.
    add_shape(coin, Shape::cylinder, {0, 0, 0}, {0.66f, 0.16f, 0.66f}, make_shared_material("coin_face", {0.9f, 0.66f, 0.1f}));
    return coin;
}

SceneObject& gold_part_model(engine::Scene& scene, const std::string& name, SceneObject& parent) {
    // A gear wheel, tilted so that its teeth show.
    SceneObject& gear = scene.create(name, &parent);
    gear.transform.set_local_euler_angles({65, 0, 0});
    const auto gold = make_shared_material("gold_part", {1.0f, 0.72f, 0.08f}, true);
    add_shape(gear, Shape::cylinder, {0, 0, 0}, {0.8f, 0.25f, 0.8f}, gold);
    // Four teeth around the rim. The disc's radius is 0.4 and a tooth spans 0.36 to 0.58, so it is
    // sunk in by 0.04 and no gap shows.
    for (const Vec3& at : {Vec3{0.47f, 0, 0}, Vec3{-0.47f, 0, 0}, Vec3{0, 0, 0.47f}, Vec3{0, 0, -0.47f}})
        add_shape(gear, Shape::box, at, {0.22f, 0.25f, 0.22f}, gold);
    add_shape(gear, Shape::cylinder, {0, 0, 0}, {0.26f, 0.3f, 0.26f}, make_shared_material("gold_part_hub", {0.35f, 0.25f, 0.05f}));
    return gear;
}

// A point light with an optional see-through ball around it.
SceneObject& glow(engine::Scene& scene, const std::string& name, SceneObject& parent, Color colour, float range,
                  bool halo) {
    SceneObject& o = scene.create(name, &parent);
    auto& light = o.add<engine::Light>();
    light.type = engine::LightType::point;
    light.color = colour;
    light.range = range;
    light.intensity = 1.5f;
    // The ball takes the light's colour but its own alpha of 0.16. It casts no shadow because it
    // encloses the light. The material is named after the light, so lights that share a name, such
    // as the moneyLight of each pickup, should share a colour too.
    if (halo)
        add_shape(o, Shape::sphere, {0, 0, 0}, {1.15f, 1.15f, 1.15f},
                  make_shared_material("glow_" + name, {colour.r, colour.g, colour.b, 0.16f}, true))
            .cast_shadows = false;
    return o;
}

// The bands are 0.84 across against the crate's 0.8, so they stand out 0.02 on each side instead
// of sinking into its faces.
SceneObject& pack_model(engine::Scene& scene, const std::string& name, SceneObject& parent) {
    SceneObject& crate = scene.create(name, &parent);
    add_shape(crate, Shape::box, {0, 0, 0}, {0.8f, 0.8f, 0.8f}, make_shared_material("secretpack_box", {0.45f, 0.2f, 0.75f}));
    const auto band = make_shared_material("secretpack_band", {1.0f, 0.85f, 0.3f}, true);
    add_shape(crate, Shape::box, {0, 0, 0}, {0.84f, 0.14f, 0.84f}, band);
    add_shape(crate, Shape::box, {0, 0, 0}, {0.14f, 0.84f, 0.84f}, band);
    // The knob has a radius of 0.15 around 0.55, so it rests on the crate's top at 0.4.
    add_shape(crate, Shape::sphere, {0, 0.55f, 0}, {0.3f, 0.3f, 0.3f}, band);
    return crate;
}

// The numbers match the identifiers in the drop table of build_collectibles. A new drop needs a
// case here to get its own look.
DropLook drop_look(int identifier) {
    switch (identifier) {
        case 1: return {DropPart::wheel, {0.85f, 0.86f, 0.9f}};   // chrome
        case 2: return {DropPart::wheel, {0.95f, 0.72f, 0.2f}};   // gold
        case 3: return {DropPart::wheel, {0.85f, 0.15f, 0.15f}};  // red
        case 4: return {DropPart::spoiler, {0.12f, 0.12f, 0.14f}};
        case 5: return {DropPart::spoiler, {0.8f, 0.2f, 0.1f}};
        case 6: return {DropPart::wheel, {0.1f, 0.8f, 0.9f}};     // cyan
        // An unknown identifier still gives a usable model, a grey wheel.
        default: return {DropPart::wheel, {0.5f, 0.5f, 0.5f}};
    }
}

// The disc goes on the parent and the part on a child with the spinning component, so the part
// turns while the disc lies still. The disc's underside is 1.0 below the drop's origin.
SceneObject& drop_model(engine::Scene& scene, const std::string& name, SceneObject& parent, int identifier) {
    add_shape(parent, Shape::cylinder, {0, -0.95f, 0}, {2.2f, 0.1f, 2.2f}, make_shared_material("drop_glow", {0.2f, 0.9f, 1.0f, 0.8f}, true));
    SceneObject& model = scene.create(name, &parent);
    // Turns slowly so the part reads as a wheel or a spoiler from any side.
    model.add<Miss_check_rotate>().spin_speed = content::settings::economy::drop_spin_speed;
    const DropLook look = drop_look(identifier);
    // The identifier is in the material's name, so each drop keeps its own colour.
    const auto colour = make_shared_material("drop_part_" + std::to_string(identifier), look.colour);
    if (look.part == DropPart::wheel) {
        // The layers share one centre and grow along the axle: tyre 0.4, rim 0.44, spokes 0.47,
        // cap 0.5. Each shows in front of the one before it, on both sides of the wheel.
        add_shape(model, Shape::wheel, {0, 0, 0}, {0.4f, 1.2f, 1.2f}, make_shared_material("drop_tyre", {0.08f, 0.08f, 0.09f}));
        add_shape(model, Shape::wheel, {0, 0, 0}, {0.44f, 0.78f, 0.78f}, colour);
        const auto hub = make_shared_material("drop_hub", {0.3f, 0.3f, 0.32f});
        add_shape(model, Shape::box, {0, 0, 0}, {0.47f, 0.72f, 0.09f}, hub);
        add_shape(model, Shape::box, {0, 0, 0}, {0.47f, 0.09f, 0.72f}, hub);
        add_shape(model, Shape::wheel, {0, 0, 0}, {0.5f, 0.22f, 0.22f}, colour);
    } else {
        add_shape(model, Shape::box, {0, 0.25f, 0}, {1.8f, 0.08f, 0.5f}, colour);
        for (float x : {-0.6f, 0.6f}) add_shape(model, Shape::box, {x, -0.1f, 0}, {0.08f, 0.6f, 0.12f}, colour);
        // The end plates are centred 0.92 out, where the 1.8 wide blade ends at 0.9, so they close
        // off its tips.
        for (float x : {-0.92f, 0.92f}) add_shape(model, Shape::box, {x, 0.25f, 0}, {0.05f, 0.35f, 0.55f}, colour);
    }
    return model;
}

SceneObject& figure(engine::Scene& scene, const std::string& name, SceneObject& parent, const FigureLook& look) {
    SceneObject& body = scene.create(name, &parent);
    const auto skin = make_shared_material("skin", {0.92f, 0.76f, 0.62f});
    // Jacket and trousers use materials named after the figure, so two figures with different
    // names can differ in colour; skin and hat are common to them.
    const auto jacket = make_shared_material(name + "_jacket", look.jacket);
    add_shape(body, Shape::capsule, {0, 0.55f, 0}, {0.48f, 1.1f, 0.48f}, make_shared_material(name + "_trousers", look.trousers));
    add_shape(body, Shape::capsule, {0, 1.22f, 0}, {0.66f, 0.74f, 0.46f}, jacket);
    add_shape(body, Shape::capsule, {0.38f, 1.15f, 0}, {0.16f, 0.6f, 0.16f}, jacket);
    add_shape(body, Shape::capsule, {-0.38f, 1.15f, 0}, {0.16f, 0.6f, 0.16f}, jacket);
    add_shape(body, Shape::sphere, {0, 1.74f, 0}, {0.34f, 0.36f, 0.34f}, skin);
    if (look.hat) {
        const auto hat = make_shared_material("figure_hat", {0.12f, 0.1f, 0.1f});
        add_shape(body, Shape::cylinder, {0, 1.9f, 0}, {0.62f, 0.03f, 0.62f}, hat);
        add_shape(body, Shape::cylinder, {0, 1.99f, 0}, {0.4f, 0.2f, 0.4f}, hat);
    }
    if (look.sign) {
        add_shape(body, Shape::box, {0.5f, 1.0f, 0.25f}, {0.05f, 1.3f, 0.05f}, make_shared_material("sign_post", {0.45f, 0.32f, 0.2f}));
        add_shape(body, Shape::box, {0.5f, 1.7f, 0.27f}, {0.9f, 0.55f, 0.04f}, make_shared_material("sale_sign", {1.0f, 0.85f, 0.1f}, true));
    }
    // The capsule makes the body solid, from the feet up to 1.9. The hat and the sign rise above
    // it, and the arms reach a little past its radius of 0.35.
    auto& solid = body.add<engine::CapsuleCollider>();
    solid.radius = 0.35f;
    solid.height = 1.9f;
    solid.center = {0, 0.95f, 0};
    return body;
}

}  // namespace content::economy
