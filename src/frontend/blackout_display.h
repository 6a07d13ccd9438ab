#pragma once
// A full-screen image that fades from its starting opacity to clear and then
// removes its object (the dark cover at the start of a scene).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

class blackout_display : public engine::Component {
public:
    static constexpr float hold_seconds = 0.1f;
    static constexpr float fade_per_second = 0.6f;
    static constexpr float life_seconds = 2.0f;

    engine::Ref<engine::Image> _guiTexture;
    float globaltime = 0.0f;

    void start() override;
    void update() override;
};
