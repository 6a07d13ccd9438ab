#pragma once
// A hidden line of a garage screen for the words of a refusal:
// "ui_refusal_<name>" with its text "text_refusal_<name>".

#include <string>

#include "garage/Garage_controller.h"
#include "platform/media/widgets.h"

namespace content::garage {

void build_refusal_line(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                        const engine::UiRect& place, Garage_controller::ObjectRef& line_field,
                        Garage_controller::TextRef& text_field);

}  // namespace content::garage
