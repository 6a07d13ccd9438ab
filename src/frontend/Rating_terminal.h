#pragma once
// The rating kiosk. Walking up to it offers "Rate the game", which opens the
// store page and stores that the player has rated, so the kiosk is not
// placed again.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"

namespace engine {
class SceneObject;
}

class Rating_terminal : public engine::Component {
public:
    // The offer: a button shown while the player stands at the kiosk.
    engine::Ref<engine::SceneObject> button_rate_game;
    engine::Ref<engine::SceneObject> garage_controller;
    std::string store_page_url;
    engine::ClipRef click_sound;

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    void button_rate_game_click();
};
