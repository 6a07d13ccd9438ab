#pragma once
// A figure's skeleton: bones that are scene objects, each drawing its part of
// the body from primitives, under one root. The clips of figure_clips.h turn
// these bones by name; the ragdoll gives each a collider, a body and a joint.
//
// Rest pose: standing, facing +z, arms hanging a little away from the body.
// The "_r" side is the figure's right (+x).

#include "content/figures/figure_look.h"
#include "platform/core/scene.h"

namespace engine {
class Ragdoll;
}

namespace content::figures {

namespace bone {
inline constexpr const char* hips = "hips";
inline constexpr const char* spine = "spine";
inline constexpr const char* head = "head";
inline constexpr const char* upper_arm_l = "upper_arm_l";
inline constexpr const char* lower_arm_l = "lower_arm_l";
inline constexpr const char* hand_l = "hand_l";
inline constexpr const char* upper_arm_r = "upper_arm_r";
inline constexpr const char* lower_arm_r = "lower_arm_r";
inline constexpr const char* hand_r = "hand_r";
inline constexpr const char* upper_leg_l = "upper_leg_l";
inline constexpr const char* lower_leg_l = "lower_leg_l";
inline constexpr const char* upper_leg_r = "upper_leg_r";
inline constexpr const char* lower_leg_r = "lower_leg_r";
}  // namespace bone

// Builds the bones under `parent` (feet on its origin) and returns the hips,
// the root bone.
engine::SceneObject& build_skeleton(engine::Scene& scene, engine::SceneObject& parent, const FigureLook& look);

// Gives every bone under the hips a collider and a rigid body (kinematic,
// colliders off), and the ragdoll the joints with human limits that join
// each bone to its parent once limp.
void add_ragdoll(engine::SceneObject& hips, const FigureLook& look, engine::Ragdoll& ragdoll);

}  // namespace content::figures
