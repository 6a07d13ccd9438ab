#pragma once
// The splash screen's hook: its animation loads the next scene and removes
// the logo through these two events.

#include "platform/core/component.h"

class LogotipLoad : public engine::Component {
public:
    void LoadScene_event(int scene_nomber);
    void DeleteObject_event();
};
