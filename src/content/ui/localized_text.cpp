#include "content/ui/localized_text.h"

#include "garage/Garage_controller.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace content {

void Localized_text::awake() {
    if (engine::SceneObject* g = scene().find("Garage_controller")) garage_ = g->get<Garage_controller>();
    update();
}

void Localized_text::update() {
    auto* text = object().get<engine::Text>();
    if (!text) return;
    const bool russian = garage_ && garage_->language_nomber == 1.0f;
    text->text = russian ? this->russian : english;
}

}  // namespace content
