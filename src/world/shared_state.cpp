/*
 * Gathers static fields that belong to several classes, so that they can be reset together or read
 * and written as text by name. Each field() overload wraps one static in a getter and a setter,
 * and the setter changes the value only when the text parses. The reset assigns the statics
 * directly and does not go through the table, so a new shared static has to be added in both
 * places.
 */
#include "world/shared_state.h"

#include <cstdio>
#include <string>

#include "ads/reclam_controller.h"
#include "ads/rotator_reclam.h"
#include "frontend/UIGame_promt.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "platform/console/parse.h"
#include "world/Car_noexit_collider_controll.h"
#include "world/GameControl.h"

void reset_shared_state() {
    UIGame_promt::prompt_active = false;
    UIGame_promt::prompt_stopactive = false;
    UIGame_promt::close_window_promt = false;
    UIGame_promt::prompt_nomber = 0;
    rotator_reclam::reclam_on_easy = false;
    rotator_reclam::reclam_on_hard = false;
    rotator_reclam::no_ads = false;
    reclam_controller::reclam_admob_on = false;
    reclam_controller::reclam_velnet_on = false;
    // Only the reference is dropped; nothing is destroyed here. Get_in_hint and
    // Player_getin_sensor test it for null before use. It has no text form, so it is the one field
    // reset here that the table below leaves out.
    GameControl::manager = nullptr;
    GameControl::accelFwd = 0.0f;
    GameControl::accelBack = 0.0f;
    GameControl::steerAmount = 0.0f;
    GameControl::shift = false;
    GameControl::brake = false;
    GameControl::driving = false;
    GameControl::jump = false;
    Garage_controller::moneys = 0;
    Garage_controller::gold_parts = 0;
    Garage_controller::secretpack = 0;
    Garage_controller::secretpack_maxcount = 0;
    Garage_controller::game_quality = 0;
    Nitro::nitro_unlocked = false;
    Car_noexit_collider_controll::outcat_possible = false;
}

namespace {

// The lambdas hold a reference to the field itself, so each read gives the current value. That
// works because the fields passed in are statics, which outlive the returned table.
engine::StaticField field(const char* name, bool& value) {
    return {name, [&value] { return std::string(value ? "true" : "false"); },
            [&value](const std::string& text) {
                // The match is exact: "True" or an empty text is refused and the value stays. "1"
                // is accepted but reads back as "true".
                if (text != "true" && text != "false" && text != "1" && text != "0") return false;
                value = text == "true" || text == "1";
                return true;
            }};
}

engine::StaticField field(const char* name, int& value) {
    return {name, [&value] { return std::to_string(value); },
            [&value](const std::string& text) {
                const auto v = engine::parse_whole_number(text);
                // A text that does not parse leaves the old number in place. Success is judged by
                // has_value() and not by the number, so setting 0 counts as done.
                if (v) value = *v;
                return v.has_value();
            }};
}

engine::StaticField field(const char* name, float& value) {
    return {name,
            [&value] {
                char buf[32];
                // Seven significant digits keep the text short: 0.1f prints as 0.1. Some floats
                // need nine digits to survive a round trip, so a value read here and written back
                // may differ slightly.
                std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
                return std::string(buf);
            },
            [&value](const std::string& text) {
                const auto v = engine::parse_number(text);
                if (v) value = *v;
                return v.has_value();
            }};
}

}  // namespace

// The overload follows the static's exact type, because a non-const reference cannot bind to a
// converted value; a static of another type needs its own field(). The names are plain strings, so
// renaming a member does not rename its entry.
std::vector<engine::StaticField> shared_static_fields() {
    return {
        field("UIGame_promt.prompt_active", UIGame_promt::prompt_active),
        field("UIGame_promt.prompt_stopactive", UIGame_promt::prompt_stopactive),
        field("UIGame_promt.close_window_promt", UIGame_promt::close_window_promt),
        field("UIGame_promt.prompt_nomber", UIGame_promt::prompt_nomber),
        field("rotator_reclam.reclam_on_easy", rotator_reclam::reclam_on_easy),
        field("rotator_reclam.reclam_on_hard", rotator_reclam::reclam_on_hard),
        field("rotator_reclam.no_ads", rotator_reclam::no_ads),
        field("reclam_controller.reclam_admob_on", reclam_controller::reclam_admob_on),
        field("reclam_controller.reclam_velnet_on", reclam_controller::reclam_velnet_on),
        field("GameControl.accelFwd", GameControl::accelFwd),
        field("GameControl.accelBack", GameControl::accelBack),
        field("GameControl.steerAmount", GameControl::steerAmount),
        field("GameControl.shift", GameControl::shift),
        field("GameControl.brake", GameControl::brake),
        field("GameControl.driving", GameControl::driving),
        field("GameControl.jump", GameControl::jump),
        field("Garage_controller.moneys", Garage_controller::moneys),
        field("Garage_controller.gold_parts", Garage_controller::gold_parts),
        field("Garage_controller.secretpack", Garage_controller::secretpack),
        field("Garage_controller.secretpack_maxcount", Garage_controller::secretpack_maxcount),
        field("Garage_controller.game_quality", Garage_controller::game_quality),
        field("Nitro.nitro_unlocked", Nitro::nitro_unlocked),
        field("Car_noexit_collider_controll.outcat_possible", Car_noexit_collider_controll::outcat_possible),
    };
}
