#pragma once
// Null-safe helpers for what the components show and play: a reference the
// scene did not set is skipped, so a missing object ends only what needed it.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace common {

inline void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->set_active(shown);
}

inline void set_text(const engine::Ref<engine::Text>& widget, const std::string& text) {
    if (widget) widget->text = text;
}

inline void set_color(const engine::Ref<engine::Text>& widget, const engine::Color& color) {
    if (widget) widget->color = color;
}

inline void set_color(const engine::Ref<engine::Image>& widget, const engine::Color& color) {
    if (widget) widget->color = color;
}

// Plays the clip on the audio source of the component's own object; nothing
// when the object has no source or the clip is empty.
inline void play_on_own_source(engine::Component& owner, const engine::ClipRef& clip) {
    auto* source = owner.object().get<engine::AudioSource>();
    if (!source || !clip) return;
    source->clip = clip;
    source->play();
}

}  // namespace common
