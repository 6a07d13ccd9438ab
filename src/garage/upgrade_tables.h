#pragma once
// The engine-upgrade tables: what each level gives the car and what the next
// level costs. Levels run 0..6; level 6 has no next level.

#include <array>

namespace upgrade_tables {

struct Row {
    float car_value;     // engine power, or forward speed limit
    float feature;       // the feature bar, 0..10
    int next_money;      // price of the next level
    int next_goldparts;
};

inline constexpr std::array<Row, 7> engine_power{{
    {60, 1.5f, 600, 1},
    {70, 2.9f, 1500, 2},
    {82, 4.3f, 2500, 3},
    {97, 5.7f, 3800, 4},
    {115, 7.1f, 5500, 6},
    {130, 8.5f, 8000, 10},
    {150, 10.0f, 0, 0},
}};

inline constexpr std::array<Row, 7> top_speed{{
    {80, 2.3f, 500, 1},
    {90, 3.4f, 1200, 2},
    {100, 4.7f, 2000, 3},
    {115, 6.1f, 3300, 4},
    {132, 7.4f, 4500, 5},
    {150, 8.7f, 6500, 7},
    {180, 10.0f, 0, 0},
}};

inline constexpr int max_level = 6;

// Control grows with both levels: 3.6 at 0 and 0, 10 at 6 and 6.
float control_feature(int power_level, int speed_level);

}  // namespace upgrade_tables
