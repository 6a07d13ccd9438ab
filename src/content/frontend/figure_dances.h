#pragma once
// The menu figures' animation: a quiet idle and three dances, entered by the
// parameters "dance_1" to "dance_3". Bones: "body", "arm_left", "arm_right".

#include "platform/animation/animation_graph.h"

namespace content::frontend {

engine::AnimationGraphRef menu_figure_graph();

}  // namespace content::frontend
