#pragma once
// The few interface widgets the economy shows: speech windows, their texts,
// action buttons with a caption, owner-plate texts.

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace content::economy {

engine::Image& panel(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                     const engine::UiRect& rect, engine::Color color, int order);
engine::Text& label(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                    const engine::UiRect& rect, float font_size, int order);
// A button whose caption is a child text object drawn over it.
struct CaptionedButton {
    engine::Button& button;
    engine::Text& caption;
};
CaptionedButton captioned_button(engine::Scene& scene, const std::string& name, const std::string& caption_name,
                                 engine::SceneObject* parent, const engine::UiRect& rect,
                                 std::function<void()> on_click, int order);

// A button action calling target.method() while the target lives.
template <typename T>
std::function<void()> calls(T& target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (T* t = ref.get()) (t->*method)();
    };
}

}  // namespace content::economy
