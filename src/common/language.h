#pragma once
// Which language is on, and the one way to pick a text by it. The garage
// controller keeps the language number; everyone else asks here.

#include <optional>
#include <string>

#include "platform/core/ref.h"
#include "platform/media/interface_language.h"

namespace engine {
class SceneObject;
}

namespace common {

enum class Language { english, russian };

// The language a language number stands for: 1 is Russian, any other value English.
Language language_of(float language_nomber);
// The language a number names exactly, as the language buttons store it: 0
// English, 1 Russian, none for any other value (the garage then leaves its
// labels as they are).
std::optional<Language> named_language(float language_nomber);

// The language of the garage controller on the object; English when the
// object or its controller is gone.
Language language_on(const engine::Ref<engine::SceneObject>& garage_object);

// One text of the game in both languages, as the tables hold it.
using Words = engine::Words;

// The text of `words` in `language`.
inline const std::string& pick(const Words& words, Language language) {
    return language == Language::russian ? words.russian : words.english;
}

}  // namespace common
