/*
 * Moves the source's volume a limited step per frame towards a target recomputed from the saved
 * volume and the duck callback, so changes to either are heard without a restart.
 */
#include "world/sounds/Music.h"

#include <algorithm>
#include <cmath>

#include "common/save_keys.h"
#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"

using namespace engine;

namespace {
float clamp_volume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

float Music::player_volume() { return clamp_volume(save_keys::read_float(prefs(), save_keys::GameMusicVolume)); }

void Music::set_player_volume(float volume) { prefs().set_float(save_keys::GameMusicVolume.name, clamp_volume(volume)); }

float Music::target() const {
    const bool quiet = ducked && ducked();
    return level * player_volume() * (quiet ? duck_level : 1.0f);
}

void Music::start() { now_ = target(); }

void Music::update() {
    if (!common::check_set(*this, source, "source")) return;
    // A rate of zero or less allows a step of 1 per frame, enough to cross the whole 0..1 range at
    // once.
    const float step = ease_per_second > 0.0f ? ease_per_second * time().delta() : 1.0f;
    now_ += std::clamp(target() - now_, -step, step);
    source->loop = true;
    source->volume = now_;
    if (!source->is_playing()) source->play();
}
