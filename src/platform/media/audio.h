#pragma once
// Audio clips and sources. Headless, a source keeps its state (clip, playing,
// position in the clip) so that tests and the script driver can read it; the
// window layer plays what is playing.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/media/later_samples.h"

namespace engine {

// A clip's samples, mono, -1 to 1: given at once, or made from a recipe only
// when wanted (LaterSamples). How many there are is known at once.
class ClipSamples {
public:
    ClipSamples() = default;
    ClipSamples(std::vector<float> values) : values_(std::move(values)) {}
    ClipSamples(std::initializer_list<float> values) : values_(values) {}
    ClipSamples& operator=(std::vector<float> values) {
        later_.reset();
        values_ = std::move(values);
        return *this;
    }
    void assign(std::size_t count, float value) { *this = std::vector<float>(count, value); }
    void resize(std::size_t count) {
        own();
        values_.resize(count);
    }
    float& operator[](std::size_t i) {
        own();
        return values_[i];
    }
    // Samples the recipe makes when first wanted; they will be `count` long.
    void make_later(LaterSamples::Recipe recipe, std::size_t count) {
        values_.clear();
        later_ = std::make_shared<LaterSamples>(std::move(recipe));
        count_ = count;
    }
    // Asks the background maker for them; returns at once.
    void prepare() const {
        if (later_) later_->ask_ahead();
    }
    // Reading the samples now neither waits nor makes them.
    bool ready() const { return !later_ || later_->ready(); }

    std::size_t size() const { return later_ ? count_ : values_.size(); }
    bool empty() const { return size() == 0; }
    // Makes them here if nobody has started, else waits for whoever has.
    const std::vector<float>& values() const { return later_ ? later_->get() : values_; }
    operator const std::vector<float>&() const { return values(); }
    float operator[](std::size_t i) const { return values()[i]; }
    float front() const { return values().front(); }
    float back() const { return values().back(); }
    std::vector<float>::const_iterator begin() const { return values().begin(); }
    std::vector<float>::const_iterator end() const { return values().end(); }

private:
    // Takes the made samples as its own, to change them.
    void own() {
        if (!later_) return;
        values_ = later_->get();
        later_.reset();
    }

    std::vector<float> values_;
    std::shared_ptr<LaterSamples> later_;
    std::size_t count_ = 0;
};

struct AudioClip {
    std::string name;
    int sample_rate = 22050;
    ClipSamples samples;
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
    // The one-shots among them, and the latest one; the rest are play().
    unsigned one_shot_count() const { return one_shot_count_; }
    const ClipRef& last_one_shot() const { return last_one_shot_; }

private:
    bool playing_ = false;
    float time_ = 0.0f;
    ClipRef last_played_;
    unsigned play_count_ = 0;
    unsigned one_shot_count_ = 0;
    ClipRef last_one_shot_;
    // One-shots play over the main clip; headless we only keep the longest.
    float one_shot_left_ = 0.0f;
};

}  // namespace engine
