#include "content/townsfolk/pedestrians.h"

#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/pedestrian_settings.h"
#include "content/townsfolk/pedestrian_sounds.h"
#include "platform/console/named_templates.h"
#include "platform/media/audio.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "townsfolk/AICharacterControl.h"

using namespace engine;

namespace content::townsfolk {

namespace {

const char* const animation_parameters[] = {
    "hello_anim01", "talk_no_anim", "angry1_anim", "angry2_anim", "drink",       "phone_look",
    "podbor",       "padenie",      "talk_anim01", "talk_anim02", "talk_anim03", "talk_anim04",
    "talk_anim05",  "talk_anim06",  "talk_anim07", "talk_anim08", "talk_stop"};

constexpr Color light_skin{0.93f, 0.78f, 0.65f}, tan_skin{0.80f, 0.60f, 0.45f}, dark_skin{0.45f, 0.32f, 0.24f};

std::string material_name(const Figure& f, const char* part) { return std::string("pedestrian_") + f.name + "_" + part; }

}  // namespace

const std::vector<Figure>& figures() {
    static const std::vector<Figure> table = {
        {"man_1", false, 1.82f, {0.20f, 0.35f, 0.70f}, {0.18f, 0.18f, 0.22f}, {0.20f, 0.14f, 0.08f}, light_skin},
        {"man_2", false, 1.74f, {0.85f, 0.85f, 0.80f}, {0.30f, 0.25f, 0.18f}, {0.05f, 0.05f, 0.05f}, dark_skin},
        {"man_3", false, 1.90f, {0.25f, 0.50f, 0.25f}, {0.25f, 0.30f, 0.45f}, {0.55f, 0.40f, 0.20f}, tan_skin},
        {"woman_1", true, 1.66f, {0.85f, 0.25f, 0.35f}, {0.15f, 0.15f, 0.20f}, {0.60f, 0.35f, 0.12f}, light_skin},
        {"woman_2", true, 1.72f, {0.95f, 0.75f, 0.20f}, {0.35f, 0.22f, 0.40f}, {0.08f, 0.06f, 0.05f}, tan_skin},
        {"woman_3", true, 1.58f, {0.45f, 0.30f, 0.65f}, {0.20f, 0.35f, 0.55f}, {0.85f, 0.75f, 0.45f}, dark_skin},
    };
    return table;
}

SceneObject& build_pedestrian(Scene& scene, const Figure& f) {
    namespace ps = settings::pedestrians;
    const float h = f.height;
    SceneObject& root = scene.create(std::string("pedestrian_") + f.name);
    root.tag = "Human";

    auto& capsule = root.add<CapsuleCollider>();
    capsule.radius = 0.28f;
    capsule.height = h;
    capsule.center = {0, h / 2, 0};
    root.add<Rigidbody>().mass = f.woman ? 60.0f : 75.0f;
    root.add<OnFootCharacter>();
    auto& agent = root.add<NavMeshAgent>();
    agent.speed = ps::walk_agent_speed;
    agent.stopping_distance = ps::stopping_distance;
    agent.radius = 0.3f;
    agent.height = h;
    auto& animator = root.add<Pedestrian_animator>();
    for (const char* p : animation_parameters) animator.parameters[p] = false;
    auto& voice = root.add<AudioSource>();
    voice.spatial_blend = 1.0f;
    voice.min_distance = 3.0f;

    // The figure hangs from the hips, the ragdoll's root: limp only in death.
    SceneObject& hips = scene.create("hips", &root);
    hips.transform.set_local_position({0, 0.53f * h, 0});
    auto& hips_body = hips.add<Rigidbody>();
    hips_body.is_kinematic = true;
    hips_body.mass = 50.0f;
    auto& hips_box = hips.add<BoxCollider>();
    hips_box.size = {0.45f, 0.95f * h, 0.3f};
    hips_box.center = {0, -0.03f * h, 0};
    hips_box.enabled = false;

    const auto shirt = material(material_name(f, "shirt"), f.shirt);
    const auto legs = material(material_name(f, "legs"), f.legs);
    const auto skin = material(material_name(f, "skin"), f.skin);
    const auto hair = material(material_name(f, "hair"), f.hair);
    for (float side : {-1.0f, 1.0f})
        add_shape(hips, Shape::capsule, {side * 0.1f, -0.27f * h, 0}, {0.15f, 0.52f * h, 0.16f}, legs);
    if (f.woman) add_shape(hips, Shape::cylinder, {0, -0.08f * h, 0}, {0.44f, 0.18f * h, 0.32f}, legs);
    add_shape(hips, Shape::capsule, {0, 0.16f * h, 0}, {0.40f, 0.34f * h, 0.24f}, shirt);
    add_shape(hips, Shape::sphere, {0, 0.40f * h, 0}, {0.21f, 0.24f, 0.22f}, skin);
    add_shape(hips, Shape::sphere, {0, 0.40f * h + 0.06f, -0.02f}, {0.23f, f.woman ? 0.2f : 0.13f, 0.24f}, hair);
    if (f.woman) add_shape(hips, Shape::capsule, {0, 0.34f * h, -0.1f}, {0.16f, 0.2f, 0.08f}, hair);
    add_shape(hips, Shape::capsule, {-0.25f, 0.17f * h, 0}, {0.1f, 0.33f * h, 0.1f}, shirt);

    SceneObject& arm = scene.create("arm_R", &hips);
    arm.transform.set_local_position({0.25f, 0.33f * h, 0});
    add_shape(arm, Shape::capsule, {0, -0.16f * h, 0}, {0.1f, 0.33f * h, 0.1f}, shirt);
    SceneObject& hand = scene.create("hand_R", &arm);
    hand.transform.set_local_position({0, -0.33f * h, 0});
    add_shape(hand, Shape::sphere, {0, 0, 0}, {0.09f, 0.1f, 0.09f}, skin);

    auto& ai = root.add<AICharacterControl>();
    ai.playerRoot = hips;
    ai.my_right_hand = hand;
    ai.deathSoundClips = death_sounds();
    ai.bootle_pref = build_bootle;
    ai.phone_pref = build_phone;
    return root;
}

std::vector<PedestrianTemplate> pedestrian_templates() {
    std::vector<PedestrianTemplate> out;
    for (const Figure& f : figures())
        out.push_back({std::string("pedestrian_") + f.name,
                       [&f](Scene& s) -> SceneObject& { return build_pedestrian(s, f); }});
    return out;
}

SceneObject& build_bootle(Scene& scene) {
    SceneObject& b = scene.create("bootle");
    add_shape(b, Shape::cylinder, {0, 0.1f, 0}, {0.07f, 0.2f, 0.07f},
              material("bootle_glass", {0.20f, 0.55f, 0.25f, 0.85f}));
    add_shape(b, Shape::cylinder, {0, 0.23f, 0}, {0.03f, 0.06f, 0.03f}, material("bootle_neck", {0.2f, 0.5f, 0.22f}));
    return b;
}

SceneObject& build_phone(Scene& scene) {
    SceneObject& p = scene.create("phone");
    add_shape(p, Shape::box, {0, 0, 0}, {0.07f, 0.14f, 0.012f}, material("phone_case", {0.08f, 0.08f, 0.1f}));
    add_shape(p, Shape::box, {0, 0, -0.007f}, {0.06f, 0.12f, 0.002f},
              material("phone_screen", {0.5f, 0.75f, 1.0f}, true));
    return p;
}

void register_pedestrians() {
    for (PedestrianTemplate& t : pedestrian_templates()) named_templates().add(t.name, t.build);
    named_templates().add("bootle", build_bootle);
    named_templates().add("phone", build_phone);
    expose_pedestrian_fields();
}

}  // namespace content::townsfolk
