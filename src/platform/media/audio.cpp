/*
 * Tracks playback in game time: play() and play_one_shot() start it and count it, and update()
 * advances it each frame until a clip ends or wraps round.
 */
#include "platform/media/audio.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

void AudioSource::awake() {
    if (play_on_awake && clip) play();
}

void AudioSource::update() {
    const float dt = time().frame_delta();
    if (one_shot_left_ > 0.0f) one_shot_left_ -= dt;
    if (!playing_) return;
    time_ += dt * pitch;
    const float length = clip ? clip->length() : 0.0f;
    if (time_ >= length) {
        // A length of 0 must not reach the loop below, which would never end. At length 2, a time
        // of 2.1 wraps to 0.1.
        if (loop && length > 0.0f) {
            while (time_ >= length) time_ -= length;
        } else {
            playing_ = false;
            time_ = 0.0f;
        }
    }
}

void AudioSource::play() {
    if (!clip) return;
    if (making_samples_ahead()) clip->samples.prepare();
    playing_ = true;
    time_ = 0.0f;
    last_played_ = clip;
    ++play_count_;
}

void AudioSource::play_one_shot(const ClipRef& one_shot) {
    if (!one_shot) return;
    if (making_samples_ahead()) one_shot->samples.prepare();
    last_played_ = one_shot;
    last_one_shot_ = one_shot;
    // Overlapping one-shots share one timer, which keeps the longest remainder.
    one_shot_left_ = std::max(one_shot_left_, one_shot->length());
    ++play_count_;
    ++one_shot_count_;
}

void AudioSource::stop() {
    playing_ = false;
    time_ = 0.0f;
}

}  // namespace engine
