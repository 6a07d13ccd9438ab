#pragma once
// The splash logo's look over time: the title fades and grows in, the
// subtitle follows and the line under them fills. The scene change comes
// from the logo's clip events (LogotipLoad).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

class Logo_animation : public engine::Component {
public:
    engine::Ref<engine::Text> logo_title;
    engine::Ref<engine::Text> logo_subtitle;
    engine::Ref<engine::Image> logo_line;
    // Set in the scene, in seconds from the start: the title is in, and the
    // line under it is full.
    float logo_in_seconds = 0.0f;
    float line_full_at = 0.0f;

    float time = 0.0f;

    void start() override;
    void update() override;

private:
    void pose();

    float title_size_ = 0.0f;
};
