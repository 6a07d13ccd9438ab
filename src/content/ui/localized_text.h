#pragma once
// A label of the scenery in both languages, following the garage controller's
// language number (1 Russian, anything else English).

#include <string>

#include "common/language.h"
#include "platform/core/component.h"
#include "platform/core/frame_service.h"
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

// The moment the language changes, every text that follows it is redrawn in
// it, hidden ones too (a closed map, an owner's plate) and on paused frames
// (the pause menu's language buttons): nothing shows the old language when
// it next comes up.
class Texts_follow_language : public engine::FrameService {
public:
    void frame_start(float) override;
    void scene_ending() override {
        known_ = -1;
        garage_ = {};
    }
    // Brings every text of the running scene into the language now.
    static void refresh_all();

private:
    int known_ = -1;
    // Found once a scene, not once a frame.
    engine::Ref<engine::SceneObject> garage_;
};
// Starts the follower for the running scenes.
void follow_language();

// Gives the text widget its words, shown in the current language from now on.
Localized_text& localize(engine::Text& text, const common::Words& words);

}  // namespace content
