#pragma once
// Raising a prompt window that interrupts whatever prompt is showing.

#include "frontend/UIGame_promt.h"

namespace economy {

inline void raise_prompt(int number) {
    UIGame_promt::prompt_nomber = number;
    UIGame_promt::prompt_active = true;
    UIGame_promt::prompt_stopactive = true;
}

}  // namespace economy
