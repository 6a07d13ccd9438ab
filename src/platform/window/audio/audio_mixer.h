#pragma once
// Plays the scene's audio sources through OpenAL Soft: the main clip of every
// source that plays (restarted when the source restarts it), its one-shots on
// top, positioned in the world where the source is spatial, heard from the
// active camera at the system's listener volume. A sound stopped mid-clip is
// faded out, not cut. Without an audio device it stays silent and says so
// once in the log; a loopback device renders the mix into memory instead.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"

struct ALCdevice_struct;

namespace engine {

class Transform;

// OpenAL hears in a right-handed space; the game's picture is mirrored in x
// (camera_view.h), so positions and directions are mirrored alike to keep
// what is on the right of the screen on the right ear.
Vec3 to_listener_space(const Vec3& v);

class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The system's default output, as OpenAL's configuration names it.
    bool open();
    // No speakers: render() makes the mix, stereo floats at `rate` Hz.
    bool open_loopback(int rate);
    bool available() const { return device_ != nullptr; }
    // The loopback's next `frames` of output, left and right interleaved.
    std::vector<float> render(std::size_t frames);

    // Follows the live sources of this frame; `listener` is the active
    // camera's transform (null: the origin).
    void update(const std::vector<AudioSource*>& sources, const Transform* listener, float listener_volume);
    // Stops every voice (scene change, closing).
    void stop_all();

    // What is heard now: the source's main clip, and one-shots of any source.
    bool sounding(const AudioSource& source) const;
    std::size_t one_shots_sounding() const;

private:
    struct Voice {
        Ref<AudioSource> source;
        unsigned al_source = 0;
        unsigned seen_plays = 0;
        unsigned seen_one_shots = 0;
        const AudioClip* clip = nullptr;
        bool playing = false;
        bool seen = false;
    };
    struct OneShot {
        Ref<AudioSource> source;
        unsigned al_source = 0;
    };
    // A voice let go: its gain is set to zero, which OpenAL ramps over its
    // next mix, and it is stopped and freed once that has been heard.
    struct Fading {
        unsigned al_source = 0;
        double stop_at = 0.0;
    };
    bool start(ALCdevice_struct* device, const int* attributes);
    double now() const;
    unsigned buffer_for(const ClipRef& clip);
    void place(unsigned al_source, const AudioSource& s);
    void start_one_shot(const AudioSource& s, const ClipRef& clip);
    void reap_one_shots();
    void fade_out(unsigned al_source);
    void let_go(Voice& v);
    void reap_fading(bool all);

    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    int loopback_rate_ = 0;
    double rendered_seconds_ = 0.0;
    int resampler_ = -1;
    std::vector<Fading> fading_;
    std::unordered_map<const AudioClip*, std::pair<ClipRef, unsigned>> buffers_;
    std::unordered_map<const AudioSource*, Voice> voices_;
    std::vector<OneShot> one_shots_;
};

}  // namespace engine
