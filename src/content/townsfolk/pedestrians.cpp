/*
 * Builds the walking pedestrians and the two things they hold, and offers them to others as
 * templates and to scripts by name. A template is a name with a builder: nothing is made until the
 * builder is called with a scene. build_pedestrian sets the body up first and then adds navigation
 * and behaviour, which take their numbers from the settings and their bones from the finished
 * body.
 */
#include "content/townsfolk/pedestrians.h"

#include "content/figures/figure_bodies.h"
#include "content/figures/skeleton.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/pedestrian_settings.h"
#include "content/townsfolk/pedestrian_sounds.h"
#include "platform/console/component_fields.h"
#include "platform/console/named_templates.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "townsfolk/AICharacterControl.h"

using namespace engine;

namespace content::townsfolk {

SceneObject& build_pedestrian(Scene& scene, const figures::FigureLook& look) {
    namespace ps = settings::pedestrians;
    SceneObject& root = figures::build_pedestrian_body(scene, look);
    auto& agent = root.add<NavMeshAgent>();
    agent.speed = ps::walk_agent_speed;
    agent.stopping_distance = ps::stopping_distance;
    agent.radius = 0.3f;
    agent.height = look.height;
    auto& ai = root.add<AICharacterControl>();
    ai.removal_delay = ps::fallen_removal_seconds;
    ai.fall_speed = ps::hit_fall_speed;
    ai.death_speed = ps::hit_death_speed;
    ai.weak_death_speed = ps::hit_weak_death_speed;
    ai.frightened_speed = ps::frightened_speed;
    // The bones are found by name among the root's children, so this has to come after
    // build_pedestrian_body.
    ai.playerRoot = root.find_child(figures::bone::hips);
    ai.my_right_hand = root.find_child(figures::bone::hand_r);
    ai.deathSoundClips = death_sounds();
    // The builders themselves are stored here, so setting up a pedestrian makes no bottle or
    // phone.
    ai.bootle_pref = build_bootle;
    ai.phone_pref = build_phone;
    return root;
}

std::vector<PedestrianTemplate> pedestrian_templates() {
    std::vector<PedestrianTemplate> out;
    // The builder keeps a reference to its look and not a copy, so the list behind
    // pedestrian_looks has to outlive the templates.
    for (const figures::FigureLook& look : figures::pedestrian_looks())
        out.push_back({look.name, [&look](Scene& s) -> SceneObject& { return build_pedestrian(s, look); }});
    return out;
}

SceneObject& build_bootle(Scene& scene) {
    SceneObject& b = scene.create("bootle");
    // Taken as centre and full size, the body reaches from 0 to 0.2 in height and the neck, 0.23
    // plus or minus 0.03, starts right on top of it. Change one and the other has to follow.
    add_shape(b, Shape::cylinder, {0, 0.1f, 0}, {0.07f, 0.2f, 0.07f},
              make_shared_material("bootle_glass", {0.20f, 0.55f, 0.25f, 0.85f}));
    add_shape(b, Shape::cylinder, {0, 0.23f, 0}, {0.03f, 0.06f, 0.03f}, make_shared_material("bootle_neck", {0.2f, 0.5f, 0.22f}));
    return b;
}

SceneObject& build_phone(Scene& scene) {
    SceneObject& p = scene.create("phone");
    add_shape(p, Shape::box, {0, 0, 0}, {0.07f, 0.14f, 0.012f}, make_shared_material("phone_case", {0.08f, 0.08f, 0.1f}));
    // The case is 0.012 thick, so its face is at -0.006; the screen, centred at -0.007 and 0.002
    // thick, lies on that face from -0.008 to -0.006 and is not buried in the case.
    add_shape(p, Shape::box, {0, 0, -0.007f}, {0.06f, 0.12f, 0.002f},
              make_shared_material("phone_screen", {0.5f, 0.75f, 1.0f}, true));
    return p;
}

// The pedestrian's fields for the script driver's field / setfield.
void expose_pedestrian_fields() {
    ComponentFields& f = component_fields();
    const std::string c = "AICharacterControl";
    // The quoted names are what scripts use, and they are plain strings: renaming a member does
    // not rename its field.
    f.expose(c, "near_car", &AICharacterControl::near_car);
    f.expose(c, "near_auto", &AICharacterControl::near_auto);
    f.expose(c, "action_timer", &AICharacterControl::action_timer);
    f.expose(c, "reaction_pause_timer", &AICharacterControl::reaction_pause_timer);
    f.expose(c, "fear", &AICharacterControl::fear);
    f.expose(c, "weakness", &AICharacterControl::weakness);
    f.expose(c, "human_action", &AICharacterControl::human_action);
    f.expose(c, "talk_mode", &AICharacterControl::talk_mode);
    f.expose(c, "talk_timer", &AICharacterControl::talk_timer);
    f.expose(c, "boundsSize", &AICharacterControl::boundsSize);
    f.expose(c, "this_my_bootle", &AICharacterControl::this_my_bootle);
    f.expose(c, "this_my_phone", &AICharacterControl::this_my_phone);
}

void register_pedestrians() {
    // These come straight from pedestrian_templates, without the despawner that
    // despawning_pedestrians adds.
    for (PedestrianTemplate& t : pedestrian_templates()) named_templates().add(t.name, t.build);
    named_templates().add("bootle", build_bootle);
    named_templates().add("phone", build_phone);
    expose_pedestrian_fields();
}

}  // namespace content::townsfolk
