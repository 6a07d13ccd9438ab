/*
 * Limits the redraws instead of looping until the index differs, so a list whose one entry was
 * shown last gives nothing rather than hanging.
 */
#include "frontend/random_pick.h"

#include "platform/core/engine.h"

namespace frontend {

int draw_index(int size) { return size > 0 ? engine::random().range_int(0, size - 1) : 0; }

std::optional<int> draw_without_repeat(int size, int& current, int last) {
    if (size <= 0) return std::nullopt;
    current = draw_index(size);
    // The draw above is the first of the four, so this adds three at most.
    for (int draws = 1; draws < 4 && current == last; ++draws) current = draw_index(size);
    if (current == last) return std::nullopt;
    return current;
}

}  // namespace frontend
