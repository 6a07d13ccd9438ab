// The start menu's every-frame steps: the characters turning to the camera,
// the fading name error, the main-menu camera drift, the screens and the
// glides to and from the chosen character.

#include <algorithm>

#include "common/view.h"
#include "frontend/Start_game.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace {

// One leg of the drift; there and back takes 50 seconds.
constexpr float drift_seconds = 25.0f;
constexpr float glide_to_speed = 1.9f;
constexpr float glide_back_speed = 3.2f;
// From this close the camera is put exactly on the target and the glide ends.
constexpr float arrival_distance = 0.1f;

using common::show;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Normalised linear interpolation along the shorter arc.
engine::Quat nlerp(const engine::Quat& from, engine::Quat to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round, so the sign is flipped.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

engine::Vec3 move_towards(const engine::Vec3& from, const engine::Vec3& to, float max_step) {
    const engine::Vec3 d = to - from;
    const float length = glm::length(d);
    // Returns the target itself once it is within one step, so the camera cannot overshoot. It
    // also keeps a zero length out of the division below.
    if (length <= max_step || length == 0.0f) return to;
    return from + d / length * max_step;
}

}  // namespace

// Carries out the flags the buttons set. glide comes last, so during a glide its step is the final
// word on the camera's position for the frame.
void Start_game::update() {
    const float dt = engine::time().delta();
    turn_characters(dt);
    if (input_error) fade_error_line(dt);
    if (main_menu) drift_main_camera(dt);
    show_screens();
    glide(dt);
}

void Start_game::turn_characters(float dt) {
    // A share of the remaining turn, about 0.008 at 60 frames a second, so the turn slows as it
    // nears its end. The clamp makes a very long frame stop at the target.
    const float t = clamp01(0.5f * dt);
    const std::pair<const ObjectRef*, float> turns[] = {{&MainCharacter_man, 185.0f}, {&MainCharacter_woman, 155.0f}};
    for (const auto& [model, yaw] : turns) {
        if (!*model) continue;
        engine::Transform& tr = (*model)->transform;
        tr.set_rotation(nlerp(tr.rotation(), engine::quat_from_euler({0, yaw, 0}), t));
    }
}

// Holds the line for 0.1 seconds, then takes 0.6 of opacity a second, so it is clear after roughly
// 1.7 seconds more and update() stops calling this.
void Start_game::fade_error_line(float dt) {
    show(input_error_text, true);
    input_error_timer += dt;
    if (input_error_timer <= 0.1f) return;
    if (input_error_text)
        if (auto* text = input_error_text->get_in_children<engine::Text>())
            text->color = {1, 0.43f, 0.43f, input_error_text_a};
    input_error_text_a = clamp01(input_error_text_a - 0.6f * dt);
    if (input_error_text_a <= 0.0f) {
        show(input_error_text, false);
        input_error = false;
    }
}

// Heads for point1 up to 25 seconds and for point0 up to 50, then starts over. Each frame covers a
// share of what is left, so the camera slows down without arriving: at 0.05 a second, one leg
// covers about 71 percent of the distance.
void Start_game::drift_main_camera(float dt) {
    cam_move_timer += dt;
    const ObjectRef* towards = nullptr;
    if (cam_move_timer <= drift_seconds) towards = &camera_default_point1;
    else if (cam_move_timer < 2 * drift_seconds) towards = &camera_default_point0;
    if (towards && *towards && Main_camera) {
        engine::Transform& cam = Main_camera->transform;
        const engine::Transform& point = (*towards)->transform;
        cam.set_position(glm::mix(cam.position(), point.position(), clamp01(0.05f * dt)));
        cam.set_local_euler_angles(
            glm::mix(cam.local_euler_angles(), point.local_euler_angles(), clamp01(0.06f * dt)));
    }
    if (cam_move_timer > 2 * drift_seconds) cam_move_timer = 0.0f;
}

// start() and the buttons that change screens leave exactly one of the three flags set, so one
// block runs per frame.
void Start_game::show_screens() {
    if (main_menu) {
        show(UI_main_start, true);
        show(UI_choose_character, false);
        show(UI_choose_character_name, false);
        show(MainCharacter_man, false);
        show(MainCharacter_woman, false);
    }
    if (choose_menu) {
        show(UI_main_start, false);
        show(UI_choose_character, true);
        show(UI_choose_character_name, false);
        show(MainCharacter_man, true);
        show(MainCharacter_woman, true);
        if (Main_camera && camera_choosemenu_point) {
            // With a figure chosen the position is left to the glide back; setting it here would
            // cut that glide to a jump.
            if (!choose_man && !choose_woman)
                Main_camera->transform.set_position(camera_choosemenu_point->transform.position());
            Main_camera->transform.set_local_euler_angles(camera_choosemenu_point->transform.local_euler_angles());
        }
    }
    if (choose_menu_selected) {
        show(MainCharacter_man, true);
        show(MainCharacter_woman, true);
        show(UI_main_start, false);
        show(UI_choose_character, false);
        show(UI_choose_character_name, true);
    }
}

void Start_game::glide(float dt) {
    // Without a camera or a chosen figure there is nowhere to glide: the
    // glides end, so that the back buttons work again.
    if (!Main_camera || !(choose_man || choose_woman)) {
        move_to_human_action = move_out_human_action = false;
        return;
    }
    engine::Transform& cam = Main_camera->transform;
    // Moves the camera one frame towards the point. The flag comes in by reference and is cleared
    // on arrival, which makes gliding() false and lets the menu buttons act again.
    auto step = [&](const ObjectRef& point, float speed, bool& action) {
        if (!point) {
            action = false;  // nowhere to go: the glide ends
            return;
        }
        const engine::Vec3 target = point->transform.position();
        cam.set_position(move_towards(cam.position(), target, speed * dt));
        if (engine::distance(cam.position(), target) <= arrival_distance) {
            cam.set_position(target);
            action = false;
        }
    };
    if (move_to_human_action) {
        if (choose_man) step(camera_man_point, glide_to_speed, move_to_human_action);
        if (choose_woman) step(camera_woman_point, glide_to_speed, move_to_human_action);
    }
    if (move_out_human_action) step(camera_choosemenu_point, glide_back_speed, move_out_human_action);
}

// A jump, not a glide; without the camera or the point nothing moves.
void Start_game::place_camera(const ObjectRef& point, bool with_angles) {
    if (!Main_camera || !point) return;
    Main_camera->transform.set_position(point->transform.position());
    if (with_angles) Main_camera->transform.set_local_euler_angles(point->transform.local_euler_angles());
}
