/*
 * Puts a figure together from its look: bones and shapes first, then a controller that plays the
 * shared people's graph. One path stops there, for an object that already exists; the other
 * creates the root itself and adds the physics, ragdoll and voice. Sizes and mass follow the
 * look's height.
 */
#include "content/figures/figure_bodies.h"

#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/ragdoll.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"

using namespace engine;

namespace content::figures {

AnimationController& dress(Scene& scene, SceneObject& body, const FigureLook& look) {
    build_skeleton(scene, body, look);
    auto& controller = body.add<AnimationController>();
    controller.graph = people_graph();
    return controller;
}

SceneObject& build_pedestrian_body(Scene& scene, const FigureLook& look) {
    SceneObject& root = scene.create(look.name);
    root.tag = "Human";
    auto& capsule = root.add<CapsuleCollider>();
    capsule.radius = 0.28f;
    capsule.height = look.height;
    // Half the height up, so the capsule's bottom is at the root's origin, where the feet are.
    capsule.center = {0, look.height / 2, 0};
    capsule.friction = 0.0f;
    auto& body = root.add<Rigidbody>();
    // 70 kg at 1.75 m, so a 1.86 m figure weighs 74.4 kg.
    body.mass = 70.0f * look.height / 1.75f;
    body.freeze_rotation = true;
    root.add<OnFootCharacter>();
    SceneObject& hips = build_skeleton(scene, root, look);
    auto& controller = root.add<AnimationController>();
    controller.graph = people_graph();
    add_ragdoll(hips, look, root.add<Ragdoll>());
    auto& voice = root.add<AudioSource>();
    voice.spatial_blend = 1.0f;
    voice.min_distance = 3.0f;
    voice.max_distance = 60.0f;
    return root;
}

Template pedestrian_body_template(const FigureLook& look) {
    // The look is captured by copy, so the template may outlive the caller's one.
    return [look](Scene& scene) -> SceneObject& { return build_pedestrian_body(scene, look); };
}

}  // namespace content::figures
