/*
 * Holds the fixed wardrobe of the game: eight townsfolk and the two player models. Two small
 * helpers fill a look from its varying parts and leave the other fields at the struct's defaults;
 * the special skins are set on the result afterwards. The townsfolk are kept in one shared list,
 * while the player looks are made afresh on each call.
 */
#include "content/figures/figure_look.h"

namespace content::figures {

namespace {

FigureLook man(std::string name, float height, engine::Color shirt, engine::Color trousers, engine::Color hair,
               bool short_sleeves = false) {
    FigureLook l;
    l.name = std::move(name);
    l.height = height;
    l.shirt = shirt;
    l.trousers = trousers;
    l.hair = hair;
    l.short_sleeves = short_sleeves;
    return l;
}

// Starts from man() and then sets what differs, so a change there reaches the women too. Short
// sleeves are not passed on and stay off.
FigureLook woman(std::string name, float height, engine::Color shirt, engine::Color trousers, engine::Color hair,
                 bool skirt, bool long_hair) {
    FigureLook l = man(std::move(name), height, shirt, trousers, hair);
    l.woman = true;
    l.skirt = skirt;
    l.long_hair = long_hair;
    l.skin = {0.95f, 0.8f, 0.68f, 1};
    return l;
}

}  // namespace

const std::vector<FigureLook>& pedestrian_looks() {
    // Built on the first call and kept until the program ends, so references into it stay good.
    // Names should differ, because skeleton.cpp builds its material names from them.
    static const std::vector<FigureLook> looks = [] {
        std::vector<FigureLook> v;
        v.push_back(man("pedestrian_man_tall", 1.86f, {0.85f, 0.85f, 0.82f, 1}, {0.16f, 0.2f, 0.35f, 1},
                        {0.12f, 0.09f, 0.07f, 1}));
        v.push_back(man("pedestrian_man_short", 1.66f, {0.75f, 0.2f, 0.18f, 1}, {0.3f, 0.28f, 0.24f, 1},
                        {0.55f, 0.5f, 0.45f, 1}, true));
        v.push_back(man("pedestrian_man_green", 1.76f, {0.25f, 0.55f, 0.3f, 1}, {0.12f, 0.12f, 0.14f, 1},
                        {0.35f, 0.22f, 0.12f, 1}, true));
        v.push_back(woman("pedestrian_woman_red", 1.68f, {0.85f, 0.25f, 0.35f, 1}, {0.15f, 0.15f, 0.2f, 1},
                          {0.6f, 0.4f, 0.15f, 1}, true, true));
        // The last two flags are skirt, then long hair: this one wears trousers and long hair, the
        // yellow one below a skirt and short hair.
        v.push_back(woman("pedestrian_woman_blue", 1.62f, {0.3f, 0.6f, 0.85f, 1}, {0.85f, 0.82f, 0.7f, 1},
                          {0.1f, 0.07f, 0.05f, 1}, false, true));
        v.push_back(woman("pedestrian_woman_yellow", 1.72f, {0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.2f, 0.35f, 1},
                          {0.45f, 0.15f, 0.1f, 1}, true, false));
        FigureLook elder = man("pedestrian_man_elder", 1.70f, {0.45f, 0.35f, 0.25f, 1}, {0.35f, 0.33f, 0.3f, 1},
                               {0.85f, 0.85f, 0.85f, 1});
        // man() takes no skin colour, so it is replaced before the look is copied into the list.
        elder.skin = {0.85f, 0.68f, 0.55f, 1};
        v.push_back(elder);
        FigureLook dark = woman("pedestrian_woman_dark", 1.65f, {0.55f, 0.2f, 0.6f, 1}, {0.1f, 0.1f, 0.1f, 1},
                                {0.05f, 0.04f, 0.04f, 1}, false, true);
        dark.skin = {0.55f, 0.38f, 0.26f, 1};
        v.push_back(dark);
        return v;
    }();
    return looks;
}

FigureLook player_man_look() {
    return man("Player_man", 1.78f, {0.20f, 0.40f, 0.75f, 1}, {0.2f, 0.22f, 0.3f, 1}, {0.25f, 0.16f, 0.10f, 1});
}

FigureLook player_woman_look() {
    return woman("Player_woman", 1.70f, {0.80f, 0.25f, 0.35f, 1}, {0.2f, 0.22f, 0.3f, 1},
                 {0.55f, 0.30f, 0.12f, 1}, false, true);
}

}  // namespace content::figures
