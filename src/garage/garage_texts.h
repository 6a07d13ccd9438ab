#pragma once
// The garage's text table: every widget of Garage_controller that carries a
// fixed caption, in English and Russian, in the order they are written.

#include <string>
#include <vector>

#include "common/language.h"
#include "garage/Garage_controller.h"

struct GarageText {
    const char* widget;  // the field's name, which is also the widget's object name
    Garage_controller::TextRef Garage_controller::*field;
    common::Words words;
};

// The two upgrade names carry the levels they are shown with.
std::vector<GarageText> garage_texts(int power_engine_lvl, int maxspeed_lvl);

// What a refused purchase lacks, in words: "Needs 250 coins and 1 gold part".
// Nothing lacking gives "".
std::string missing_text(int money, int gold_parts, common::Language language);

// Said when a locked wheel set or spoiler is tapped: where it is found.
extern const common::Words locked_part_text;
