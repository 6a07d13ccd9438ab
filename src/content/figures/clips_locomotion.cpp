// Standing, walking and running.

#include <algorithm>
#include <cmath>

#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"

using namespace engine;

namespace content::figures {

namespace {

void idle(AnimationClip& c) {
    c = AnimationClip("idle", 4.0f, true);
    c.rotate(bone::spine, {{0, {0, 0, 0}}, {2, {2, 0, 0}}, {4, {0, 0, 0}}});
    c.rotate(bone::head, {{0, {0, 0, 0}}, {1, {3, 12, 0}}, {2, {0, 0, 0}}, {3, {-2, -10, 0}}, {4, {0, 0, 0}}});
    c.rotate(bone::upper_arm_l, {{0, {0, 0, 0}}, {2, {2, 0, -2}}, {4, {0, 0, 0}}});
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {2, {2, 0, 2}}, {4, {0, 0, 0}}});
    c.rotate(bone::lower_arm_l, {{0, {-8, 0, 0}}});
    c.rotate(bone::lower_arm_r, {{0, {-8, 0, 0}}});
}

// A value over one cycle (phase 0..1), straight between its keys.
struct Curve {
    std::vector<std::pair<float, float>> keys;  // (phase, degrees), from 0 to 1
    float at(float phase) const {
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (phase <= keys[i].first) {
                const auto [p0, v0] = keys[i - 1];
                const auto [p1, v1] = keys[i];
                return v0 + (v1 - v0) * (phase - p0) / std::max(p1 - p0, 1e-4f);
            }
        return keys.back().second;
    }
};

// Keys for a bone turning about x by the curve, started `shift` into it.
std::vector<EulerKey> swing(const Curve& curve, float length, float shift, Vec3 base = {0, 0, 0}) {
    constexpr int samples = 12;
    std::vector<EulerKey> keys;
    for (int k = 0; k <= samples; ++k) {
        const float f = static_cast<float>(k) / samples;
        const float phase = std::fmod(f + shift, 1.0f);
        keys.push_back({f * length, base + Vec3(curve.at(phase), 0, 0)});
    }
    return keys;
}

// One stride of both legs over the clip; `reach` is the thigh's swing,
// `knee` its bend in the swing, `arm` and `elbow` the arms', `bob` the hips'.
void gait(AnimationClip& c, const char* name, float length, float reach, float knee, float arm, float elbow,
          float lean, float bob) {
    c = AnimationClip(name, length, true);
    const float h = length / 2;
    // From the foot's strike: the leg forward, pushed back, swung forward.
    const Curve thigh{{{0.0f, -reach}, {0.55f, reach * 0.8f}, {1.0f, -reach}}};
    const Curve shin{{{0.0f, 5}, {0.2f, 12}, {0.5f, 15}, {0.75f, knee}, {1.0f, 5}}};
    c.rotate(bone::upper_leg_l, swing(thigh, length, 0.0f));
    c.rotate(bone::lower_leg_l, swing(shin, length, 0.0f));
    c.rotate(bone::upper_leg_r, swing(thigh, length, 0.5f));
    c.rotate(bone::lower_leg_r, swing(shin, length, 0.5f));
    c.rotate(bone::upper_arm_l, {{0, {arm, 0, -3}}, {h, {-arm, 0, -3}}, {length, {arm, 0, -3}}});
    c.rotate(bone::upper_arm_r, {{0, {-arm, 0, 3}}, {h, {arm, 0, 3}}, {length, {-arm, 0, 3}}});
    c.rotate(bone::lower_arm_l, {{0, {elbow, 0, 0}}});
    c.rotate(bone::lower_arm_r, {{0, {elbow, 0, 0}}});
    c.rotate(bone::spine, {{0, {lean, 4, 0}}, {h, {lean, -4, 0}}, {length, {lean, 4, 0}}});
    c.rotate(bone::hips, {{0, {0, -5, 0}}, {h, {0, 5, 0}}, {length, {0, -5, 0}}});
    const float q = length / 4;
    c.move(bone::hips, {{0, {0, -bob, 0}}, {q, {0, bob, 0}}, {2 * q, {0, -bob, 0}}, {3 * q, {0, bob, 0}},
                        {length, {0, -bob, 0}}});
    c.event(0.0f, "footstep", 0);
    c.event(h, "footstep", 1);
}

}  // namespace

void add_locomotion(AnimationGraph& g) {
    idle(g.locomotion.idle);
    gait(g.locomotion.walk, "walk", 1.0f, 24, 55, 18, -15, 4, 0.02f);
    gait(g.locomotion.run, "run", 0.7f, 42, 95, 38, -80, 14, 0.045f);
    g.locomotion.walk_speed = 1.4f;
    g.locomotion.run_speed = 4.5f;
}

}  // namespace content::figures
