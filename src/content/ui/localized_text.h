#pragma once
// A label of the scenery in both languages, following the garage controller's
// language number (1 Russian, anything else English).

#include <string>

#include "common/language.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/interface_language.h"
#include "platform/media/widgets.h"


namespace content {

class Localized_text : public engine::Component {
public:
    common::Words words;

    void awake() override;
    void update() override;

private:
    engine::Ref<engine::SceneObject> garage_;
};

// Keeps the engine's own texts (the window's help and its hint) in the garage
// controller's language.
class Interface_language : public engine::InterfaceLanguage {
public:
    void awake() override;
    void update() override;

private:
    engine::Ref<engine::SceneObject> garage_;
};

// Gives the text widget its words, shown in the current language from now on.
Localized_text& localize(engine::Text& text, const common::Words& words);

}  // namespace content
