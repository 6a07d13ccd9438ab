// What a pedestrian does at a car that stops by it: a wave, a shake of the
// head, and two kinds of scolding.

#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"

using namespace engine;

namespace content::figures {

namespace {

// The upper arm goes up to 150 degrees and stays there from 0.4 to 2.1, while the forearm does the
// waving below.
AnimationClip hello() {
    AnimationClip c("hello", 2.6f);
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {0.4f, {-10, 0, 150}}, {2.1f, {-10, 0, 150}}, {2.6f, {0, 0, 0}}});
    // Zero at 0.4 keeps the forearm straight until the arm is up. Then it swings between 35 and
    // -25 every quarter second, three times each way, and is straight again at 2.1 before the arm
    // drops.
    c.rotate(bone::lower_arm_r, {{0, {0, 0, 0}},
                                 {0.4f, {0, 0, 0}},
                                 {0.65f, {0, 0, 35}},
                                 {0.9f, {0, 0, -25}},
                                 {1.15f, {0, 0, 35}},
                                 {1.4f, {0, 0, -25}},
                                 {1.65f, {0, 0, 35}},
                                 {1.9f, {0, 0, -25}},
                                 {2.1f, {0, 0, 0}}});
    c.rotate(bone::head, {{0, {0, 0, 0}}, {0.5f, {-8, 0, 6}}, {2.1f, {-8, 0, 6}}, {2.6f, {0, 0, 0}}});
    c.rotate(bone::spine, {{0, {0, 0, 0}}, {0.5f, {0, 0, 4}}, {2.1f, {0, 0, 4}}, {2.6f, {0, 0, 0}}});
    return c;
}

// The head shakes 30 degrees to either side, ends on a smaller swing of 20 and is still by 1.6.
// The raised forearm wags at its own quicker pace of 0.2 seconds a swing.
AnimationClip talk_no() {
    AnimationClip c("talk_no", 2.2f);
    c.rotate(bone::head, {{0, {0, 0, 0}},
                          {0.3f, {0, 30, 0}},
                          {0.55f, {0, -30, 0}},
                          {0.8f, {0, 30, 0}},
                          {1.05f, {0, -30, 0}},
                          {1.3f, {0, 20, 0}},
                          {1.6f, {0, 0, 0}}});
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {0.4f, {-35, 0, 10}}, {1.7f, {-35, 0, 10}}, {2.2f, {0, 0, 0}}});
    // The bend of -95 is held from 0.4 to 1.7; only z moves, 20 degrees each way.
    c.rotate(bone::lower_arm_r, {{0, {0, 0, 0}},
                                 {0.4f, {-95, 0, 0}},
                                 {0.6f, {-95, 0, 20}},
                                 {0.8f, {-95, 0, -20}},
                                 {1.0f, {-95, 0, 20}},
                                 {1.2f, {-95, 0, -20}},
                                 {1.7f, {-95, 0, 0}},
                                 {2.2f, {0, 0, 0}}});
    return c;
}

// Both fists shaken at the car, leaning towards it.
AnimationClip angry1() {
    AnimationClip c("angry1", 2.6f);
    // Both lists open with a rest key, take six shake keys from the loop and close with a rest
    // key, so the times stay in rising order.
    std::vector<EulerKey> left{{0, {0, 0, 0}}}, right{{0, {0, 0, 0}}};
    for (int i = 0; i < 6; ++i) {
        // The shakes fall at 0.4, 0.7 and so on to 1.9, with -75 for even i and -50 for odd. Both
        // arms get the same x, so the fists move together; only z is mirrored.
        const float t = 0.4f + i * 0.3f;
        const float x = i % 2 ? -50.0f : -75.0f;
        left.push_back({t, {x, 0, -18}});
        right.push_back({t, {x, 0, 18}});
    }
    left.push_back({2.6f, {0, 0, 0}});
    right.push_back({2.6f, {0, 0, 0}});
    c.rotate(bone::upper_arm_l, left);
    c.rotate(bone::upper_arm_r, right);
    c.rotate(bone::lower_arm_l, {{0, {0, 0, 0}}, {0.4f, {-75, 0, 0}}, {2.1f, {-75, 0, 0}}, {2.6f, {0, 0, 0}}});
    c.rotate(bone::lower_arm_r, {{0, {0, 0, 0}}, {0.4f, {-75, 0, 0}}, {2.1f, {-75, 0, 0}}, {2.6f, {0, 0, 0}}});
    c.rotate(bone::spine, {{0, {0, 0, 0}}, {0.4f, {16, 0, 0}}, {2.1f, {16, 0, 0}}, {2.6f, {0, 0, 0}}});
    // Tilts the head back by nearly as much as the spine leans forward, 14 against 16, so the face
    // stays up towards the car.
    c.rotate(bone::head, {{0, {0, 0, 0}}, {0.4f, {-14, 0, 0}}, {2.1f, {-14, 0, 0}}, {2.6f, {0, 0, 0}}});
    return c;
}

// One fist raised high and pumped, the other hand on the hip.
AnimationClip angry2() {
    AnimationClip c("angry2", 2.6f);
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {0.35f, {-150, 0, 20}}, {2.1f, {-150, 0, 20}}, {2.6f, {0, 0, 0}}});
    std::vector<EulerKey> pump{{0, {0, 0, 0}}};
    // Starts at 0.35, just when the upper arm is fully raised, and ends at 0.35 + 5 * 0.29 = 1.8,
    // before that arm starts down at 2.1. Even keys fold the elbow to -85, odd ones open it to
    // -20.
    for (int i = 0; i < 6; ++i) pump.push_back({0.35f + i * 0.29f, {i % 2 ? -20.0f : -85.0f, 0, 0}});
    pump.push_back({2.6f, {0, 0, 0}});
    c.rotate(bone::lower_arm_r, pump);
    c.rotate(bone::upper_arm_l, {{0, {0, 0, 0}}, {0.4f, {10, 0, -45}}, {2.1f, {10, 0, -45}}, {2.6f, {0, 0, 0}}});
    c.rotate(bone::lower_arm_l, {{0, {0, 0, 0}}, {0.4f, {-100, 0, 0}}, {2.1f, {-100, 0, 0}}, {2.6f, {0, 0, 0}}});
    c.rotate(bone::spine, {{0, {0, 0, 0}}, {0.4f, {10, -12, 0}}, {2.1f, {10, -12, 0}}, {2.6f, {0, 0, 0}}});
    // Undoes the spine's lean and twist, 10 and -12, so the head keeps facing the way the figure
    // stands.
    c.rotate(bone::head, {{0, {0, 0, 0}}, {0.4f, {-10, 12, 0}}, {2.1f, {-10, 12, 0}}, {2.6f, {0, 0, 0}}});
    return c;
}

}  // namespace

// Every one of these clips starts and ends with its bones at zero, so the states need no leave
// rule or blend times of their own.
void add_car_gestures(AnimationGraph& g) {
    g.add_state({.name = "hello", .clip = hello(), .enter_on = param::hello});
    g.add_state({.name = "talk_no", .clip = talk_no(), .enter_on = param::talk_no});
    g.add_state({.name = "angry1", .clip = angry1(), .enter_on = param::angry1});
    g.add_state({.name = "angry2", .clip = angry2(), .enter_on = param::angry2});
}

}  // namespace content::figures
