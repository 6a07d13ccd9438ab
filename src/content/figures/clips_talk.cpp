// Eight ways of standing and talking, each looping until the talk stops.

#include <string>

#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"

using namespace engine;

namespace content::figures {

namespace {

// A bone going back and forth between two poses over the loop.
void sway(AnimationClip& c, const char* bone, Vec3 a, Vec3 b, int times = 1) {
    // Keys alternate a, b, a and so on, 2 * times + 1 of them, so the first and the last are both
    // a and the loop closes without a jump. With times at 2 on a 2.4 s clip the step is 0.6 s: a
    // at 0, b at 0.6, a at 1.2, b at 1.8, a at 2.4. times must be at least 1, as it divides the
    // length.
    std::vector<EulerKey> keys;
    const float step = c.length / (2.0f * times);
    for (int i = 0; i <= 2 * times; ++i) keys.push_back({i * step, i % 2 ? b : a});
    c.rotate(bone, keys);
}

// Bones that a case leaves out get no keys in that clip. A number outside 1 to 7 falls to the
// default, which is how talk 8 gets its clip.
AnimationClip talk(int n) {
    AnimationClip c("talk_" + std::to_string(n), 2.4f, true);
    switch (n) {
        case 1:  // the right hand explains
            sway(c, bone::upper_arm_r, {-25, 0, 8}, {-35, 0, 14}, 2);
            sway(c, bone::lower_arm_r, {-70, -20, 0}, {-95, 10, 0}, 2);
            sway(c, bone::head, {0, 5, 0}, {6, -3, 0});
            break;
        case 2:  // both hands open and close
            sway(c, bone::upper_arm_l, {-25, 0, -10}, {-30, 0, -25}, 2);
            sway(c, bone::upper_arm_r, {-25, 0, 10}, {-30, 0, 25}, 2);
            sway(c, bone::lower_arm_l, {-80, 20, 0}, {-70, 50, 0}, 2);
            sway(c, bone::lower_arm_r, {-80, -20, 0}, {-70, -50, 0}, 2);
            break;
        case 3:  // a shrug
            // One sway over the whole clip: the shoulders are highest at 1.2 s and back down at
            // 2.4 s.
            sway(c, bone::upper_arm_l, {-10, 0, -8}, {-20, 0, -30});
            sway(c, bone::upper_arm_r, {-10, 0, 8}, {-20, 0, 30});
            sway(c, bone::lower_arm_l, {-30, 0, 0}, {-90, 40, 0});
            sway(c, bone::lower_arm_r, {-30, 0, 0}, {-90, -40, 0});
            sway(c, bone::head, {0, 0, 0}, {-5, 0, 12});
            break;
        case 4:  // pointing somewhere
            sway(c, bone::upper_arm_r, {-80, 0, 20}, {-85, 0, 35});
            sway(c, bone::lower_arm_r, {-5, 0, 0}, {-15, 0, 0});
            sway(c, bone::head, {0, 15, 0}, {5, 25, 0});
            break;
        case 5:  // arms folded, nodding
            // A single key gives the arm one fixed pose, so the nodding head is all that moves;
            // its low points come at 0.4, 1.2 and 2.0 s.
            c.rotate(bone::upper_arm_l, {{0, {-20, 0, -12}}});
            c.rotate(bone::upper_arm_r, {{0, {-20, 0, 12}}});
            c.rotate(bone::lower_arm_l, {{0, {-95, -70, 0}}});
            c.rotate(bone::lower_arm_r, {{0, {-100, 70, 0}}});
            sway(c, bone::head, {0, 0, 0}, {14, 0, 0}, 3);
            break;
        case 6:  // a hand at the chin
            c.rotate(bone::upper_arm_r, {{0, {-30, 0, 5}}});
            c.rotate(bone::lower_arm_r, {{0, {-140, -30, 0}}});
            c.rotate(bone::upper_arm_l, {{0, {-15, 0, -8}}});
            c.rotate(bone::lower_arm_l, {{0, {-90, -60, 0}}});
            sway(c, bone::head, {5, -8, 0}, {10, 8, 0});
            break;
        case 7:  // the left hand explains
            // The mirror of case 1: x angles stay the same, y and z change sign.
            sway(c, bone::upper_arm_l, {-25, 0, -8}, {-35, 0, -14}, 2);
            sway(c, bone::lower_arm_l, {-70, 20, 0}, {-95, -10, 0}, 2);
            sway(c, bone::head, {0, -5, 0}, {6, 3, 0});
            break;
        default:  // excited, both arms and a bounce
            sway(c, bone::upper_arm_l, {-30, 0, -15}, {-60, 0, -35}, 3);
            // The right arm starts from its raised pose while the left starts from its lowered
            // one, so the two swing in turn.
            sway(c, bone::upper_arm_r, {-60, 0, 35}, {-30, 0, 15}, 3);
            sway(c, bone::lower_arm_l, {-60, 0, 0}, {-90, 0, 0}, 3);
            sway(c, bone::lower_arm_r, {-90, 0, 0}, {-60, 0, 0}, 3);
            // The hips dip on the same 0.4 s step as three sways, which keeps the bounce in time
            // with the arms. A change of clip length must be carried over to these keys by hand.
            c.move(bone::hips, {{0, {0, 0, 0}}, {0.4f, {0, -0.03f, 0}}, {0.8f, {0, 0, 0}}, {1.2f, {0, -0.03f, 0}},
                                {1.6f, {0, 0, 0}}, {2.0f, {0, -0.03f, 0}}, {2.4f, {0, 0, 0}}});
            break;
    }
    return c;
}

AnimationClip talk_stop() {
    AnimationClip c("talk_stop", 0.6f);
    c.rotate(bone::head, {{0, {0, 0, 0}}, {0.25f, {15, 0, 0}}, {0.6f, {0, 0, 0}}});
    return c;
}

}  // namespace

void add_talk(AnimationGraph& g) {
    for (int n = 1; n <= 8; ++n) {
        // The zero is part of the literal, so state "talk_3" is entered on "talk_anim03"; a tenth
        // talk would come out as "talk_anim010".
        const std::string parameter = std::string("talk_anim0") + std::to_string(n);
        g.add_state({.name = "talk_" + std::to_string(n),
                     .clip = talk(n),
                     .enter_on = parameter,
                     .leave = Leave::parameter_true,
                     .leave_on = param::talk_stop,
                     .next = "talk_stop",
                     .blend_in = 0.3f});
    }
    // The name must stay equal to the .next of the eight states above, which come here when the
    // same parameter turns true.
    g.add_state({.name = "talk_stop", .clip = talk_stop(), .enter_on = param::talk_stop, .blend_in = 0.25f});
}

}  // namespace content::figures
