// The ragdoll of a figure: a collider, a body and a limb joint for each bone.

#include "content/figures/skeleton.h"
#include "platform/animation/ragdoll.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

using namespace engine;

namespace content::figures {

namespace {

enum class Solid { box, sphere, capsule };

// Limits are of the bone relative to its parent, degrees about the bone's
// own x (a limb hanging down swings forward for negative x), y (twist) and
// z (towards +x for positive z).
struct Range {
    float min, max;
};

// One row of the ragdoll, measured on a 1.75 m figure in the bone's own space. Which parts of size
// count depends on solid: a sphere reads x alone, a capsule x and y.
struct RagdollBone {
    const char* bone;
    Solid solid;
    Vec3 center;
    Vec3 size;  // box: size; sphere: (radius); capsule: (radius, height)
    float mass;
    Range x, y, z;
};

// Left and right mirror each other: x ranges are equal, y and z ranges swap ends and change sign,
// as {-120, 20} and {-20, 120} at the upper arms. Elbows bend from -140 to 0 and knees from 0 to
// 140, so neither folds the wrong way. The masses add up to 69.4, close to the 70 of the upright
// body.
const RagdollBone ragdoll_bones[] = {
    {bone::hips, Solid::box, {0, 0, 0}, {0.3f, 0.18f, 0.18f}, 10.0f, {0, 0}, {0, 0}, {0, 0}},
    {bone::spine, Solid::box, {0, 0.24f, 0}, {0.34f, 0.44f, 0.2f}, 22.0f, {-20, 45}, {-30, 30}, {-25, 25}},
    {bone::head, Solid::sphere, {0, 0.15f, 0}, {0.11f, 0, 0}, 5.0f, {-40, 50}, {-60, 60}, {-30, 30}},
    {bone::upper_arm_l, Solid::capsule, {0, -0.14f, 0}, {0.05f, 0.3f, 0}, 2.2f, {-140, 40}, {-60, 60}, {-120, 20}},
    {bone::lower_arm_l, Solid::capsule, {0, -0.13f, 0}, {0.042f, 0.28f, 0}, 1.5f, {-140, 0}, {-60, 30}, {-5, 5}},
    {bone::hand_l, Solid::box, {0.05f, 0, 0}, {0.1f, 0.035f, 0.075f}, 0.5f, {-40, 40}, {-30, 30}, {-40, 40}},
    {bone::upper_arm_r, Solid::capsule, {0, -0.14f, 0}, {0.05f, 0.3f, 0}, 2.2f, {-140, 40}, {-60, 60}, {-20, 120}},
    {bone::lower_arm_r, Solid::capsule, {0, -0.13f, 0}, {0.042f, 0.28f, 0}, 1.5f, {-140, 0}, {-30, 60}, {-5, 5}},
    {bone::hand_r, Solid::box, {0.05f, 0, 0}, {0.1f, 0.035f, 0.075f}, 0.5f, {-40, 40}, {-30, 30}, {-40, 40}},
    {bone::upper_leg_l, Solid::capsule, {0, -0.21f, 0}, {0.07f, 0.46f, 0}, 8.0f, {-100, 30}, {-30, 30}, {-45, 10}},
    {bone::lower_leg_l, Solid::capsule, {0, -0.21f, 0}, {0.055f, 0.46f, 0}, 4.0f, {0, 140}, {-10, 10}, {-5, 5}},
    {bone::upper_leg_r, Solid::capsule, {0, -0.21f, 0}, {0.07f, 0.46f, 0}, 8.0f, {-100, 30}, {-30, 30}, {-10, 45}},
    {bone::lower_leg_r, Solid::capsule, {0, -0.21f, 0}, {0.055f, 0.46f, 0}, 4.0f, {0, 140}, {-10, 10}, {-5, 5}},
};

JointLimits limits_of(const Range& r) { return {r.min, r.max, 0.0f}; }

Collider& add_solid(SceneObject& o, const RagdollBone& bone_body, float s) {
    switch (bone_body.solid) {
        case Solid::sphere: {
            auto& c = o.add<SphereCollider>();
            c.radius = bone_body.size.x * s;
            c.center = bone_body.center * s;
            return c;
        }
        case Solid::capsule: {
            auto& c = o.add<CapsuleCollider>();
            c.radius = bone_body.size.x * s;
            c.height = bone_body.size.y * s;
            c.center = bone_body.center * s;
            return c;
        }
        // Boxes are handled after the switch, which also leaves the function with a return on
        // every path.
        case Solid::box: break;
    }
    auto& c = o.add<BoxCollider>();
    c.size = bone_body.size * s;
    c.center = bone_body.center * s;
    return c;
}

}  // namespace

// Needs the finished skeleton, since bones are looked up by name. Call it once per figure: a
// second call would add further colliders and bodies and append the joints again.
void add_ragdoll(SceneObject& hips, const FigureLook& look, Ragdoll& ragdoll) {
    ragdoll.root_bone = hips;
    const float s = look.height / 1.75f;
    for (const RagdollBone& bone_body : ragdoll_bones) {
        // The hips are the object searched from, so they are matched apart from their children.
        // The std::string makes this a comparison of text, not of pointers.
        SceneObject* o = bone_body.bone == std::string(bone::hips) ? &hips : hips.find_child(bone_body.bone);
        if (!o) continue;
        Collider& c = add_solid(*o, bone_body, s);
        // While clips turn the bones, physics must not push them, so each part starts with its
        // collider off and its body kinematic.
        c.enabled = false;
        c.friction = 0.8f;
        auto& body = o->add<Rigidbody>();
        body.mass = bone_body.mass * look.height / 1.75f;
        body.is_kinematic = true;
        // A bone's origin is at its joint, so the weight is moved to the middle of the solid: 0.21
        // m below the knee for a lower leg of a 1.75 m figure.
        body.center_of_mass = bone_body.center * s;
        body.drag = 0.05f;
        body.angular_drag = 0.4f;
        // The hips have no parent bone to be joined to, so their ranges in the table go unread:
        // thirteen bodies, twelve joints.
        if (o == &hips) continue;
        RagdollJoint joint;
        joint.bone = o;
        // The joint's twist axis takes the x range, the one in which knees and elbows bend; y and
        // z become the two swings.
        joint.twist = limits_of(bone_body.x);
        joint.swing_y = limits_of(bone_body.y);
        joint.swing_z = limits_of(bone_body.z);
        ragdoll.joints.push_back(joint);
    }
}

}  // namespace content::figures
