/*
 * Turns a shared clip graph into bone poses and event calls, one advance() per update. Each
 * advance measures the body's speed, moves either the state clock or the idle clock and gait
 * phase, queues the events passed, poses the bones when due and dispatches last. The bones,
 * parameter values and state pointer belong to the graph in bound_graph_, so advance(), set_bool()
 * and play() call ensure_bound() before touching them. Once bound, a change of state goes through
 * enter(), which starts a fade from the last pose.
 */
#include "platform/animation/animation_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_events.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {

// A measured jump faster than this is a teleport, not a walk.
constexpr float teleport_speed = 25.0f;
// How fast the measured speed follows the body (1/s).
constexpr float speed_follow = 8.0f;
// Names warned about once each; past this, silently refused.
constexpr std::size_t max_warned = 16;

// A looping 2 s clip asked for 4.5 s gives 0.5 s; a one-shot clip holds its last moment instead.
// The zero length check also keeps fmod from dividing by zero.
float clip_local_time(const AnimationClip& clip, float t) {
    if (clip.length <= 0.0f) return 0.0f;
    if (clip.loop) return std::fmod(std::max(t, 0.0f), clip.length);
    return std::clamp(t, 0.0f, clip.length);
}

// A bone the clip has no track for gets the identity turn and no offset, which is its rest pose,
// so a fade into such a clip brings the bone back to rest.
void sample_clip(const AnimationClip& clip, std::size_t bone, float t, Quat& rotation, Vec3& offset) {
    rotation = Quat(1, 0, 0, 0);
    offset = Vec3(0);
    if (bone >= clip.bone_tracks.size()) return;
    const int track = clip.bone_tracks[bone];
    if (track < 0) return;
    const BoneTrack& k = clip.tracks[static_cast<std::size_t>(track)];
    rotation = k.rotation_at(t);
    offset = k.offset_at(t);
}

// Eases in and out with zero slope at both ends: a quarter of the way through, 0.25 gives 0.0625 *
// 2.5 = 0.156.
float smooth(float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    return f * f * (3.0f - 2.0f * f);
}

}  // namespace

void AnimationController::awake() { ensure_bound(); }

void AnimationController::update() { advance(time().delta()); }

// Assigning another graph takes effect at the next advance(), set_bool() or play(). The const
// getters don't bind, so until then parameter lookups find nothing.
void AnimationController::ensure_bound() {
    if (bound()) return;
    rebind();
}

// Drops every parameter back to false and any running fade. The rest pose is read from the bones
// as they stand, so calling this while a clip has them turned makes that turned pose the new rest.
void AnimationController::rebind() {
    bound_graph_ = graph.get();
    bones_.clear();
    values_.clear();
    state_ = nullptr;
    state_name_ = locomotion_state;
    state_time_ = fade_time_ = fade_length_ = 0.0f;
    if (!graph) return;
    values_.assign(graph->parameters.size(), 0);
    bones_.resize(graph->bones.size());
    for (std::size_t i = 0; i < graph->bones.size(); ++i) {
        SceneObject* found = object().find_child(graph->bones[i]);
        Bone& b = bones_[i];
        // A bone that isn't found keeps its empty slot, because bones_ must run parallel to
        // graph->bones and to each clip's bone_tracks.
        b.object.reset(found);
        if (!found) continue;
        b.rest_rotation = found->transform.local_rotation();
        b.rest_position = found->transform.local_position();
    }
    // The entry state is set without enter(): the fade length stays 0, so its pose shows in full
    // at once.
    if (const AnimationState* entry = graph->state(graph->entry)) {
        state_ = entry;
        state_name_ = entry->name;
    }
}

int AnimationController::parameter_index(const std::string& name) const {
    // Unbound counts as unknown, so an index from a new graph is never used on values_ sized for
    // an old one.
    if (!bound()) return -1;
    const auto& names = graph->parameters;
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool AnimationController::has_parameter(const std::string& name) const { return parameter_index(name) >= 0; }

std::vector<std::string> AnimationController::parameter_names() const {
    return graph ? graph->parameters : std::vector<std::string>{};
}

std::optional<bool> AnimationController::get_bool(const std::string& name) const {
    const int i = parameter_index(name);
    if (i < 0) return std::nullopt;
    return values_[static_cast<std::size_t>(i)] != 0;
}

bool AnimationController::set_bool(const std::string& name, bool value) {
    ensure_bound();
    const int i = parameter_index(name);
    if (i < 0) {
        if (warned_.size() < max_warned && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.push_back(name);
            log("Animator on " + object().name + ": no parameter \"" + name + "\"");
        }
        return false;
    }
    char& slot = values_[static_cast<std::size_t>(i)];
    const bool was = slot != 0;
    slot = value ? 1 : 0;
    // Only a change has an effect: setting true twice doesn't restart the state.
    if (was == value) return true;

    if (value) {
        // A state entered by this parameter wins over one it would end.
        for (const AnimationState& s : graph->states)
            if (s.enter_on == name) {
                // The first state in graph order with this parameter wins. If it is already
                // playing, it starts again from 0.
                enter(&s);
                return true;
            }
        if (state_ && state_->leave == Leave::parameter_true && state_->leave_on == name) leave_current();
    } else if (state_ && state_->leave == Leave::parameter_false && state_->enter_on == name) {
        leave_current();
    }
    return true;
}

// Leaves the parameters alone. A Leave::parameter_false state entered this way therefore ends only
// once its parameter has been set true and then false again.
bool AnimationController::play(const std::string& name) {
    ensure_bound();
    if (name == locomotion_state) {
        enter(nullptr);
        return true;
    }
    const AnimationState* s = graph ? graph->state(name) : nullptr;
    if (!s) return false;
    enter(s);
    return true;
}

void AnimationController::enter(const AnimationState* s) {
    // The fade starts from the pose last applied, not from a clip, so a change in the middle of
    // another fade doesn't jump.
    for (Bone& b : bones_) {
        b.from_rotation = b.rotation;
        b.from_offset = b.offset;
    }
    // Must run before state_ is replaced, since going to locomotion uses the blend out of the
    // state being left. The 0.2 s is for locomotion entered from locomotion.
    fade_length_ = s ? s->blend_in : (state_ ? state_->blend_out : 0.2f);
    fade_time_ = 0.0f;
    state_ = s;
    state_name_ = s ? s->name : locomotion_state;
    state_time_ = 0.0f;
}

// Into `next`, fading by its blend in; into locomotion by this one's blend out.
void AnimationController::leave_current() {
    // A `next` that matches no state gives null, which enter() takes as locomotion.
    if (state_) enter(graph->state(state_->next));
}

// At most two neighbouring weights are above zero. With walk at 1.4 and run at 4.5 m/s, a speed of
// 0.7 gives {0.5, 0.5, 0} and 2.95 gives {0, 0.5, 0.5}.
Vec3 AnimationController::locomotion_weights() const {
    if (!graph) return {1, 0, 0};
    const Locomotion& l = graph->locomotion;
    const float s = body_speed_;
    if (s <= 0.0f || l.walk_speed <= 0.0f) return {1, 0, 0};
    if (s < l.walk_speed) {
        const float w = s / l.walk_speed;
        return {1 - w, w, 0};
    }
    if (s < l.run_speed) {
        const float w = (s - l.walk_speed) / (l.run_speed - l.walk_speed);
        return {0, 1 - w, w};
    }
    return {0, 0, 1};
}

// The first call only records a position. A teleport leaves the smoothed speed as it was but still
// moves last_position_, so the next step measures from the new place. The min keeps a dt above 1/8
// s from overshooting the measured speed.
void AnimationController::measure_speed(float dt) {
    const Vec3 p = transform().position();
    if (has_position_ && dt > 0.0f) {
        Vec3 d = p - last_position_;
        d.y = 0.0f;
        const float measured = glm::length(d) / dt;
        if (measured < teleport_speed)
            body_speed_ += (measured - body_speed_) * std::min(1.0f, dt * speed_follow);
    }
    last_position_ = p;
    has_position_ = true;
    // Smoothing only approaches zero, so the tail is cut for a standing body to reach pure idle.
    if (body_speed_ < 0.01f) body_speed_ = 0.0f;
}

void AnimationController::sample_target(std::size_t bone, Quat& rotation, Vec3& offset) const {
    if (state_) {
        sample_clip(state_->clip, bone, clip_local_time(state_->clip, state_time_), rotation, offset);
        return;
    }
    // Walk and run are sampled at the same fraction of their cycle, so their steps line up in the
    // blend: phase 0.5 is 0.5 s into a 1 s walk and 0.35 s into a 0.7 s run.
    const Locomotion& l = graph->locomotion;
    const Vec3 w = locomotion_weights();
    Quat ra, rb;
    Vec3 oa, ob;
    if (w.z <= 0.0f) {
        sample_clip(l.idle, bone, clip_local_time(l.idle, idle_time_), ra, oa);
        sample_clip(l.walk, bone, gait_phase_ * l.walk.length, rb, ob);
        rotation = glm::slerp(ra, rb, w.y);
        offset = glm::mix(oa, ob, w.y);
    } else {
        sample_clip(l.walk, bone, gait_phase_ * l.walk.length, ra, oa);
        sample_clip(l.run, bone, gait_phase_ * l.run.length, rb, ob);
        rotation = glm::slerp(ra, rb, w.z);
        offset = glm::mix(oa, ob, w.z);
    }
}

void AnimationController::advance(float dt) {
    ensure_bound();
    if (!graph) return;
    measure_speed(dt);
    // A negative playback rate stops the clocks rather than running them backwards. The speed
    // above is measured with the unscaled dt.
    const float step = std::max(0.0f, dt * speed);
    pending_events_.clear();

    if (state_) {
        const AnimationClip& clip = state_->clip;
        const float from = state_time_;
        state_time_ += step;
        collect_events(clip, from, state_time_);
        // Comes after collect_events so that events at the very end of the clip still fire. A
        // looping clip doesn't leave this way.
        if (state_->leave == Leave::clip_end && !clip.loop && state_time_ >= clip.length) leave_current();
    } else {
        const Locomotion& l = graph->locomotion;
        const Vec3 w = locomotion_weights();
        const float idle_from = idle_time_;
        idle_time_ += step;
        const float walk_rate = l.walk.length > 0 ? 1.0f / l.walk.length : 1.0f;
        const float run_rate = l.run.length > 0 ? 1.0f / l.run.length : 1.0f;
        float rate;
        // Rates are in cycles per second. Below the walk speed the gait follows the body, but
        // never slower than 0.35 of the walk's own rate; between walk and run it moves from one
        // clip's rate to the other's; beyond the run speed it is capped at double.
        if (w.z <= 0.0f) rate = walk_rate * std::max(body_speed_ / std::max(l.walk_speed, 0.01f), 0.35f);
        else if (w.z < 1.0f) rate = walk_rate + (run_rate - walk_rate) * w.z;
        else rate = run_rate * std::min(body_speed_ / std::max(l.run_speed, 0.01f), 2.0f);
        const float phase_from = gait_phase_;
        const float phase_to = phase_from + step * rate;
        // Only the stored phase wraps. phase_to stays unwrapped, so a step from 0.95 to 1.05 still
        // reads as forward motion across the loop.
        gait_phase_ = phase_to - std::floor(phase_to);
        // Only the clip with the largest weight fires events, so blended walk and run clips don't
        // both sound a footstep. Ties go to idle, then walk.
        if (w.x >= w.y && w.x >= w.z) collect_events(l.idle, idle_from, idle_time_);
        else if (w.y >= w.z) collect_events(l.walk, phase_from * l.walk.length, phase_to * l.walk.length);
        else collect_events(l.run, phase_from * l.run.length, phase_to * l.run.length);
    }
    fade_time_ += step;
    if (++updates_since_pose_ >= pose_every) {
        updates_since_pose_ = 0;
        pose_bones();
    }

    // Receivers may change the state or destroy the object: the list is ours.
    const std::vector<AnimationEvent> events = std::move(pending_events_);
    pending_events_.clear();
    for (const AnimationEvent& e : events) {
        // Once a receiver has destroyed the object, the rest of the queue is dropped.
        if (!alive() || !object().alive()) return;
        dispatch(e);
    }
}

void AnimationController::pose_bones() {
    const float f = fade_length_ > 0.0f ? smooth(fade_time_ / fade_length_) : 1.0f;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        SceneObject* o = b.object.get();
        if (!o) continue;
        Quat r;
        Vec3 off;
        sample_target(i, r, off);
        if (f < 1.0f) {
            r = glm::slerp(b.from_rotation, r, f);
            off = glm::mix(b.from_offset, off, f);
        }
        // Stores the blended result, which enter() copies as the start of the next fade.
        b.rotation = r;
        b.offset = off;
        // Set from the rest pose each time instead of turned further, so errors don't build up.
        o->transform.set_local_rotation(b.rest_rotation * r);
        o->transform.set_local_position(b.rest_position + off);
    }
}

// Takes events after `from` up to and including `to`, so one lying on the border of two steps
// fires once. Starting at 0 includes the border, or an event at time 0 would be missed.
void AnimationController::collect_events(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    auto take = [&](float lo, float hi, bool include_lo) {
        for (const AnimationEvent& e : clip.events)
            if ((include_lo ? e.time >= lo : e.time > lo) && e.time <= hi) pending_events_.push_back(e);
    };
    if (!clip.loop || clip.length <= 0.0f) {
        if (from >= clip.length) return;
        take(from, std::min(to, clip.length), from <= 0.0f);
        return;
    }
    // A looping clip: every pass over the clip's end fires its events again.
    const float len = clip.length;
    float lo = from;
    bool include_lo = from <= 0.0f;
    int guard = 0;
    // For a 1 s clip, 0.9 to 1.1 becomes 0.9 to 1.0 and then 0 to 0.1. The guard ends the walk
    // after 64 passes, and events beyond that are dropped.
    while (lo < to && guard++ < 64) {
        const float cycle = std::floor(lo / len) * len;
        const float hi = std::min(to, cycle + len);
        take(lo - cycle, hi - cycle, include_lo);
        lo = cycle + len;
        include_lo = true;
        if (hi >= to) break;
    }
}

void AnimationController::dispatch(const AnimationEvent& event) {
    ++events_fired_;
    last_event_ = event.function;
    SceneObject& o = object();
    // Indexed, with the size read again each round, because a receiver may add or remove
    // components and invalidate iterators.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
        if (receiver && c->is_live()) receiver->on_animation_event(event);
        if (!alive() || !o.alive()) return;
    }
}

SceneObject* AnimationController::bone(const std::string& name) const {
    if (!graph) return nullptr;
    // Both sizes are checked because bones_ may still belong to the previous graph.
    for (std::size_t i = 0; i < bones_.size() && i < graph->bones.size(); ++i)
        if (graph->bones[i] == name) return bones_[i].object.get();
    return nullptr;
}

}  // namespace engine
