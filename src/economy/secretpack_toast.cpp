/*
 * Shows a find count on a panel for a limited time: show_count fills the line and starts the
 * countdown, and update hides the panel when it runs out.
 */
#include "economy/secretpack_toast.h"

#include <string>

#include "common/language.h"
#include "common/view.h"
#include "platform/core/engine.h"

void Secretpack_toast::awake() { common::show(secretpack_toast_panel, false); }

void Secretpack_toast::update() {
    if (left_ <= 0.0f) return;
    left_ -= engine::time().delta();
    if (left_ <= 0.0f) common::show(secretpack_toast_panel, false);
}

void Secretpack_toast::show_count(int count, int target) {
    const bool russian = common::language_on(garage_controller) == common::Language::russian;
    const std::string n = std::to_string(count), of = std::to_string(target);
    common::set_text(text_secretpack_found,
                     russian ? "Секретный пакет " + n + " из " + of : "Secret pack " + n + " of " + of);
    common::show(secretpack_toast_panel, true);
    // Another find during the display replaces the text and restarts the full time.
    left_ = show_seconds;
}
