#pragma once
// A keyframed clip: per bone, local rotations (and, for a few bones such as the
// hips, position offsets) at times in seconds, relative to the bone's rest
// pose; plus named events at times in the clip. Keys are interpolated linearly
// (rotations by slerp); before the first key and after the last the end key
// holds.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct RotationKey {
    float time = 0.0f;
    Quat rotation{1, 0, 0, 0};
};

struct PositionKey {
    float time = 0.0f;
    Vec3 offset{0, 0, 0};
};

// Keys given in content: time and Euler angles in degrees (the game's order).
struct EulerKey {
    float time;
    Vec3 degrees;
};

struct OffsetKey {
    float time;
    Vec3 offset;
};

struct BoneTrack {
    std::string bone;
    std::vector<RotationKey> rotations;  // sorted by time
    std::vector<PositionKey> positions;  // sorted by time

    Quat rotation_at(float t) const;
    Vec3 offset_at(float t) const;
};

// A named call at a time in the clip, handed to the animation event receivers
// on the animated object (see animation_events.h).
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    int int_parameter = 0;
    float float_parameter = 0.0f;
    std::string string_parameter;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
    // Per bone of the graph, the index of its track or -1 (filled by
    // AnimationGraph::finish).
    std::vector<int> bone_tracks;

    // Content helpers; each returns the clip so calls chain.
    AnimationClip& rotate(const std::string& bone, const std::vector<EulerKey>& keys);
    AnimationClip& move(const std::string& bone, const std::vector<OffsetKey>& keys);
    AnimationClip& event(float time, const std::string& function, int int_parameter = 0);
    AnimationClip& event(const AnimationEvent& e);

    const BoneTrack* track(const std::string& bone) const;

private:
    BoneTrack& track_for(const std::string& bone);
};

}  // namespace engine
