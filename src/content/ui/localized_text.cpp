#include "content/ui/localized_text.h"

#include "common/garage_link.h"
#include "platform/core/scene.h"
#include "platform/media/widgets.h"

namespace content {

void Localized_text::awake() {
    garage_ = scene().find(common::garage_controller_name);
    update();
}

void Localized_text::update() {
    auto* text = object().get<engine::Text>();
    if (!text) return;
    text->text = common::pick(words, common::language_on(garage_));
}

}  // namespace content
