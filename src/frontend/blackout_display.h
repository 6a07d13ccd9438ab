#pragma once
// A full-screen image that holds for hold_seconds, fades from its starting
// opacity to clear by fade_per_second and removes its object after
// life_seconds (the dark cover at the start of a scene).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

class blackout_display : public engine::Component {
public:
    // Set in the scene: seconds, opacity per second, seconds.
    float hold_seconds = 0.0f;
    float fade_per_second = 0.0f;
    float life_seconds = 0.0f;

    engine::Ref<engine::Image> _guiTexture;
    float globaltime = 0.0f;

    void start() override;
    void update() override;
};
