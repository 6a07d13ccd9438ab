#pragma once
// The builders of interface objects for every scene: a named scene object
// carrying one widget, placed on the 1280x720 design screen.

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace content::ui {

using engine::UiRect;

// An empty grouping object (a panel's root), optionally with a backdrop image.
engine::SceneObject& group(engine::Scene& scene, const std::string& name, engine::SceneObject* parent);
engine::Image& image(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                     const UiRect& place, engine::Color color, const std::string& sprite = "", int order = 0);
engine::Text& text(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                   const UiRect& place, const std::string& caption, float font_size = 24.0f, int order = 2);
engine::Button& button(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                       const UiRect& place, std::function<void()> on_click, int order = 1);
// A button with its caption as a child text object drawn just above it.
struct LabelledButton {
    engine::Button& button;
    engine::Text& text;
};
LabelledButton labelled_button(engine::Scene& scene, const std::string& name, const std::string& text_name,
                               engine::SceneObject* parent, const UiRect& place, std::function<void()> on_click,
                               const std::string& caption = "", int order = 1, float font_size = 22.0f);

// A button action that calls target.method(args...) while the target lives.
template <typename T, typename... Args, typename... Given>
std::function<void()> calls(T& target, void (T::*method)(Args...), Given... args) {
    engine::Ref<T> ref(target);
    return [ref, method, args...] {
        if (T* t = ref.get()) (t->*method)(args...);
    };
}

}  // namespace content::ui
