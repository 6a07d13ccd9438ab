/*
 * Collects the parameters, states and bones of a figure's graph and finds them by linear search in
 * insertion order. Content adds its states first; finish() then links bones to clip tracks, after
 * which make_graph() shares the result as const.
 */
#include "platform/animation/animation_graph.h"

#include <algorithm>

namespace engine {

void AnimationGraph::add_parameter(const std::string& parameter) {
    if (!parameter.empty() && !knows(parameter)) parameters.push_back(parameter);
}

// The reference holds only until the next add_state, which may move the vector's elements.
AnimationState& AnimationGraph::add_state(AnimationState s) {
    add_parameter(s.enter_on);
    add_parameter(s.leave_on);
    states.push_back(std::move(s));
    return states.back();
}

const AnimationState* AnimationGraph::state(const std::string& state_name) const {
    for (const AnimationState& s : states)
        if (s.name == state_name) return &s;
    return nullptr;
}

bool AnimationGraph::knows(const std::string& parameter) const {
    return std::find(parameters.begin(), parameters.end(), parameter) != parameters.end();
}

}  // namespace engine

namespace engine {

namespace {
template <typename F>
void for_each_clip(AnimationGraph& g, F&& f) {
    f(g.locomotion.idle);
    f(g.locomotion.walk);
    f(g.locomotion.run);
    for (AnimationState& s : g.states) f(s.clip);
}
}  // namespace

// Two passes, because bone_tracks needs the full bone count. If the bones come out as hips, spine,
// arm, a clip with tracks for hips and arm gets {0, -1, 1}.
void AnimationGraph::finish() {
    bones.clear();
    for_each_clip(*this, [&](AnimationClip& clip) {
        for (const BoneTrack& t : clip.tracks)
            if (std::find(bones.begin(), bones.end(), t.bone) == bones.end()) bones.push_back(t.bone);
    });
    for_each_clip(*this, [&](AnimationClip& clip) {
        clip.bone_tracks.assign(bones.size(), -1);
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            const auto at = std::find(bones.begin(), bones.end(), clip.tracks[i].bone);
            clip.bone_tracks[static_cast<std::size_t>(at - bones.begin())] = static_cast<int>(i);
        }
    });
}

AnimationGraphRef make_graph(AnimationGraph graph) {
    graph.finish();
    return std::make_shared<const AnimationGraph>(std::move(graph));
}

}  // namespace engine
