#include "frontend/Prompts_trigger_controller.h"

#include "common/raises.h"
#include "frontend/UIGame_promt.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "common/save_keys.h"

namespace {

// The shown-once key of a kind, or null for a kind that does nothing.
const save_keys::Key* key_of(int kind) {
    switch (kind) {
        case 1: return &save_keys::startPrompt_save;
        case 2: return &save_keys::nearcarPrompt_save;
        default: return nullptr;
    }
}

}  // namespace

void Prompts_trigger_controller::start() {
    const save_keys::Key* key = key_of(prompt_nomber);
    if (key && save_keys::exists(engine::prefs(), *key)) scene().destroy(object());
}

void Prompts_trigger_controller::on_trigger_stay(engine::Collider& other) {
    // The player's body; sensor volumes on the player do not count.
    if (other.is_trigger || other.object().tag != "Player") return;
    const save_keys::Key* key = key_of(prompt_nomber);
    if (!key) return;
    if (!save_keys::exists(engine::prefs(), *key)) {
        save_keys::write_marker(engine::prefs(), *key);
        if (prompt_nomber == 1) {
            // Queued: waits for a window that is showing.
            UIGame_promt::prompt_nomber = 0;
            UIGame_promt::prompt_active = true;
        } else {
            common::raise_prompt(1);
        }
    }
    scene().destroy(object());
}
