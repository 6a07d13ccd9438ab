/*
 * Builds the replay's two captions as text, each in one of two languages.
 */
#include "platform/window/ui/replay_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::ui {

std::string replay_status(float speed, std::uint64_t frame, bool paused, bool russian) {
    // The size counts bytes, and a Cyrillic letter takes two in UTF-8; snprintf cuts a longer line
    // instead of overrunning.
    char line[200];
    if (russian)
        std::snprintf(line, sizeof line, "Повтор %gx, кадр %llu (Пробел - %s, + и - скорость, . - кадр)",
                      static_cast<double>(speed), static_cast<unsigned long long>(frame),
                      paused ? "дальше" : "пауза");
    else
        std::snprintf(line, sizeof line, "Replay %gx, frame %llu (Space %s, + and - speed, . a frame)",
                      static_cast<double>(speed), static_cast<unsigned long long>(frame),
                      paused ? "plays on" : "pauses");
    return line;
}

std::string skip_progress(float done, bool russian) {
    // Rounded down, so 100 shows only once done reaches 1: 0.999 still gives 99.
    const int percent = static_cast<int>(std::floor(std::clamp(done, 0.0f, 1.0f) * 100.0f));
    return std::string(russian ? "Перемотка к последним 5 минутам: " : "Skipping to the last 5 minutes: ") +
           std::to_string(percent) + " %";
}

}  // namespace engine::ui
