#pragma once
// Small null-safe helpers for the garage's views: a reference the scene did not
// set is skipped, so a missing object ends only what needed it.

#include <string>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/media/widgets.h"

namespace garage_view {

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

}  // namespace garage_view
