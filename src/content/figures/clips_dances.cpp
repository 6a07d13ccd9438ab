// The three dances of the start menu's figures.

#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"

using namespace engine;

namespace content::figures {

namespace {

// Alternates two poses `beats` times over the clip.
void beat(AnimationClip& c, const char* bone, Vec3 a, Vec3 b, int beats) {
    std::vector<EulerKey> keys;
    // `beats` must not be zero. Eight beats over 4 seconds give a step of 0.5 and nine keys.
    const float step = c.length / beats;
    for (int i = 0; i <= beats; ++i) keys.push_back({i * step, i % 2 ? b : a});
    // The end keys are forced to rest whatever pose they held. With eight beats, pose a is
    // therefore seen only at keys 2, 4 and 6, and b at 1, 3, 5 and 7.
    keys.front().degrees = keys.back().degrees = Vec3(0);
    c.rotate(bone, keys);
}

// Hips, knees and thighs dip together on the odd keys, so the feet stay near the ground as the
// hips sink. Use an even number of beats: an odd one would end the clip in the dip.
void bounce(AnimationClip& c, int beats, float depth) {
    std::vector<OffsetKey> keys;
    const float step = c.length / beats;
    for (int i = 0; i <= beats; ++i) keys.push_back({i * step, {0, i % 2 ? -depth : 0.0f, 0}});
    c.move(bone::hips, keys);
    std::vector<EulerKey> knees;
    for (int i = 0; i <= beats; ++i) knees.push_back({i * step, {i % 2 ? 35.0f : 0.0f, 0, 0}});
    std::vector<EulerKey> thighs;
    for (int i = 0; i <= beats; ++i) thighs.push_back({i * step, {i % 2 ? -18.0f : 0.0f, 0, 0}});
    c.rotate(bone::lower_leg_l, knees);
    c.rotate(bone::lower_leg_r, knees);
    c.rotate(bone::upper_leg_l, thighs);
    c.rotate(bone::upper_leg_r, thighs);
}

// Hands high, swaying side to side.
AnimationClip dance_1() {
    AnimationClip c("dance_1", 4.0f);
    // The arms are not mirrored in time: when the left is at 150 the right is at 120, and they
    // swap on the next beat, which makes the sway.
    beat(c, bone::upper_arm_l, {0, 0, -150}, {0, 0, -120}, 8);
    beat(c, bone::upper_arm_r, {0, 0, 120}, {0, 0, 150}, 8);
    beat(c, bone::lower_arm_l, {0, 0, -30}, {0, 0, 20}, 8);
    beat(c, bone::lower_arm_r, {0, 0, -20}, {0, 0, 30}, 8);
    beat(c, bone::spine, {0, 0, 10}, {0, 0, -10}, 8);
    bounce(c, 8, 0.06f);
    return c;
}

// Pointing up and down across the body, the other hand at the hip.
AnimationClip dance_2() {
    AnimationClip c("dance_2", 4.0f);
    // As the first key is at rest, the dance opens with the downward pose at 0.5 and first points
    // up at 1.0.
    beat(c, bone::upper_arm_r, {-150, 0, 40}, {-20, 0, -30}, 8);
    beat(c, bone::lower_arm_r, {0, 0, 0}, {-20, 0, 0}, 8);
    c.rotate(bone::upper_arm_l, {{0, {0, 0, 0}}, {0.3f, {10, 0, -45}}, {3.7f, {10, 0, -45}}, {4.0f, {0, 0, 0}}});
    c.rotate(bone::lower_arm_l, {{0, {0, 0, 0}}, {0.3f, {-100, 0, 0}}, {3.7f, {-100, 0, 0}}, {4.0f, {0, 0, 0}}});
    beat(c, bone::hips, {0, 12, 0}, {0, -12, 0}, 8);
    // Turns against the hips, 10 degrees to their 12, so the face stays nearly to the front.
    beat(c, bone::head, {0, -10, 5}, {0, 10, -5}, 8);
    bounce(c, 8, 0.05f);
    return c;
}

// A full turn with the arms out, then a clap over the head.
AnimationClip dance_3() {
    AnimationClip c("dance_3", 4.4f);
    // Quarter turns spell out the direction of the spin. The hips then stay at 360, which is the
    // same facing as 0; a last key of 0 could spin the figure back.
    c.rotate(bone::hips, {{0, {0, 0, 0}},
                          {0.4f, {0, 90, 0}},
                          {0.8f, {0, 180, 0}},
                          {1.2f, {0, 270, 0}},
                          {1.6f, {0, 360, 0}},
                          {4.4f, {0, 360, 0}}});
    c.rotate(bone::upper_arm_l, {{0, {0, 0, 0}}, {0.3f, {0, 0, -90}}, {1.6f, {0, 0, -90}}, {2.0f, {0, 0, -165}},
                                 {4.0f, {0, 0, -165}}, {4.4f, {0, 0, 0}}});
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {0.3f, {0, 0, 90}}, {1.6f, {0, 0, 90}}, {2.0f, {0, 0, 165}},
                                 {4.0f, {0, 0, 165}}, {4.4f, {0, 0, 0}}});
    // The forearms stay straight until 2.0, when the upper arms have arrived overhead.
    std::vector<EulerKey> clap_l{{0, {0, 0, 0}}, {2.0f, {0, 0, 0}}}, clap_r{{0, {0, 0, 0}}, {2.0f, {0, 0, 0}}};
    for (int i = 0; i < 6; ++i) {
        // Keys from 2.25 to 3.75. The forearms swing in on even i, giving claps at 2.25, 2.85 and
        // 3.45, and straighten on odd i.
        const float t = 2.25f + i * 0.3f;
        clap_l.push_back({t, {0, 0, i % 2 ? 0.0f : 35.0f}});
        clap_r.push_back({t, {0, 0, i % 2 ? 0.0f : -35.0f}});
    }
    clap_l.push_back({4.4f, {0, 0, 0}});
    clap_r.push_back({4.4f, {0, 0, 0}});
    c.rotate(bone::lower_arm_l, clap_l);
    c.rotate(bone::lower_arm_r, clap_r);
    // Ten beats over 4.4 seconds dip every 0.88, independent of the claps.
    bounce(c, 10, 0.04f);
    return c;
}

}  // namespace

// The entry parameters are plain strings here, not `param` constants, so whoever starts a dance
// must use exactly the same text.
void add_dances(AnimationGraph& g) {
    g.add_state({.name = "dance_1", .clip = dance_1(), .enter_on = "dance_1"});
    g.add_state({.name = "dance_2", .clip = dance_2(), .enter_on = "dance_2"});
    g.add_state({.name = "dance_3", .clip = dance_3(), .enter_on = "dance_3"});
}

}  // namespace content::figures
