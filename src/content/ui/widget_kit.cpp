/*
 * Each widget builder creates its scene object through one shared template, which adds the
 * component and sets its place and draw order, and then fills in the fields of its own kind. The
 * references returned lead to components in the scene, so a caller can go on setting fields after
 * the call. labelled_button is put together from button and text, with the caption's object as a
 * child of the button's.
 */
#include "content/ui/widget_kit.h"

namespace content::ui {

namespace {
// W has to be a component with rect and order members, because both are set here whatever the
// kind.
template <typename W>
W& widget(engine::Scene& scene, const std::string& name, engine::SceneObject* parent, const UiRect& place,
          int order) {
    engine::SceneObject& o = scene.create(name, parent);
    W& w = o.add<W>();
    w.rect = place;
    w.order = order;
    return w;
}
}  // namespace

engine::SceneObject& group(engine::Scene& scene, const std::string& name, engine::SceneObject* parent) {
    return scene.create(name, parent);
}

engine::Image& image(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                     const UiRect& place, engine::Color color, const std::string& sprite, int order) {
    engine::Image& i = widget<engine::Image>(scene, name, parent, place, order);
    i.color = color;
    i.sprite = sprite;
    return i;
}

engine::Text& text(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                   const UiRect& place, const std::string& caption, float font_size, int order) {
    engine::Text& t = widget<engine::Text>(scene, name, parent, place, order);
    t.text = caption;
    t.font_size = font_size;
    return t;
}

engine::Button& button(engine::Scene& scene, const std::string& name, engine::SceneObject* parent,
                       const UiRect& place, std::function<void()> on_click, int order) {
    engine::Button& b = widget<engine::Button>(scene, name, parent, place, order);
    b.on_click = std::move(on_click);
    return b;
}

LabelledButton labelled_button(engine::Scene& scene, const std::string& name, const std::string& text_name,
                               engine::SceneObject* parent, const UiRect& place, std::function<void()> on_click,
                               const std::string& caption, int order, float font_size) {
    engine::Button& b = button(scene, name, parent, place, std::move(on_click), order);
    // The caption gets the same rect as its parent button, not one relative to it. With the
    // default order of 1 the caption has order 2.
    engine::Text& t = text(scene, text_name, &b.object(), place, caption, font_size, order + 1);
    return {b, t};
}

}  // namespace content::ui
