/*
 * Builds the economy's interface elements. The other builders share one template that creates a
 * scene object under the given parent, adds the widget and sets its rectangle and order; each then
 * fills in what is special to its kind. Callers receive references to components living in the
 * scene, not ownership of them.
 */
#include "content/economy/economy_widgets.h"

namespace content::economy {

namespace {
// W must have `rect` and `order` members.
template <typename W>
W& widget(engine::Scene& scene, const std::string& name, engine::SceneObject* parent, const engine::UiRect& rect,
          int order) {
    W& w = scene.create(name, parent).add<W>();
    w.rect = rect;
    w.order = order;
    return w;
}
}  // namespace

engine::Image& panel(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                     const engine::UiRect& rect, engine::Color color, int order) {
    engine::Image& i = widget<engine::Image>(scene, name, parent, rect, order);
    i.color = color;
    return i;
}

engine::Text& label(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                    const engine::UiRect& rect, float font_size, int order) {
    engine::Text& t = widget<engine::Text>(scene, name, parent, rect, order);
    t.font_size = font_size;
    return t;
}

CaptionedButton captioned_button(engine::Scene& scene, const std::string& name, const std::string& caption_name,
                                 engine::SceneObject* parent, const engine::UiRect& rect,
                                 std::function<void()> on_click, int order) {
    engine::Button& b = widget<engine::Button>(scene, name, parent, rect, order);
    b.on_click = std::move(on_click);
    // The caption hangs under the button's own object and takes order + 1 to lie over it: a button
    // at 10 puts its caption at 11.
    engine::Text& t = label(scene, caption_name, &b.object(), rect, 24.0f, order + 1);
    return {b, t};
}

}  // namespace content::economy
