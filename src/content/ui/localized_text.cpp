/*
 * Keeps labels and the engine's own texts in the language set on the garage controller. The
 * components read that language in their own update, and Texts_follow_language watches it at the
 * start of frames and refreshes them together when it changes.
 */
#include "content/ui/localized_text.h"

#include "common/garage_link.h"
#include "economy/houses_sentence_buy.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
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

void Texts_follow_language::refresh_all() {
    engine::Scene* scene = engine::scenes().current();
    if (!scene) return;
    for (Localized_text* t : scene->find_components<Localized_text>()) t->update();
    for (Interface_language* l : scene->find_components<Interface_language>()) l->update();
    for (houses_sentence_buy* dealer : scene->find_components<houses_sentence_buy>()) dealer->UpdateInformation();
}

// With known_ at -1, a first language of 1 is only stored; a later 0 differs from it and refreshes
// all. refresh_all leaves known_ alone, so after a direct call the next frame start still sees the
// change and repeats the work once.
void Texts_follow_language::frame_start(float) {
    engine::Scene* scene = engine::scenes().current();
    if (!scene) return;
    if (!garage_) garage_ = scene->find(common::garage_controller_name);
    if (!garage_) return;
    const int language = static_cast<int>(common::language_on(garage_));
    if (language == known_) return;
    // The first look at a scene only learns its language.
    const bool changed = known_ >= 0;
    known_ = language;
    if (changed) refresh_all();
}

void follow_language() { engine::scenes().service<Texts_follow_language>(); }

Localized_text& localize(engine::Text& text, const common::Words& words) {
    auto& localized = text.object().add<Localized_text>();
    localized.words = words;
    // The words arrive after the component was added, so they are put up here without waiting for
    // the next update.
    localized.update();
    return localized;
}

}  // namespace content
