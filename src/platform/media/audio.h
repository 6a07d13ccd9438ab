#pragma once
// Audio clips and sources. Headless, a source keeps its state (clip, playing,
// position in the clip) so that tests and the script driver can read it; the
// window layer plays what is playing.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace engine {

struct AudioClip {
    std::string name;
    int sample_rate = 22050;
    std::vector<float> samples;  // mono, -1 to 1
    float length() const {
        return sample_rate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sample_rate) : 0.0f;
    }
};
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    ClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool play_on_awake = false;
    // 0 = flat, 1 = fully positioned in the world.
    float spatial_blend = 0.0f;
    float min_distance = 1.0f;
    float max_distance = 500.0f;

    void awake() override;
    void update() override;

    void play();
    void play_one_shot(const ClipRef& one_shot);
    void stop();
    // The main clip plays (one-shots do not count, as the engine's own source).
    bool is_playing() const { return playing_; }
    // The main clip or a one-shot is still sounding.
    bool is_sounding() const { return playing_ || one_shot_left_ > 0.0f; }
    // Seconds into the clip.
    float playback_time() const { return time_; }
    // The clip most recently started on this source (play or one-shot).
    const ClipRef& last_played() const { return last_played_; }
    // Bumped at every start, so the window layer sees a restart.
    unsigned play_count() const { return play_count_; }

private:
    bool playing_ = false;
    float time_ = 0.0f;
    ClipRef last_played_;
    unsigned play_count_ = 0;
    // One-shots play over the main clip; headless we only keep the longest.
    float one_shot_left_ = 0.0f;
};

}  // namespace engine
