/*
 * Builds the backdrop and text of a refusal line, stores both in the caller's two fields and
 * leaves the backdrop inactive, so the line stays unseen until other code activates it.
 */
#include "content/garage/refusal_line_ui.h"

#include "content/garage/garage_look.h"
#include "content/ui/widget_kit.h"
#include "platform/core/scene.h"

namespace content::garage {

void build_refusal_line(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                        const engine::UiRect& place, Garage_controller::ObjectRef& line_field,
                        Garage_controller::TextRef& text_field) {
    engine::SceneObject& line =
        content::ui::image(scene, "ui_refusal_" + name, &parent, place, look::panel, "", 6).object();
    line_field = line;
    engine::UiRect inner = place;
    // A backdrop 300 wide leaves 280 for the words.
    inner.size.x -= 20;
    auto& text = content::ui::text(scene, "text_refusal_" + name, &line, inner, "", 22.0f, 7);
    text.color = look::refusal;
    text_field = text;
    line.set_active(false);
}

}  // namespace content::garage
