#pragma once
// The splash logo's animation: the title fades and grows in, the line under
// it fills, and events fire at their times (the hooks of LogotipLoad). A tap
// or a key skips to the end, firing every event not yet fired.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

class Logo_animation : public engine::Component {
public:
    struct Event {
        float at;  // seconds since the first frame
        std::string name;
        std::function<void()> call;
    };

    engine::Ref<engine::Text> logo_title;
    engine::Ref<engine::Text> logo_subtitle;
    engine::Ref<engine::Image> logo_line;
    float logo_in_seconds = 0.8f;
    // When the line under the title is full.
    float line_full_at = 2.0f;
    // In time order.
    std::vector<Event> events;

    float time = 0.0f;

    void start() override;
    void update() override;

    // Jumps to the end of the animation.
    void skip();

    std::size_t events_fired() const { return next_event_; }

private:
    void pose();
    void fire_due_events();

    float title_size_ = 0.0f;
    std::size_t next_event_ = 0;
};
