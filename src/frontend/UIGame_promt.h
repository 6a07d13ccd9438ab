#pragma once
// The prompt window. Other components raise a prompt through these statics.

#include "platform/core/component.h"

class UIGame_promt : public engine::Component {
public:
    inline static bool prompt_active = false;
    inline static bool prompt_stopactive = false;
    inline static bool close_window_promt = false;
    inline static int prompt_nomber = 0;
};
