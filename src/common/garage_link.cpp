/*
 * Finds the garage controller on a scene object and turns its language number into a Language,
 * with English when there is no controller.
 */
#include "common/garage_link.h"

#include "common/language.h"
#include "platform/core/scene_object.h"

namespace common {

Garage_link* garage_link(const engine::Ref<engine::SceneObject>& garage_object) {
    return garage_object ? garage_object->get<Garage_link>() : nullptr;
}

std::optional<Language> named_language(float language_nomber) {
    // The match is exact: 0.5 names no language here, and language_of then gives English.
    if (language_nomber == 0.0f) return Language::english;
    if (language_nomber == 1.0f) return Language::russian;
    return std::nullopt;
}

Language language_of(float language_nomber) { return named_language(language_nomber).value_or(Language::english); }

Language language_on(const engine::Ref<engine::SceneObject>& garage_object) {
    const Garage_link* garage = garage_link(garage_object);
    return garage ? language_of(garage->language_number()) : Language::english;
}

}  // namespace common
