/*
 * Builds the menu figures' keyframed clips and packs them into a single animation graph. One
 * helper per dance returns a fresh clip, with keys written as a time in seconds followed by a
 * triple of degrees or offsets. The graph is assembled on the first request, with the idle as its
 * locomotion and one state per dance, and later requests get the same graph.
 */
#include "content/frontend/figure_dances.h"

namespace content::frontend {

namespace {

// Arms up in a V, waving, with a bounce.
engine::AnimationClip arms_up() {
    engine::AnimationClip c("dance_1", 2.4f);
    // Up in 0.3 s, then a swing between 150 and 125 degrees every 0.3 s, then 0.6 s to come down.
    // The right arm has the same times with opposite signs, so edit both together.
    c.rotate("arm_left", {{0, {0, 0, 0}},
                          {0.3f, {0, 0, -150}},
                          {0.6f, {0, 0, -125}},
                          {0.9f, {0, 0, -150}},
                          {1.2f, {0, 0, -125}},
                          {1.5f, {0, 0, -150}},
                          {1.8f, {0, 0, -125}},
                          {2.4f, {0, 0, 0}}});
    c.rotate("arm_right", {{0, {0, 0, 0}},
                           {0.3f, {0, 0, 150}},
                           {0.6f, {0, 0, 125}},
                           {0.9f, {0, 0, 150}},
                           {1.2f, {0, 0, 125}},
                           {1.5f, {0, 0, 150}},
                           {1.8f, {0, 0, 125}},
                           {2.4f, {0, 0, 0}}});
    // The peaks at 0.45, 1.05 and 1.65 fall midway through the arms' swings from 150 to 125.
    c.move("body", {{0, {0, 0, 0}}, {0.45f, {0, 0.06f, 0}}, {0.75f, {0, 0, 0}}, {1.05f, {0, 0.06f, 0}},
                    {1.35f, {0, 0, 0}}, {1.65f, {0, 0.06f, 0}}, {2.4f, {0, 0, 0}}});
    return c;
}

// Side steps with the hips swaying and the arms swinging.
engine::AnimationClip side_steps() {
    engine::AnimationClip c("dance_2", 2.4f);
    c.move("body", {{0, {0, 0, 0}}, {0.4f, {0.14f, 0, 0}}, {0.8f, {0, 0, 0}}, {1.2f, {-0.14f, 0, 0}},
                    {1.6f, {0, 0, 0}}, {2.0f, {0.14f, 0, 0}}, {2.4f, {0, 0, 0}}});
    // Shares the step's key times, so the 7 degree lean is greatest where the body is furthest
    // out.
    c.rotate("body", {{0, {0, 0, 0}}, {0.4f, {0, 0, 7}}, {0.8f, {0, 0, 0}}, {1.2f, {0, 0, -7}}, {1.6f, {0, 0, 0}},
                      {2.0f, {0, 0, 7}}, {2.4f, {0, 0, 0}}});
    // The arms' x angles have opposite signs at each swing key, so one goes forward as the other
    // goes back.
    c.rotate("arm_left", {{0, {0, 0, 0}}, {0.4f, {45, 0, -30}}, {0.8f, {-45, 0, -30}}, {1.2f, {45, 0, -30}},
                          {1.6f, {-45, 0, -30}}, {2.0f, {45, 0, -30}}, {2.4f, {0, 0, 0}}});
    c.rotate("arm_right", {{0, {0, 0, 0}}, {0.4f, {-45, 0, 30}}, {0.8f, {45, 0, 30}}, {1.2f, {-45, 0, 30}},
                           {1.6f, {45, 0, 30}}, {2.0f, {-45, 0, 30}}, {2.4f, {0, 0, 0}}});
    return c;
}

// A full turn on the spot with a hop, arms out.
engine::AnimationClip spin() {
    engine::AnimationClip c("dance_3", 2.0f);
    // Ends at 360, not 0, which would unwind the turn. Steps of 120 degrees stay under a half
    // turn, so the direction is clear.
    c.rotate("body", {{0, {0, 0, 0}}, {0.5f, {0, 120, 0}}, {1.0f, {0, 240, 0}}, {1.5f, {0, 360, 0}},
                      {2.0f, {0, 360, 0}}});
    // One hop per 120 degrees. The last key is at 1.5, where the turn stops and the arms start to
    // drop.
    c.move("body", {{0, {0, 0, 0}}, {0.25f, {0, 0.15f, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 0.15f, 0}},
                    {1.0f, {0, 0, 0}}, {1.25f, {0, 0.15f, 0}}, {1.5f, {0, 0, 0}}});
    c.rotate("arm_left", {{0, {0, 0, 0}}, {0.3f, {0, 0, -80}}, {1.5f, {0, 0, -80}}, {2.0f, {0, 0, 0}}});
    c.rotate("arm_right", {{0, {0, 0, 0}}, {0.3f, {0, 0, 80}}, {1.5f, {0, 0, 80}}, {2.0f, {0, 0, 0}}});
    return c;
}

}  // namespace

engine::AnimationGraphRef menu_figure_graph() {
    static const engine::AnimationGraphRef graph = [] {
        engine::AnimationGraph g;
        g.name = "menu_figure";
        // Standing still, breathing.
        g.locomotion.idle = engine::AnimationClip("idle", 3.0f, true);
        // First and last keys match, so a repeat shows no jump.
        g.locomotion.idle.move("body", {{0, {0, 0, 0}}, {1.5f, {0, 0.012f, 0}}, {3.0f, {0, 0, 0}}});
        g.locomotion.idle.rotate("arm_left", {{0, {0, 0, -4}}, {1.5f, {0, 0, -7}}, {3.0f, {0, 0, -4}}});
        g.locomotion.idle.rotate("arm_right", {{0, {0, 0, 4}}, {1.5f, {0, 0, 7}}, {3.0f, {0, 0, 4}}});
        // The clip's name serves as state name and entry parameter, so renaming a clip in its
        // helper changes what callers must set.
        for (engine::AnimationClip clip : {arms_up(), side_steps(), spin()})
            g.add_state({.name = clip.name, .clip = clip, .enter_on = clip.name});
        return engine::make_graph(std::move(g));
    }();
    return graph;
}

}  // namespace content::frontend
