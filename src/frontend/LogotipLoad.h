#pragma once
// The splash screen's hook: its animation loads the next scene and removes
// the logo through these two events.

#include "platform/animation/animation_events.h"
#include "platform/core/component.h"

class LogotipLoad : public engine::Component, public engine::AnimationEventReceiver {
public:
    void LoadScene_event(int scene_nomber);
    void DeleteObject_event();

    // "LoadScene_event" (with the scene number) and "DeleteObject_event"
    // from the logo's clip; other events are not ours.
    void on_animation_event(const engine::AnimationEvent& event) override;
};
