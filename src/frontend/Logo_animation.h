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
    float logo_in_seconds = 0.8f;
    // When the line under the title is full.
    float line_full_at = 2.0f;

    float time = 0.0f;

    void start() override;
    void update() override;

private:
    void pose();

    float title_size_ = 0.0f;
};
