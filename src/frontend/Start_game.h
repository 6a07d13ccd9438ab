#pragma once
// The start menu: language, texts, continue or new game, choosing the man or
// the woman, the name screen, the camera drifting behind the main menu and
// gliding to the chosen character. Every menu button calls one operation.

#include <string>
#include <vector>

#include "common/save_keys.h"
#include "frontend/start_menu_texts.h"
#include "platform/animation/animation_controller.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"
#include "platform/media/widgets.h"

namespace engine {
class SceneObject;
}

class Start_game : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TextRef = engine::Ref<engine::Text>;

    // Names longer than this are cut by the name field.
    static constexpr int name_character_limit = save_keys::player_name_characters;

    ObjectRef Main_camera;
    ObjectRef MainCharacter_man, MainCharacter_woman;
    // The two models' animation controllers, with "dance_1" to "dance_3".
    engine::Ref<engine::AnimationController> animator_man, animator_woman;
    ObjectRef camera_default_point0, camera_default_point1, camera_choosemenu_point, camera_man_point,
        camera_woman_point;
    ObjectRef UI_main_start, UI_choose_character, UI_choose_character_name, input_error_text;
    engine::Ref<engine::InputField> name_field;
    TextRef text_game_name, text_button_continue, text_button_newgame, text_button_othergames, text_advice,
        text_choose_character, text_error_name, text_header_choose_name, text_button_name_select, text_random_name,
        text_button_male, text_button_female;
    std::vector<std::string> ru_advices, en_advices, male_names, female_names;
    // Not usable without a saved game, so that the pad's focus passes it by.
    engine::Ref<engine::Button> button_continue;
    engine::ClipRef click_sound;
    std::string other_games_url;
    // Shown under the other-games button when no browser opened the page.
    TextRef text_othergames_failed;

    void start() override;
    void update() override;

    void ButtonNewGame();
    void ButtonContinueGame();
    void ButtonOtherGames();
    void ButtonNextAdvice();
    void ButtonChoose(int sexual);
    void ButtonBack01();
    void ButtonBack02();
    void ButtonRandomName();
    void ButtonStartGame();
    void InputError();

    // Screen and camera state, readable by tests and the script driver.
    bool main_menu = false, choose_menu = false, choose_menu_selected = false;
    bool choose_man = false, choose_woman = false;
    bool move_to_human_action = false, move_out_human_action = false;
    std::string player_name;
    bool input_error = false;
    float input_error_timer = 0.0f;
    float input_error_text_a = 0.0f;
    float cam_move_timer = 0.0f;
    float language_nomber = 0.0f;
    int advice_nomber = 0, last_advice_nomber = 0;
    int malename_nomber = 0, last_malename_nomber = 0;
    int femalename_nomber = 0, last_femalename_nomber = 0;
    int sexual_varios = 0;
    // New game was pressed: the old game is wiped when the new one starts.
    bool new_game_pending = false;

private:
    engine::Routine Animation_choose_man();
    engine::Routine Animation_choose_woman();
    engine::Routine dance(engine::Ref<engine::AnimationController> animator);
    engine::Routine Watch_other_games_opening();
    void say_other_games_failed();
    const frontend::Start_menu_texts& texts() const;

    void choose_language();
    void set_language_texts();
    void turn_characters(float dt);
    void fade_error_line(float dt);
    void drift_main_camera(float dt);
    void show_screens();
    void glide(float dt);
    void place_camera(const ObjectRef& point, bool with_angles);
    bool gliding() const { return move_to_human_action || move_out_human_action; }
    void click();
    void store_new_game();
    const std::vector<std::string>& advices() const;
};
