/*
 * Keeps one table of the game's shared statics, where a row pairs a function that puts back a
 * start value with an optional named getter and setter. reset_shared_state runs the resets of all
 * rows, while shared_static_fields hands out the rows that have a name. The rows refer to the
 * statics themselves, so both work on live values. The text_of and read_into overloads choose the
 * text form by the static's type.
 */
#include "content/shared_state.h"

#include <cstdio>
#include <functional>
#include <string>

#include "ads/reclam_controller.h"
#include "ads/rotator_reclam.h"
#include "common/scene_refs.h"
#include "frontend/UIGame_promt.h"
#include "garage/Garage_controller.h"
#include "garage/Nitro.h"
#include "platform/console/parse.h"
#include "world/Car_noexit_collider_controll.h"
#include "world/GameControl.h"

namespace content {

namespace {

// One shared static: its start value and, when it has a name, its script field.
struct SharedStatic {
    std::function<void()> reset;
    engine::StaticField field;  // empty name: not shown to scripts
};

std::string text_of(bool value) { return value ? "true" : "false"; }
std::string text_of(int value) { return std::to_string(value); }
// Seven significant digits keep the text short: 0.1f gives "0.1", not its longer exact value. A
// float that needs more digits comes back from its text slightly changed.
std::string text_of(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

// Takes exactly these four spellings. Any other text, "True" included, returns false and leaves
// value as it was; the int and float overloads also write only after a successful parse.
bool read_into(bool& value, const std::string& text) {
    if (text != "true" && text != "false" && text != "1" && text != "0") return false;
    value = text == "true" || text == "1";
    return true;
}
bool read_into(int& value, const std::string& text) {
    const auto v = engine::parse_whole_number(text);
    if (v) value = *v;
    return v.has_value();
}
bool read_into(float& value, const std::string& text) {
    const auto v = engine::parse_number(text);
    if (v) value = *v;
    return v.has_value();
}

template <typename T>
SharedStatic shared(const char* name, T& value) {
    // The start value is T{}, so false, 0 or 0.0f; a static that must start at something else
    // needs a row with its own reset. The lambdas hold value by reference, so it has to live as
    // long as the table.
    return {[&value] { value = T{}; },
            {name, [&value] { return text_of(value); },
             [&value](const std::string& text) { return read_into(value, text); }}};
}

template <typename T>
SharedStatic reset_only(T& value) {
    // The empty field has an empty name, which keeps the row from scripts. It also lets T be a
    // type that has no text_of or read_into.
    return {[&value] { value = T{}; }, {}};
}

const std::vector<SharedStatic>& shared_statics() {
    static const std::vector<SharedStatic> table = {
        shared("UIGame_promt.prompt_active", UIGame_promt::prompt_active),
        shared("UIGame_promt.prompt_stopactive", UIGame_promt::prompt_stopactive),
        shared("UIGame_promt.close_window_promt", UIGame_promt::close_window_promt),
        shared("UIGame_promt.prompt_nomber", UIGame_promt::prompt_nomber),
        shared("rotator_reclam.reclam_on_easy", rotator_reclam::reclam_on_easy),
        shared("rotator_reclam.reclam_on_hard", rotator_reclam::reclam_on_hard),
        shared("rotator_reclam.no_ads", rotator_reclam::no_ads),
        shared("reclam_controller.reclam_admob_on", reclam_controller::reclam_admob_on),
        shared("reclam_controller.reclam_velnet_on", reclam_controller::reclam_velnet_on),
        reset_only(GameControl::manager),
        shared("GameControl.accelFwd", GameControl::accelFwd),
        shared("GameControl.accelBack", GameControl::accelBack),
        shared("GameControl.steerAmount", GameControl::steerAmount),
        shared("GameControl.shift", GameControl::shift),
        shared("GameControl.brake", GameControl::brake),
        shared("GameControl.driving", GameControl::driving),
        shared("GameControl.jump", GameControl::jump),
        shared("Garage_controller.moneys", Garage_controller::moneys),
        shared("Garage_controller.gold_parts", Garage_controller::gold_parts),
        shared("Garage_controller.secretpack", Garage_controller::secretpack),
        shared("Garage_controller.secretpack_maxcount", Garage_controller::secretpack_maxcount),
        shared("Garage_controller.game_quality", Garage_controller::game_quality),
        shared("Nitro.nitro_unlocked", Nitro::nitro_unlocked),
        shared("Car_noexit_collider_controll.outcat_possible", Car_noexit_collider_controll::outcat_possible),
        {[] { common::forget_reported_missing(); }, {}},
    };
    return table;
}

}  // namespace

void reset_shared_state() {
    // Rows without a name are reset too, among them the last one, which clears remembered reports
    // and not a variable.
    for (const SharedStatic& s : shared_statics()) s.reset();
}

std::vector<engine::StaticField> shared_static_fields() {
    std::vector<engine::StaticField> fields;
    for (const SharedStatic& s : shared_statics())
        if (!s.field.name.empty()) fields.push_back(s.field);
    return fields;
}

}  // namespace content
