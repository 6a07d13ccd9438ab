// A drink from a bottle, a call on the phone, picking something up and a fall.

#include "content/figures/figure_clips.h"
#include "content/figures/skeleton.h"

using namespace engine;

namespace content::figures {

namespace {

// The bottle comes to the mouth twice over the five seconds of a drink.
AnimationClip drink() {
    AnimationClip c("drink", 5.0f);
    // The two sips are the peaks of -38 at 2.2 and 3.4, with the arm eased to -24 between them.
    // The head's keys use the same times, so move both together.
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}},
                                 {0.7f, {-30, 0, 0}},
                                 {2.2f, {-38, 0, 0}},
                                 {2.8f, {-24, 0, 0}},
                                 {3.4f, {-38, 0, 0}},
                                 {4.3f, {-30, 0, 0}},
                                 {5.0f, {0, 0, 0}}});
    // Equal keys at 0.7 and 4.3 hold the forearm folded; the sips come from the upper arm and head
    // alone.
    c.rotate(bone::lower_arm_r, {{0, {0, 0, 0}}, {0.7f, {-120, -45, 0}}, {4.3f, {-120, -45, 0}}, {5.0f, {0, 0, 0}}});
    c.rotate(bone::head, {{0, {0, 0, 0}},
                          {0.8f, {-22, 0, 0}},
                          {2.2f, {-32, 0, 0}},
                          {2.8f, {-10, 0, 0}},
                          {3.4f, {-32, 0, 0}},
                          {4.3f, {-20, 0, 0}},
                          {5.0f, {0, 0, 0}}});
    c.rotate(bone::spine, {{0, {0, 0, 0}}, {0.8f, {-6, 0, 0}}, {4.3f, {-6, 0, 0}}, {5.0f, {0, 0, 0}}});
    // Fires while the arm has barely started its rise, which ends at 0.7.
    c.event(0.1f, "bottle_up");
    return c;
}

// The phone held at the right ear for as long as the call lasts.
AnimationClip phone() {
    // No key brings the bones back to zero: the clip ends with the arm raised, and lowering it is
    // left to the state's blend-out.
    AnimationClip c("phone", 0.7f);
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {0.7f, {-60, 0, 0}}});
    c.rotate(bone::lower_arm_r, {{0, {0, 0, 0}}, {0.7f, {-140, -15, 0}}});
    c.rotate(bone::hand_r, {{0, {0, 0, 0}}, {0.7f, {0, 0, -60}}});
    c.rotate(bone::head, {{0, {0, 0, 0}}, {0.7f, {8, 0, 10}}});
    c.rotate(bone::upper_arm_l, {{0, {0, 0, 0}}, {0.7f, {-10, 0, -8}}});
    return c;
}

// Down on bent knees, a reach to the ground, and up again.
AnimationClip pick_up() {
    AnimationClip c("pick_up", 1.9f);
    // Start, fully down, start of the rise, upright. Body and legs share these times so that they
    // fold as one; the last must match the clip's length.
    const std::vector<float> t{0, 0.5f, 1.2f, 1.9f};
    c.rotate(bone::spine, {{t[0], {0, 0, 0}}, {t[1], {60, 0, 0}}, {t[2], {60, 0, 0}}, {t[3], {0, 0, 0}}});
    c.rotate(bone::head, {{t[0], {0, 0, 0}}, {t[1], {20, 0, 0}}, {t[2], {20, 0, 0}}, {t[3], {0, 0, 0}}});
    for (const char* thigh : {bone::upper_leg_l, bone::upper_leg_r})
        c.rotate(thigh, {{t[0], {0, 0, 0}}, {t[1], {-70, 0, 0}}, {t[2], {-70, 0, 0}}, {t[3], {0, 0, 0}}});
    for (const char* shin : {bone::lower_leg_l, bone::lower_leg_r})
        c.rotate(shin, {{t[0], {0, 0, 0}}, {t[1], {100, 0, 0}}, {t[2], {100, 0, 0}}, {t[3], {0, 0, 0}}});
    // Bending the legs draws the feet up towards the hips, so the hips sink by 0.32 to keep the
    // feet near the ground.
    c.move(bone::hips, {{t[0], {0, 0, 0}}, {t[1], {0, -0.32f, -0.12f}}, {t[2], {0, -0.32f, -0.12f}}, {t[3], {0, 0, 0}}});
    // The arm reaches furthest at 0.9, while the body is held down between 0.5 and 1.2.
    c.rotate(bone::upper_arm_r, {{t[0], {0, 0, 0}}, {t[1], {-55, 0, 5}}, {0.9f, {-70, 0, 5}}, {t[3], {0, 0, 0}}});
    c.rotate(bone::lower_arm_r, {{t[0], {0, 0, 0}}, {t[1], {-10, 0, 0}}, {0.9f, {-30, 0, 0}}, {t[3], {0, 0, 0}}});
    // Tied to the arm's deepest reach at 0.9; shift the arm keys and this event together.
    c.event(0.9f, "picked_up");
    return c;
}

// Thrown on the back, a moment on the ground, and back on the feet in the
// three seconds the game waits.
AnimationClip fall() {
    AnimationClip c("fall", 3.0f);
    // The hips tip the whole body: almost flat at -84 by 0.4, still until 1.9, then 1.1 seconds to
    // get up.
    c.rotate(bone::hips, {{0, {0, 0, 0}},
                          {0.15f, {-30, 0, 0}},
                          {0.4f, {-84, 0, 0}},
                          {1.9f, {-84, 0, 0}},
                          {2.4f, {-35, 0, 0}},
                          {3.0f, {0, 0, 0}}});
    // Same key times as the rotation above. Without this drop of 0.82 the body would lie in the
    // air at standing hip height.
    c.move(bone::hips, {{0, {0, 0, 0}},
                        {0.15f, {0, -0.15f, -0.25f}},
                        {0.4f, {0, -0.82f, -0.55f}},
                        {1.9f, {0, -0.82f, -0.55f}},
                        {2.4f, {0, -0.5f, -0.3f}},
                        {3.0f, {0, 0, 0}}});
    // At 2.4 the spine bends 45 forward while the hips are still tipped back by 35, which brings
    // the trunk roughly upright over the gathered legs.
    c.rotate(bone::spine, {{0, {0, 0, 0}}, {0.4f, {-4, 0, 0}}, {1.9f, {-4, 0, 0}}, {2.4f, {45, 0, 0}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::head, {{0, {0, 0, 0}}, {0.3f, {20, 0, 0}}, {0.5f, {-10, 0, 0}}, {1.9f, {-5, 25, 0}}, {3.0f, {0, 0, 0}}});
    // The arms fly up at 0.2 and spread to the sides by 0.45, just after the landing. Left and
    // right mirror each other by the sign of z.
    c.rotate(bone::upper_arm_l, {{0, {0, 0, 0}}, {0.2f, {-60, 0, -90}}, {0.45f, {0, 0, -65}}, {1.9f, {0, 0, -55}},
                                 {2.4f, {-40, 0, -20}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::upper_arm_r, {{0, {0, 0, 0}}, {0.2f, {-60, 0, 90}}, {0.45f, {0, 0, 65}}, {1.9f, {0, 0, 55}},
                                 {2.4f, {-40, 0, 20}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::lower_arm_l, {{0, {0, 0, 0}}, {0.45f, {-30, 0, 0}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::lower_arm_r, {{0, {0, 0, 0}}, {0.45f, {-30, 0, 0}}, {3.0f, {0, 0, 0}}});
    // The legs lie unevenly on the ground, the right knee bent by 45 and the left by 10. At 2.4
    // both fold to the same crouch, from which the figure stands up.
    c.rotate(bone::upper_leg_l, {{0, {0, 0, 0}}, {0.3f, {-35, 0, -8}}, {0.5f, {-10, 0, -8}}, {1.9f, {-10, 0, -8}},
                                 {2.4f, {-80, 0, 0}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::upper_leg_r, {{0, {0, 0, 0}}, {0.3f, {-20, 0, 8}}, {0.5f, {-25, 0, 8}}, {1.9f, {-25, 0, 8}},
                                 {2.4f, {-80, 0, 0}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::lower_leg_l, {{0, {0, 0, 0}}, {0.3f, {30, 0, 0}}, {0.5f, {10, 0, 0}}, {1.9f, {10, 0, 0}},
                                 {2.4f, {110, 0, 0}}, {3.0f, {0, 0, 0}}});
    c.rotate(bone::lower_leg_r, {{0, {0, 0, 0}}, {0.3f, {20, 0, 0}}, {0.5f, {45, 0, 0}}, {1.9f, {45, 0, 0}},
                                 {2.4f, {110, 0, 0}}, {3.0f, {0, 0, 0}}});
    // The moment the hips reach their lowest key; keep the two in step.
    c.event(0.4f, "hit_ground");
    return c;
}

}  // namespace

void add_actions(AnimationGraph& g) {
    g.add_state({.name = "drink", .clip = drink(), .enter_on = param::drink});
    // The call has no fixed length, so this state is left when its parameter turns false rather
    // than by the clip's end. The longer blend-out carries the arm down from the ear.
    g.add_state({.name = "phone_look",
                 .clip = phone(),
                 .enter_on = param::phone_look,
                 .leave = Leave::parameter_false,
                 .blend_in = 0.2f,
                 .blend_out = 0.4f});
    g.add_state({.name = "podbor", .clip = pick_up(), .enter_on = param::podbor});
    // The blend-in is kept very short because the throw is over by 0.4; a slow blend would swallow
    // most of it.
    g.add_state({.name = "padenie", .clip = fall(), .enter_on = param::padenie, .blend_in = 0.05f, .blend_out = 0.2f});
}

}  // namespace content::figures
