#pragma once
// Sorting the screen into long, normal or pad by its width over height.

namespace frontend {

enum Ratio_type { ratio_unclassified = 0, ratio_long = 1, ratio_normal = 2, ratio_pad = 3 };

// width / height + 0.01, or 0 for a screen without height.
float display_ratio_of(float width, float height);
// The shape of a display ratio; unclassified in the gap bands (1.5..1.51 and
// 1.89..1.9, bounds included) and for a ratio of 0.
int classify_display_ratio(float display_ratio);

}  // namespace frontend
