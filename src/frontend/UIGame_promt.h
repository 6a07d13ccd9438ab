#pragma once
// The prompt window. Other components raise a prompt through common/raises.h;
// these statics name the same flags.

#include "common/raises.h"
#include "platform/core/component.h"

class UIGame_promt : public engine::Component {
public:
    inline static bool& prompt_active = common::Prompt_requests::prompt_active;
    inline static bool& prompt_stopactive = common::Prompt_requests::prompt_stopactive;
    inline static bool& close_window_promt = common::Prompt_requests::close_window_promt;
    inline static int& prompt_nomber = common::Prompt_requests::prompt_nomber;
};
