#pragma once
// The texts the engine draws itself (the window's help and its hint) in the
// game's language: a scene may carry one InterfaceLanguage, which the game
// keeps in step with its own setting. Without one the engine speaks English.

#include <string>

#include "platform/core/component.h"

namespace engine {

// One text in both languages.
struct Words {
    std::string english;
    std::string russian;
};

class InterfaceLanguage : public Component {
public:
    bool russian = false;
};

}  // namespace engine
