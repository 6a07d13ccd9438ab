/*
 * Assembles the one animation graph that the figures share, on the first call, by having each
 * group of clips add its states.
 */
#include "content/figures/figure_clips.h"

namespace content::figures {

engine::AnimationGraphRef people_graph() {
    static const engine::AnimationGraphRef graph = [] {
        engine::AnimationGraph g;
        g.name = "people";
        add_locomotion(g);
        add_car_gestures(g);
        add_actions(g);
        add_talk(g);
        add_dances(g);
        return engine::make_graph(std::move(g));
    }();
    return graph;
}

}  // namespace content::figures
