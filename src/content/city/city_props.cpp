// Street props: litter bins, cones, crates, fences, benches, signs, hydrants
// and cafe chairs along the sidewalks, that break and fly when hit; gates in
// the park fences and barrier arms in the harbour, that swing when pushed.

#include <cmath>
#include <string>
#include <vector>

#include "content/audio/sounds.h"
#include "content/city/builders.h"
#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/street_life_settings.h"
#include "content/townsfolk/despawners.h"
#include "platform/core/scene.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "townsfolk/DestroyTimeObject.h"
#include "townsfolk/Physics_Joint_forDoors.h"
#include "townsfolk/Physics_forObjects_and_destroy.h"

using namespace engine;

namespace content::city {

namespace {

// One row of the table below. Size is the full extent, colour also goes into the shared material,
// and the two flags choose whether people can knock the prop over and whether it leaves a water
// jet.
struct PropKind {
    const char* name;
    Shape shape;
    Vec3 size;
    Color colour;
    float mass;
    float destroy_delay;
    const char* sound;
    bool people_knock_it;
    bool leaves_jet;
};

// The table is built on the first call and kept, so the returned reference stays valid. Its order
// decides which kinds stand next to each other, as build_breakables deals them out in turn.
const std::vector<PropKind>& prop_kinds() {
    static const std::vector<PropKind> kinds{
        {"litter_bin", Shape::cylinder, {0.55f, 0.9f, 0.55f}, {0.2f, 0.35f, 0.25f}, 8, 6, "plastic_knock", false, false},
        {"traffic_cone", Shape::cylinder, {0.35f, 0.7f, 0.35f}, {0.95f, 0.45f, 0.1f}, 2, 5, "plastic_knock", false, false},
        {"crate", Shape::box, {0.8f, 0.7f, 0.8f}, {0.6f, 0.45f, 0.25f}, 15, 8, "wood_crack", false, false},
        {"fence", Shape::box, {2.4f, 1.0f, 0.08f}, {0.85f, 0.85f, 0.8f}, 20, 8, "wood_crack", false, false},
        {"bench", Shape::box, {1.8f, 0.5f, 0.6f}, {0.45f, 0.3f, 0.18f}, 35, 10, "wood_crack", false, false},
        {"street_sign", Shape::box, {0.08f, 2.4f, 0.6f}, {0.15f, 0.35f, 0.75f}, 12, 10, "lamp_clang", false, false},
        {"hydrant", Shape::cylinder, {0.35f, 0.8f, 0.35f}, {0.8f, 0.1f, 0.1f}, 40, 8, "lamp_clang", false, true},
        {"cafe_chair", Shape::box, {0.5f, 0.85f, 0.5f}, {0.35f, 0.35f, 0.38f}, 4, 6, "plastic_knock", true, false},
    };
    return kinds;
}

// The water that shoots up where a hydrant stood, for a while.
SceneObject& build_water_jet(Scene& scene) {
    SceneObject& jet = scene.create("hydrant_water_jet");
    auto& water = jet.add<ParticleSystem>();
    water.play_on_start = true;
    // With a lifetime of 1.6 this keeps up to 352 drops in the air at once.
    water.emission_rate = 220;
    water.speed = 8;
    water.spread = 8;
    water.lifetime = 1.6f;
    water.start_size = 0.16f;
    water.end_size = 0.42f;
    water.start_color = {0.62f, 0.8f, 0.97f, 0.85f};
    water.end_color = {0.78f, 0.9f, 1.0f, 0.3f};
    // Makes the jet remove itself, since nothing here keeps hold of it.
    jet.add<DestroyTimeObject>().destroy_time = settings::street_life::hydrant_jet_seconds;
    return jet;
}

// Where the money pickups stand, gathered once: the scene has thousands of
// objects and every prop would otherwise walk them all.
std::vector<Vec3> pickup_places(const Scene& scene) {
    std::vector<Vec3> places;
    // rfind with position 0 tests for a prefix. Only objects that exist by now are found, so the
    // pickups have to be built before the props.
    for (const auto& o : scene.objects())
        if (o->name.rfind("money_place_", 0) == 0) places.push_back(o->transform.position());
    return places;
}

// Measures on the ground plane and ignores height. An empty list leaves each spot clear.
bool clear_of_pickups(const std::vector<Vec3>& pickups, float x, float z) {
    for (const Vec3& p : pickups)
        if (std::hypot(x - p.x, z - p.z) < 3.0f) return false;
    return true;
}

void add_breakable(Scene& scene, SceneObject& root, const PropKind& k, const std::string& name, float x, float z) {
    // The underside sits 0.15 above ground_height: a litter bin 0.9 high gets its centre at 0.6.
    // The material is named after the kind, not the prop, so props of one kind ask for the same
    // paint.
    SceneObject& prop = make_shape(scene, name, k.shape, {x, ground_height + 0.15f + k.size.y / 2, z}, k.size,
                                   make_shared_material(std::string(k.name) + "_paint", k.colour), true, &root);
    auto& breakable = prop.add<Physics_forObjects_and_destroy>();
    breakable.vehicle_s = true;
    breakable.humans_s = k.people_knock_it;
    breakable.mass_object = k.mass;
    breakable.destroytime = k.destroy_delay;
    breakable.DestroySound = content::sound(k.sound);
    // Passes the function itself, not a jet: the water is made when the component calls it.
    if (k.leaves_jet) {
        breakable.template_spawn = true;
        breakable.template_ = build_water_jet;
    }
    // build_draw_distances sets the camera's draw distance for this same layer, so a prop left out
    // of it would not follow that setting.
    townsfolk::set_layer(prop, settings::street_life::props_layer);
}

void build_breakables(Scene& scene, SceneObject& root) {
    const auto& kinds = prop_kinds();
    const std::vector<Vec3> pickups = pickup_places(scene);
    // i picks the kind and n numbers the props that get placed. i also moves on when a pickup
    // blocks the spot, so the kinds after it stay where they were, while the numbers close up.
    int n = 0, i = 0;
    for (const Block& b : blocks()) {
        if (b.district == District::park) continue;
        const float width = b.max_x - b.min_x;
        for (int k = 0; k < 3; ++k) {
            const PropKind& kind = kinds[static_cast<std::size_t>(i++) % kinds.size()];
            // Spots lie at 0.2, 0.5 and 0.8 of the width, shifted by 3: a block 100 wide gets them
            // at 23, 53 and 83 from its west side.
            const float x = b.min_x + width * (0.2f + 0.3f * static_cast<float>(k)) + 3.0f;
            // blocks() leaves the sidewalk out, so 1.1 past max_z stands on the north sidewalk.
            const float z = b.max_z + 1.1f;
            if (!clear_of_pickups(pickups, x, z)) continue;
            add_breakable(scene, root, kind, std::string(kind.name) + "_" + std::to_string(++n), x, z);
        }
    }
}

void set_hinge(Physics_Joint_forDoors& joint, const settings::street_life::Hinge& hinge) {
    joint.angle_min_limit = hinge.min_angle;
    joint.angle_max_limit = hinge.max_angle;
    joint.higle_spring = hinge.spring;
    joint.higle_damper = hinge.damper;
}

// at is the hinge, not the middle of the leaf: the leaf runs from there along local x. leaf is in
// local axes too, so for a gate, which is tipped by -90 about x, its z is the height.
SceneObject& add_hinged(Scene& scene, SceneObject& root, const std::string& name, const Vec3& at, float yaw,
                        bool upright_axis, const Vec3& leaf, const MaterialRef& look) {
    SceneObject& h = scene.create(name, &root);
    h.transform.set_position(at);
    // The hinge turns about the prop's local z: up for a gate, across the
    // road for a barrier arm.
    h.transform.set_euler_angles(upright_axis ? Vec3(-90, yaw, 0) : Vec3(0, yaw, 0));
    // Starts the leaf 0.05 away from the hinge: a gate 2 long covers 0.05 to 2.05. Shape and
    // collider use the same centre and size and have to change together.
    const Vec3 centre{leaf.x / 2 + 0.05f, 0, 0};
    add_shape(h, Shape::box, centre, leaf, look);
    auto& box = h.add<BoxCollider>();
    box.size = leaf;
    box.center = centre;
    auto& joint = h.add<Physics_Joint_forDoors>();
    // A default for both sorts; build_hinged replaces it for the barrier arms.
    set_hinge(joint, settings::street_life::gate_hinge);
    joint.vehicle_s = true;
    // People push gates open, but barrier arms answer to vehicles alone.
    joint.humans_s = upright_axis;
    townsfolk::set_layer(h, settings::street_life::props_layer);
    return h;
}

void build_hinged(Scene& scene, SceneObject& root) {
    const auto gate_paint = make_shared_material("gate_paint", {0.2f, 0.22f, 0.2f});
    const auto barrier_paint = make_shared_material("barrier_paint", {0.95f, 0.2f, 0.15f});
    int n = 0;
    for (const Block& b : blocks()) {
        if (b.district != District::park) continue;
        const float cx = (b.min_x + b.max_x) / 2;
        // A garden gate in the middle of the park's north and south sides.
        for (float z : {b.max_z - 0.5f, b.min_z + 0.5f})
            add_hinged(scene, root, "park_gate_" + std::to_string(++n), {cx - 1.0f, ground_height + 1.0f, z}, 0, true,
                       {2.0f, 0.1f, 1.6f}, gate_paint);
    }
    int m = 0;
    for (const Block& b : blocks()) {
        // Stops at four arms, on the first four harbour blocks in the order blocks() lists them.
        if (b.district != District::harbour || m >= 4) continue;
        // The star applies to what get returns, not to the object from add_hinged.
        Physics_Joint_forDoors& arm =
            *add_hinged(scene, root, "barrier_arm_" + std::to_string(++m), {b.min_x + 6, ground_height + 1.0f, b.max_z + 2.0f},
                        0, false, {3.2f, 0.12f, 0.12f}, barrier_paint)
                 .get<Physics_Joint_forDoors>();
        set_hinge(arm, settings::street_life::barrier_hinge);
    }
}

}  // namespace

// Has to run after build_economy, whose money places the breakables keep clear of.
void build_props(Scene& scene) {
    SceneObject& root = scene.create("street_props");
    build_breakables(scene, root);
    build_hinged(scene, root);
}

}  // namespace content::city
