#pragma once
// Whole figures: the skeleton dressed in a look, with the animation
// controller that plays the people's graph on it.
//
// A pedestrian body is what the townsfolk's templates start from: the root
// (named after the look, tagged "Human") carries an upright capsule collider,
// a rigid body, the kit's on-foot character, the AnimationController, the
// Ragdoll and an AudioSource; its bones (skeleton.h) carry the ragdoll's
// colliders, bodies and joints. The hips are the ragdoll's root bone and
// "hand_r" the right hand. The navigation agent and the pedestrian's own
// behaviour are added by whoever clones it.

#include "content/figures/figure_look.h"
#include "platform/core/scene.h"

namespace engine {
class AnimationController;
}

namespace content::figures {

// Builds the skeleton under `body` and an AnimationController on it.
engine::AnimationController& dress(engine::Scene& scene, engine::SceneObject& body, const FigureLook& look);

engine::SceneObject& build_pedestrian_body(engine::Scene& scene, const FigureLook& look);

// A template of the pedestrian body in that look.
engine::Template pedestrian_body_template(const FigureLook& look);

}  // namespace content::figures
