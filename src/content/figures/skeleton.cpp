/*
 * Builds a figure from two tables: bones gives the tree of joints with their rest pose, parts the
 * shapes that hang on them. build_skeleton creates the bones first, then looks them up by name to
 * attach the shapes, with shaped adjusting sizes and paint choosing materials for the look. Height
 * is applied by multiplying positions and sizes, so the bone objects themselves are given no
 * scale.
 */
#include "content/figures/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/look/materials.h"
#include "content/look/shapes.h"

using namespace engine;

namespace content::figures {

namespace {

// Measured on a 1.75 m figure; everything scales with the height.
struct BonePlacement {
    const char* name;
    const char* parent;  // null: the figure's root
    Vec3 position;       // in the parent bone
    Vec3 rest_degrees;
};

// A parent must stand before its children, because build_skeleton looks it up while creating them.
// The leg lengths are tied to the shoes in parts: 0.95 - 0.07 - 0.44 puts the knee at 0.44, and
// the shoe reaches 0.405 + 0.035 = 0.44 below it, exactly to the root's zero. Changing one alone
// lifts or sinks the figure.
const BonePlacement bones[] = {
    {bone::hips, nullptr, {0, 0.95f, 0}, {0, 0, 0}},
    {bone::spine, bone::hips, {0, 0.08f, 0}, {0, 0, 0}},
    {bone::head, bone::spine, {0, 0.5f, 0}, {0, 0, 0}},
    {bone::upper_arm_l, bone::spine, {-0.23f, 0.45f, 0}, {0, 0, -6}},
    {bone::lower_arm_l, bone::upper_arm_l, {0, -0.29f, 0}, {0, 0, 0}},
    {bone::hand_l, bone::lower_arm_l, {0, -0.27f, 0}, {0, 0, 0}},
    {bone::upper_arm_r, bone::spine, {0.23f, 0.45f, 0}, {0, 0, 6}},
    {bone::lower_arm_r, bone::upper_arm_r, {0, -0.29f, 0}, {0, 0, 0}},
    {bone::hand_r, bone::lower_arm_r, {0, -0.27f, 0}, {0, 0, 0}},
    {bone::upper_leg_l, bone::hips, {-0.1f, -0.07f, 0}, {0, 0, 0}},
    {bone::lower_leg_l, bone::upper_leg_l, {0, -0.44f, 0}, {0, 0, 0}},
    {bone::upper_leg_r, bone::hips, {0.1f, -0.07f, 0}, {0, 0, 0}},
    {bone::lower_leg_r, bone::upper_leg_r, {0, -0.44f, 0}, {0, 0, 0}},
};

// A hand's own axes: x runs down the fingers, y out of the palm's back
// towards the front, so that what it holds sits in front of the palm.
Quat hand_rest() {
    // The columns are the hand's x, y and z axes seen from the lower arm. They must stay
    // perpendicular, of unit length and right-handed, or quat_cast gives no valid rotation.
    const glm::mat3 axes(Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0));
    return glm::quat_cast(axes);
}

enum class Paint { skin, shirt, sleeve, trousers, leg, shoes, hair };

MaterialRef paint(const FigureLook& look, Paint p) {
    const std::string& n = look.name;
    switch (p) {
        case Paint::skin: return make_shared_material("figure_skin_" + n, look.skin);
        case Paint::shirt: return make_shared_material("figure_shirt_" + n, look.shirt);
        case Paint::sleeve:
            // Sleeve and leg are choices, not colours: they resolve in one step to skin or cloth.
            // Only the lower arms use sleeve, so short sleeves still cover the upper arms.
            return look.short_sleeves ? paint(look, Paint::skin) : paint(look, Paint::shirt);
        case Paint::trousers: return make_shared_material("figure_trousers_" + n, look.trousers);
        case Paint::leg: return look.skirt ? paint(look, Paint::skin) : paint(look, Paint::trousers);
        case Paint::shoes: return make_shared_material("figure_shoes_" + n, look.shoes);
        case Paint::hair: return make_shared_material("figure_hair_" + n, look.hair);
    }
    // Reached only by a value outside the enumerators; it gives such a value a material too.
    return paint(look, Paint::skin);
}

struct BodyPart {
    const char* bone;
    Shape shape;
    Vec3 offset;
    Vec3 size;
    Paint paint;
};

// Offsets and sizes are in the bone's own axes. For the hands, x runs down the fingers, so their
// 0.05 offset moves the box towards the fingertips, not sideways.
const BodyPart parts[] = {
    {bone::hips, Shape::box, {0, 0, 0}, {0.32f, 0.2f, 0.2f}, Paint::trousers},
    {bone::spine, Shape::box, {0, 0.24f, 0}, {0.38f, 0.48f, 0.22f}, Paint::shirt},
    {bone::spine, Shape::sphere, {0, 0.44f, 0}, {0.44f, 0.12f, 0.22f}, Paint::shirt},  // shoulders
    {bone::head, Shape::cylinder, {0, 0.03f, 0}, {0.09f, 0.1f, 0.09f}, Paint::skin},
    {bone::head, Shape::sphere, {0, 0.15f, 0}, {0.2f, 0.24f, 0.22f}, Paint::skin},
    {bone::head, Shape::box, {0, 0.14f, 0.11f}, {0.03f, 0.045f, 0.04f}, Paint::skin},  // nose
    {bone::head, Shape::sphere, {0, 0.2f, -0.015f}, {0.215f, 0.17f, 0.235f}, Paint::hair},
    {bone::upper_arm_l, Shape::capsule, {0, -0.14f, 0}, {0.1f, 0.32f, 0.1f}, Paint::shirt},
    {bone::upper_arm_r, Shape::capsule, {0, -0.14f, 0}, {0.1f, 0.32f, 0.1f}, Paint::shirt},
    {bone::lower_arm_l, Shape::capsule, {0, -0.13f, 0}, {0.085f, 0.3f, 0.085f}, Paint::sleeve},
    {bone::lower_arm_r, Shape::capsule, {0, -0.13f, 0}, {0.085f, 0.3f, 0.085f}, Paint::sleeve},
    {bone::hand_l, Shape::box, {0.05f, 0, 0}, {0.11f, 0.04f, 0.08f}, Paint::skin},
    {bone::hand_r, Shape::box, {0.05f, 0, 0}, {0.11f, 0.04f, 0.08f}, Paint::skin},
    {bone::upper_leg_l, Shape::capsule, {0, -0.21f, 0}, {0.15f, 0.5f, 0.15f}, Paint::leg},
    {bone::upper_leg_r, Shape::capsule, {0, -0.21f, 0}, {0.15f, 0.5f, 0.15f}, Paint::leg},
    {bone::lower_leg_l, Shape::capsule, {0, -0.2f, 0}, {0.12f, 0.46f, 0.12f}, Paint::leg},
    {bone::lower_leg_r, Shape::capsule, {0, -0.2f, 0}, {0.12f, 0.46f, 0.12f}, Paint::leg},
    {bone::lower_leg_l, Shape::box, {0, -0.405f, 0.04f}, {0.1f, 0.07f, 0.23f}, Paint::shoes},
    {bone::lower_leg_r, Shape::box, {0, -0.405f, 0.04f}, {0.1f, 0.07f, 0.23f}, Paint::shoes},
};

// Women: narrower shoulders, a little wider at the hips.
Vec3 shaped(const FigureLook& look, const BodyPart& p) {
    if (!look.woman) return p.size;
    // A string makes the comparisons below go by characters, not by address. The variable does not
    // hide the namespace of the same name, since lookup before :: ignores variables.
    const std::string bone = p.bone;
    if (bone == bone::spine) return p.size * Vec3(0.88f, 1.0f, 0.95f);
    if (bone == bone::hips) return p.size * Vec3(1.08f, 1.0f, 1.0f);
    return p.size;
}

}  // namespace

SceneObject& build_skeleton(Scene& scene, SceneObject& parent, const FigureLook& look) {
    // A height of 1.6 gives about 0.914, which puts the hips at 0.87 instead of 0.95.
    const float s = look.height / 1.75f;
    SceneObject* hips = nullptr;
    for (const BonePlacement& b : bones) {
        SceneObject* up = b.parent ? parent.find_child(b.parent) : &parent;
        SceneObject& o = scene.create(b.name, up);
        Vec3 at = b.position * s;
        // Brings the arms in from 0.23 to 0.207 before scaling, to follow the narrower torso that
        // shaped gives women.
        if (look.woman && (o.name == bone::upper_arm_l || o.name == bone::upper_arm_r)) at.x *= 0.9f;
        o.transform.set_local_position(at);
        const bool hand = o.name == bone::hand_l || o.name == bone::hand_r;
        // Hands take their rest pose from hand_rest, so their rest_degrees in the table have no
        // effect.
        o.transform.set_local_rotation(hand ? hand_rest() : quat_from_euler(b.rest_degrees));
        // The return value depends on this: the table needs an entry without a parent, or hips
        // stays null.
        if (!b.parent) hips = &o;
    }
    for (const BodyPart& p : parts) {
        SceneObject* o = parent.find_child(p.bone);
        content::add_shape(*o, p.shape, p.offset * s, shaped(look, p) * s, paint(look, p.paint));
    }
    SceneObject& head = *parent.find_child(bone::head);
    if (look.long_hair)
        content::add_shape(head, Shape::box, Vec3(0, 0.09f, -0.085f) * s, Vec3(0.2f, 0.26f, 0.07f) * s,
                           paint(look, Paint::hair));
    // The skirt takes the trousers colour, while paint has already given the legs under it the
    // skin's.
    if (look.skirt)
        content::add_shape(*hips, Shape::cylinder, Vec3(0, -0.13f, 0) * s, Vec3(0.4f, 0.32f, 0.3f) * s,
                           paint(look, Paint::trousers));
    return *hips;
}

}  // namespace content::figures
