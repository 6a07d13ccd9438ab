#pragma once
// How one figure looks: build, height and the colours of skin, clothes and
// hair.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace content::figures {

struct FigureLook {
    std::string name;
    bool woman = false;
    float height = 1.75f;  // metres, head to sole
    engine::Color skin{0.92f, 0.76f, 0.62f, 1};
    engine::Color shirt{0.3f, 0.4f, 0.7f, 1};
    engine::Color trousers{0.2f, 0.22f, 0.3f, 1};
    engine::Color shoes{0.12f, 0.1f, 0.1f, 1};
    engine::Color hair{0.25f, 0.16f, 0.1f, 1};
    bool skirt = false;       // a skirt over the thighs instead of trousers
    bool long_hair = false;
    bool short_sleeves = false;
};

// The people of the city: men and women of several heights and clothes.
const std::vector<FigureLook>& pedestrian_looks();

// The player's two models.
FigureLook player_man_look();
FigureLook player_woman_look();

}  // namespace content::figures
