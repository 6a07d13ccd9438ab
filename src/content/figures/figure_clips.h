#pragma once
// The clips and the state graph every figure plays: walking and running,
// the gestures at cars, drinking, phoning, picking up, falling, talking and
// the menu dances. Parameter names are the game's own.
//
// Angles are degrees relative to the rest pose, about the bone's own axes:
// a limb hanging down swings forward for negative x and towards +x for
// positive z; the spine and head lean forward for positive x; y turns.

#include "platform/animation/animation_graph.h"

namespace content::figures {

// One graph, shared by every figure.
engine::AnimationGraphRef people_graph();

// Each adds its clips and states (one file each).
void add_locomotion(engine::AnimationGraph& graph);
void add_car_gestures(engine::AnimationGraph& graph);
void add_actions(engine::AnimationGraph& graph);
void add_talk(engine::AnimationGraph& graph);
void add_dances(engine::AnimationGraph& graph);

// The parameters, as the game's components set them.
namespace param {
inline constexpr const char* hello = "hello_anim01";
inline constexpr const char* talk_no = "talk_no_anim";
inline constexpr const char* angry1 = "angry1_anim";
inline constexpr const char* angry2 = "angry2_anim";
inline constexpr const char* drink = "drink";
inline constexpr const char* phone_look = "phone_look";
inline constexpr const char* podbor = "podbor";
inline constexpr const char* padenie = "padenie";
inline constexpr const char* talk_stop = "talk_stop";
}  // namespace param

}  // namespace content::figures
