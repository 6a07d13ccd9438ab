#pragma once
// Where the focus goes when the pad points a way: to the nearest rectangle
// that lies that way, those in line with the focused one first (a row or a
// column), then by how far off the line they sit. Nothing that way: it stays.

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
