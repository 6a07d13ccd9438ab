#pragma once
// The pause menu over the city: Esc (or the controller's start) opens it when
// no other screen takes Esc, as does the pause button at the top of the screen.
// It holds the game paused under it, together with any ad that pauses it too,
// and offers resume, the sound and music volumes, quality and language settings, the controls'
// help, saving the play's replay and quit.

#include <functional>
#include <vector>

#include "common/language.h"
#include "platform/core/component.h"
#include "platform/core/frame_service.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

class Garage_controller;

namespace content {

class Pause_menu : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;        // "ui_pause_menu"
    engine::Ref<engine::SceneObject> open_button;  // "button_pause_open"
    engine::Ref<engine::SceneObject> garage;       // its settings and language
    engine::Ref<engine::Slider> sound_slider;
    engine::Ref<engine::Slider> music_slider;

    struct Label {
        engine::Ref<engine::Text> text;
        common::Words words;
    };
    std::vector<Label> labels;
    // A setting's button, lit while chosen is true.
    struct Choice {
        engine::Ref<engine::Button> button;
        std::function<bool(const Garage_controller&)> chosen;
    };
    std::vector<Choice> choices;

    void open();
    void resume();
    void controls();
    void save_replay();
    void quit();
    void set_quality(int quality);
    void set_language(int language);
    void set_volume(float volume, bool save);
    void set_music_volume(float volume);
    bool is_open() const;
    // The texts in the current language, the chosen settings lit.
    void refresh();

    void on_destroy() override;

private:
    Garage_controller* controller() const;
};

// Keeps the game paused while the menu is open, even when an ad that paused
// it too closes: it gets every frame, also the paused ones.
class Pause_hold : public engine::FrameService {
public:
    bool held = false;
    void frame_start(float) override;
    void scene_ending() override { held = false; }
};

// Builds the pause button and the menu in the city's interface.
void build_pause_menu(engine::Scene& scene);

}  // namespace content
