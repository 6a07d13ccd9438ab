/*
 * Builds animation clips and samples their bone tracks. The building calls append and then sort by
 * time, and sampling relies on that order for its binary search. A bone's rotation and position
 * keys are separate lists, so their times need not match.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace engine {

namespace {
// Index of the last key at or before t and the blend towards the next one.
template <typename Key>
std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float t) {
    // Needs sorted keys, and callers rule out an empty list first. Outside the key range the
    // nearest end key holds. With keys at 0, 1 and 3 and t = 1.5, upper_bound finds the key at 3,
    // i is 1 and the blend is 0.5 / 2 = 0.25.
    if (keys.size() < 2 || t <= keys.front().time) return {0, 0.0f};
    if (t >= keys.back().time) return {keys.size() - 1, 0.0f};
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float v, const Key& k) { return v < k.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (t - keys[i].time) / span : 0.0f};
}
}  // namespace

Quat BoneTrack::rotation_at(float t) const {
    if (rotations.empty()) return Quat(1, 0, 0, 0);
    const auto [i, f] = locate(rotations, t);
    // Also covers the last key, where the blend is 0 and rotations[i + 1] would be past the end.
    if (f <= 0.0f) return rotations[i].rotation;
    return glm::slerp(rotations[i].rotation, rotations[i + 1].rotation, f);
}

Vec3 BoneTrack::offset_at(float t) const {
    if (positions.empty()) return Vec3(0);
    const auto [i, f] = locate(positions, t);
    if (f <= 0.0f) return positions[i].offset;
    return glm::mix(positions[i].offset, positions[i + 1].offset, f);
}

BoneTrack& AnimationClip::track_for(const std::string& bone) {
    for (BoneTrack& t : tracks)
        if (t.bone == bone) return t;
    // A bone's first use adds an empty track, which samples as no rotation and no offset.
    tracks.push_back(BoneTrack{bone, {}, {}});
    return tracks.back();
}

const BoneTrack* AnimationClip::track(const std::string& bone) const {
    for (const BoneTrack& t : tracks)
        if (t.bone == bone) return &t;
    return nullptr;
}

AnimationClip& AnimationClip::rotate(const std::string& bone, const std::vector<EulerKey>& keys) {
    BoneTrack& t = track_for(bone);
    for (const EulerKey& k : keys) t.rotations.push_back({k.time, quat_from_euler(k.degrees)});
    // Repeated calls for a bone merge their keys. The stable sort keeps keys of equal time in the
    // order added.
    std::stable_sort(t.rotations.begin(), t.rotations.end(),
                     [](const RotationKey& a, const RotationKey& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::move(const std::string& bone, const std::vector<OffsetKey>& keys) {
    BoneTrack& t = track_for(bone);
    for (const OffsetKey& k : keys) t.positions.push_back({k.time, k.offset});
    std::stable_sort(t.positions.begin(), t.positions.end(),
                     [](const PositionKey& a, const PositionKey& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::event(float time, const std::string& function, int int_parameter) {
    AnimationEvent e;
    e.time = time;
    e.function = function;
    e.int_parameter = int_parameter;
    return event(e);
}

AnimationClip& AnimationClip::event(const AnimationEvent& e) {
    events.push_back(e);
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

}  // namespace engine
