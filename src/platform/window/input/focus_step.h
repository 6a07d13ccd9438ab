#pragma once
// Where the focus goes when the pad points a way: to the nearest rectangle
// that lies wholly past the focused one's centre that way, a step off the
// line (the focused row or column) counting three times a step along it.
// Nothing that way: it stays.

#include <optional>
#include <vector>

#include "platform/window/ui/ui_layout.h"

namespace engine {

enum class FocusDirection { up, down, left, right };

// The index into `rects` the focus moves to from `from`; nullopt when none
// lies that way.
std::optional<std::size_t> focus_step(const std::vector<ScreenRect>& rects, std::size_t from, FocusDirection way);

// The first rectangle in reading order: top row first, then from the left.
std::optional<std::size_t> first_in_reading_order(const std::vector<ScreenRect>& rects);

}  // namespace engine
