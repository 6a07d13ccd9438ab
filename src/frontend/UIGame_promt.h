#pragma once
// The prompt window of the city. Other components raise a prompt by number
// through common/raises.h (these statics name the same flags); it opens
// show_delay seconds later with a chime, in the city's language, and closes
// close_delay seconds after that.

#include <string>

#include "common/raises.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {
class SceneObject;
}

class UIGame_promt : public engine::Component {
public:
    // A prompt waits to be shown.
    inline static bool& prompt_active = common::Prompt_requests::prompt_active;
    // Close the window now and drop what is pending.
    inline static bool& prompt_stopactive = common::Prompt_requests::prompt_stopactive;
    // Start one more close timer.
    inline static bool& close_window_promt = common::Prompt_requests::close_window_promt;
    // The prompt to show, 0 to 9.
    inline static int& prompt_nomber = common::Prompt_requests::prompt_nomber;

    // Seconds, set in the scene.
    float show_delay = 0.0f;
    float close_delay = 0.0f;

    engine::Ref<engine::SceneObject> garage_controller;
    engine::Ref<engine::SceneObject> prompt_window;
    engine::Ref<engine::Text> prompt_name_text, prompt_content_text;
    engine::ClipRef promptNotification;

    std::string prompt_startgame_ru_name, prompt_startgame_en_name, prompt_startgame_ru_content,
        prompt_startgame_en_content;
    std::string prompt_first_nearcar_ru_name, prompt_first_nearcar_en_name, prompt_first_nearcar_ru_content,
        prompt_first_nearcar_en_content;
    std::string prompt_sentence_buy_house_ru_name, prompt_sentence_buy_house_en_name,
        prompt_sentence_buy_house_ru_content, prompt_sentence_buy_house_en_content;
    std::string prompt_purchasedhouse_ru_name, prompt_purchasedhouse_en_name;
    std::string prompt_purchasedhouse1_ru_content, prompt_purchasedhouse1_en_content;
    std::string prompt_purchasedhouse2_ru_content, prompt_purchasedhouse2_en_content;
    std::string prompt_purchasedhouse3_ru_content, prompt_purchasedhouse3_en_content;
    std::string prompt_lostmycar_ru_name, prompt_lostmycar_en_name, prompt_lostmycar_ru_content,
        prompt_lostmycar_en_content;
    std::string prompt_secretpack_ru_name, prompt_secretpack_en_name, prompt_secretpack_ru_content,
        prompt_secretpack_en_content;
    std::string prompt_secretpack_half_ru_name, prompt_secretpack_half_en_name, prompt_secretpack_half_ru_content,
        prompt_secretpack_half_en_content;
    std::string prompt_secretpack_complete_ru_name, prompt_secretpack_complete_en_name,
        prompt_secretpack_complete_ru_content, prompt_secretpack_complete_en_content;

    void start() override;
    void update() override;

    // Fills the window's title and body for the current prompt_nomber.
    void ChoosePrompt();

    // A prompt is showing or about to show.
    bool prompt_visible = false;

private:
    engine::Routine promptActiveBegin();
    engine::Routine promptActiveTimeToDestroy();
    void show_window(bool shown);
};
