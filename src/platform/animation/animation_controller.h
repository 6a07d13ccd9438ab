#pragma once
// Plays an AnimationGraph on the bones under its object: named boolean
// parameters drive the states, the body's speed blends idle, walk and run,
// and clip events go to the AnimationEventReceivers on the object.
//
// Bones are the descendants named by the graph's clips; each keeps its rest
// pose (its local pose when bound) and the clips turn it from there. A change
// of state fades from the pose of the moment. A disabled controller leaves
// the bones where they are (a ragdoll takes them over).

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_graph.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

class AnimationController : public Component {
public:
    AnimationGraphRef graph;
    float speed = 1.0f;  // playback rate of every clip
    // The bones are posed every this many updates (a far or unseen figure
    // may be posed less often); the clock, the states and the events still
    // run every update.
    int pose_every = 1;

    void awake() override;
    void update() override;

    // The parameter's new value; false (and the value kept) when the graph
    // has no such parameter, which the debug log says once per name.
    bool set_bool(const std::string& name, bool value);
    // The value, or nothing for a name the graph does not know.
    std::optional<bool> get_bool(const std::string& name) const;
    bool has_parameter(const std::string& name) const;
    // Every parameter the graph knows, in its order.
    std::vector<std::string> parameter_names() const;

    // Enters a state by name, as its parameter would; false for an unknown one.
    bool play(const std::string& state);

    // "locomotion" or the name of the state playing.
    const std::string& current_state() const { return state_name_; }
    // Seconds since the current state was entered (scaled by `speed`).
    float state_time() const { return state_time_; }
    // True while fading into the current state.
    bool in_transition() const { return fade_length_ > 0.0f && fade_time_ < fade_length_; }
    // The body's horizontal speed (m/s), smoothed, that drives locomotion.
    float body_speed() const { return body_speed_; }
    // Locomotion weights of idle, walk and run (sum 1).
    Vec3 locomotion_weights() const;

    // Clip events dispatched so far, and the last one.
    int events_fired() const { return events_fired_; }
    const std::string& last_event() const { return last_event_; }

    SceneObject* bone(const std::string& name) const;
    std::size_t bone_count() const { return bones_.size(); }
    // Finds the bones again and takes their present local pose as rest.
    void rebind();

    // Advances by dt seconds: what update() does each frame.
    void advance(float dt);

private:
    struct Bone {
        Ref<SceneObject> object;
        Quat rest_rotation{1, 0, 0, 0};
        Vec3 rest_position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};  // the pose last applied, relative to rest
        Vec3 offset{0, 0, 0};
        Quat from_rotation{1, 0, 0, 0};  // the pose a fade starts from
        Vec3 from_offset{0, 0, 0};
    };

    bool bound() const { return bound_graph_ == graph.get() && graph; }
    void ensure_bound();
    int parameter_index(const std::string& name) const;
    void enter(const AnimationState* state);
    void leave_current();
    void measure_speed(float dt);
    void pose_bones();
    void sample_target(std::size_t bone, Quat& rotation, Vec3& offset) const;
    // Queues the clip's events between two clip times (a loop wraps).
    void collect_events(const AnimationClip& clip, float from, float to);
    void dispatch(const AnimationEvent& event);

    const AnimationGraph* bound_graph_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<char> values_;
    std::vector<std::string> warned_;

    const AnimationState* state_ = nullptr;  // null: locomotion
    std::string state_name_ = locomotion_state;
    float state_time_ = 0.0f;
    float fade_time_ = 0.0f;
    float fade_length_ = 0.0f;

    float idle_time_ = 0.0f;
    float gait_phase_ = 0.0f;  // 0..1, shared by walk and run
    float body_speed_ = 0.0f;
    Vec3 last_position_{0, 0, 0};
    bool has_position_ = false;

    int updates_since_pose_ = 0;

    std::vector<AnimationEvent> pending_events_;
    int events_fired_ = 0;
    std::string last_event_;
};

}  // namespace engine
