/*
 * Keeps labels and the engine's interface language in step with the garage controller. Both
 * components look the controller up once in awake and read its language again in each update, so a
 * change needs no notification.
 */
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

void Interface_language::awake() {
    garage_ = scene().find(common::garage_controller_name);
    update();
}

void Interface_language::update() { russian = common::language_on(garage_) == common::Language::russian; }

Localized_text& localize(engine::Text& text, const common::Words& words) {
    auto& localized = text.object().add<Localized_text>();
    localized.words = words;
    // The words arrive after the component is added, so the text is written now instead of waiting
    // for the next update.
    localized.update();
    return localized;
}

}  // namespace content
