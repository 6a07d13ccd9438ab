#pragma once
// The strip of keys a replay's recorded input holds, at the top of the
// window under the replay's line: a line a kind of input, its title and a
// cap a key, those let go a moment ago dimmed.

#include <vector>

#include "platform/window/input/replay_keys.h"

namespace engine::ui {

class Fonts;

void draw_replay_strip(const Fonts& fonts, float width, float height, const std::vector<StripLine>& lines);
// A bar of progress with its words in the middle of an empty window.
void draw_progress(const Fonts& fonts, float width, float height, float done, const std::string& words);

}  // namespace engine::ui
