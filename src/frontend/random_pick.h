#pragma once
// Drawing the next entry of a list without showing the same one twice.

#include <optional>

namespace frontend {

// Draws an index of a list of `size` entries into `current`, again while it
// equals `last`, four draws at most. The new index, or nothing when every
// draw hit `last` (or the list is empty).
std::optional<int> draw_without_repeat(int size, int& current, int last);

// One index of a list of `size` entries, 0 for an empty list.
int draw_index(int size);

}  // namespace frontend
