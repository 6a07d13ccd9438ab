#pragma once
// The state graph of an animated figure, shared by every clone of a template.
//
// A locomotion state plays idle, walk and run blended by the body's speed.
// Other states are entered when their parameter turns true (from any state)
// and leave as their `leave` says: at the end of their clip, when their
// parameter turns false again, or when another parameter turns true. After
// leaving, `next` plays (empty: locomotion).

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace engine {

struct Locomotion {
    AnimationClip idle{"idle", 2.0f, true};
    AnimationClip walk{"walk", 1.0f, true};
    AnimationClip run{"run", 0.7f, true};
    // Body speeds (m/s) at which walk and run play at their own rate.
    float walk_speed = 1.4f;
    float run_speed = 4.5f;
};

enum class Leave {
    clip_end,         // one-shot: the clip plays once
    parameter_false,  // held while `enter_on` stays true
    parameter_true,   // held until `leave_on` turns true
};

struct AnimationState {
    std::string name{};
    AnimationClip clip{};
    std::string enter_on{};  // the parameter that enters it; empty: only by name
    Leave leave = Leave::clip_end;
    std::string leave_on{};  // for Leave::parameter_true
    std::string next{};      // played after leaving; empty: locomotion
    float blend_in = 0.15f;   // seconds
    float blend_out = 0.25f;  // seconds, into what follows
};

struct AnimationGraph {
    std::string name;
    // Every parameter the controller answers; they start false.
    std::vector<std::string> parameters;
    Locomotion locomotion;
    std::vector<AnimationState> states;
    // Played first (by name); empty: locomotion.
    std::string entry;
    // Every bone a clip turns, in first-seen order (filled by finish).
    std::vector<std::string> bones;

    // Adds the state and its parameters (enter_on, leave_on) if new.
    AnimationState& add_state(AnimationState state);
    void add_parameter(const std::string& parameter);

    const AnimationState* state(const std::string& state_name) const;
    bool knows(const std::string& parameter) const;

    // Lists the bones and indexes every clip's tracks by bone; call once the
    // graph is complete (make_graph does).
    void finish();
};

using AnimationGraphRef = std::shared_ptr<const AnimationGraph>;

// The finished graph, ready to share between clones.
AnimationGraphRef make_graph(AnimationGraph graph);

// The name the controller reports while locomotion plays.
inline constexpr const char* locomotion_state = "locomotion";

}  // namespace engine
