/*
 * Spreads a few audible engines over many cars. Each update() collects the live engines with their
 * distance to the listener, moves the nearest max_voices to the front, picks a target level for
 * each and steps its level toward that target. set_level() turns the level into volumes and
 * enabled flags, and the stored level is where the next frame's fade starts.
 */
#include "content/vehicles/traffic_engine_voices.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/engine_sound.h"

using namespace engine;

namespace content::vehicles {

void Traffic_engine::set_level(float level) {
    level = std::clamp(level, 0.0f, 1.0f);
    // level_ begins at -1, outside the clamped range, so the first call always gets through and
    // even a level of 0 disables the sound.
    if (level == level_) return;
    level_ = level;
    const bool on = level > 0.0f;
    if (hum) {
        hum->enabled = on;
        hum->volume = volume * level;
    }
    if (source) {
        if (!on) source->stop();
        else source->volume = volume * level;
        source->enabled = on;
    }
}

void Traffic_engine_voices::find_listener() {
    // A scene without the camera is searched again once a second, not every frame.
    listener_search_in_ -= time().delta();
    if (listener_search_in_ > 0.0f) return;
    listener_search_in_ = 1.0f;
    listener = scene().find("Main Camera");
}

void Traffic_engine_voices::update() {
    if (!listener) find_listener();
    heard_.clear();
    const Vec3 at = listener ? listener->transform.position() : Vec3(0);
    scene().for_each_live_of<Traffic_engine>([&](Traffic_engine& e) {
        // With no listener each engine counts as just out of reach, so all fade out.
        heard_.push_back({&e, listener ? distance(e.transform().position(), at) : reach + 1.0f});
    });
    const std::size_t voices = std::min(heard_.size(), static_cast<std::size_t>(std::max(max_voices, 0)));
    std::nth_element(heard_.begin(), heard_.begin() + static_cast<std::ptrdiff_t>(voices), heard_.end(),
                     [](const Heard& a, const Heard& b) { return a.distance < b.distance; });

    // Reach 45 and fade_from 0.7 start the fade at 31.5 m; a car at 38.25 m then aims for 0.5.
    const float fade_start = reach * std::clamp(fade_from, 0.0f, 1.0f);
    const float step = fade_per_second * time().delta();
    for (std::size_t i = 0; i < heard_.size(); ++i) {
        const Heard& h = heard_[i];
        float aim = 0.0f;
        if (i < voices && h.distance < reach)
            aim = h.distance <= fade_start ? 1.0f : (reach - h.distance) / std::max(reach - fade_start, 0.01f);
        const float now = std::max(h.engine->level(), 0.0f);
        // At 2.5 per second a full fade takes 0.4 s, so a car losing its place is not cut off.
        h.engine->set_level(now + std::clamp(aim - now, -step, step));
    }
}

}  // namespace content::vehicles
