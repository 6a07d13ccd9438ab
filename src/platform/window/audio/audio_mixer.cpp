/*
 * Plays the scene's audio sources through OpenAL. Each update matches one voice per source against
 * that source's play counters, starts clips whose samples are made, and gives every one-shot an
 * OpenAL source of its own. Voices let go while they sound move to a fading list at zero gain and
 * are deleted by a later pass. The output is either a real device or a loopback whose clock
 * advances as audio is rendered; without a device, updates do nothing.
 */
#include "platform/window/audio/audio_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {
constexpr std::size_t max_one_shots = 24;
}

// Positions and directions must both pass through here. OpenAL takes right as forward cross up,
// which is -x for a listener facing +z with +y up; the mirrored x makes a source at +x sound on
// the right.
Vec3 to_listener_space(const Vec3& v) { return {-v.x, v.y, v.z}; }

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() {
    if (!device_) return;
    make_samples_ahead(false);
    // The order matters: stop_all moves sounding voices to the fading list, reap_fading(true)
    // deletes them without waiting, and then the buffers can go, as OpenAL refuses to delete one
    // still attached to a source. All of it needs the context, which goes last with the device.
    stop_all();
    reap_fading(true);
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

namespace {
// How long a let-go voice keeps playing at zero gain: longer than OpenAL's
// mix period, over which it ramps the gain down (seconds).
constexpr double fade_hold_seconds = 0.06;

std::string device_name(ALCdevice* device) {
    const ALCenum which =
        alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT") ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER;
    const ALCchar* name = alcGetString(device, which);
    return name ? name : "unnamed";
}

// The sharpest resampler OpenAL offers (a band-limited sinc): a pitched clip
// reaches the output without mirror images of its band.
int best_resampler() {
    // -1 leaves OpenAL's default resampler in place; place() then does not set one.
    if (!alIsExtensionPresent("AL_SOFT_source_resampler")) return -1;
    auto name_of = reinterpret_cast<const ALchar*(AL_APIENTRY*)(ALenum, ALsizei)>(alGetProcAddress("alGetStringiSOFT"));
    if (!name_of) return -1;
    const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    int best = -1;
    for (ALint i = 0; i < count; ++i) {
        const std::string name = name_of(AL_RESAMPLER_NAME_SOFT, i);
        // The search goes on after a match, so the last sinc in OpenAL's list wins.
        if (name.find("Sinc") != std::string::npos || name.find("sinc") != std::string::npos) best = i;
    }
    return best;
}
}  // namespace

// Takes the device over: on failure it is closed here, and callers must not close it again.
// device_ is set on success alone, which makes it the mark of a working mixer.
bool AudioMixer::start(ALCdevice* device, const int* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    context_ = context;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    resampler_ = best_resampler();
    return true;
}

namespace {
// While OpenAL tries its backends in turn, a backend's own sound library
// (ALSA without a card) prints its failures on the terminal; they are held
// back for that moment, and only counted.
class QuietTerminal {
public:
    QuietTerminal() : held_(std::tmpfile()), saved_(held_ ? dup(STDERR_FILENO) : -1) {
        if (saved_ < 0) return;
        std::fflush(stderr);
        // Redirects the descriptor rather than the stream, so that output from libraries that
        // write to it directly is caught as well. If the temporary file or the copy fails, the
        // terminal stays as it was.
        dup2(fileno(held_), STDERR_FILENO);
    }
    ~QuietTerminal() {
        if (saved_ >= 0) {
            // Flushed before the terminal comes back, or text still buffered would land there.
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
        if (held_) std::fclose(held_);
    }
    // A copy would restore and close the same descriptor twice.
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

    std::size_t lines_held() const {
        if (!held_) return 0;
        std::fflush(stderr);
        // The file shares its position with the redirected descriptor; reading to the end leaves
        // it where further output is appended.
        std::rewind(held_);
        std::size_t lines = 0;
        for (int c = std::fgetc(held_); c != EOF; c = std::fgetc(held_)) lines += c == '\n';
        return lines;
    }

private:
    // Declared before saved_, whose initialiser reads it.
    std::FILE* held_;
    int saved_;
};
}  // namespace

bool AudioMixer::open() {
    // OpenAL's own configuration decides the output (a sound card, a sound
    // server, its wave writer); we take what it opens.
    ALCdevice* device = nullptr;
    std::size_t noise = 0;
    {
        QuietTerminal quiet;
        device = alcOpenDevice(nullptr);
        // Counted while the object lives, since the temporary file goes with it.
        noise = quiet.lines_held();
    }
    if (noise > 0) log("window: " + std::to_string(noise) + " lines from the sound libraries kept off the terminal");
    if (!device || !start(device, nullptr)) {
        log("window: no audio device, running silent");
        return false;
    }
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    log("window: sound through " + device_name(device) + " at " + std::to_string(rate) + " Hz");
    // Clips are heard from now on: those that start are made ahead.
    make_samples_ahead(true);
    return true;
}

bool AudioMixer::open_loopback(int rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto open_device = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open_device) return false;
    ALCdevice* device = open_device(nullptr);
    if (!device) return false;
    // Pairs of name and value, ended by the 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, rate, 0};
    if (!start(device, attributes)) return false;
    loopback_ = true;
    loopback_rate_ = rate;
    return true;
}

// A frame is one left and one right sample: 480 frames return 960 floats. Without a loopback
// device they are all silence.
std::vector<float> AudioMixer::render(std::size_t frames) {
    std::vector<float> out(frames * 2, 0.0f);
    if (!device_ || !loopback_) return out;
    const auto render_samples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(static_cast<ALCdevice*>(device_), "alcRenderSamplesSOFT"));
    if (render_samples) render_samples(static_cast<ALCdevice*>(device_), out.data(), static_cast<ALCsizei>(frames));
    // This is the mixer's clock in loopback: 480 frames at 48000 Hz move it by 0.01 s.
    rendered_seconds_ += static_cast<double>(frames) / loopback_rate_;
    return out;
}

double AudioMixer::now() const {
    // Fades are held by rendered time here, so they last equally long in the audio however fast it
    // is rendered: 0.06 s is 2880 frames at 48000 Hz.
    if (loopback_) return rendered_seconds_;
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

// Takes over the OpenAL source. The caller must drop or replace its name, as a later place() on it
// would raise the gain again and a deletion would happen twice.
void AudioMixer::fade_out(unsigned al) {
    alSourcef(al, AL_GAIN, 0.0f);
    fading_.push_back({al, now() + fade_hold_seconds});
}

void AudioMixer::reap_fading(bool all) {
    const double t = now();
    for (auto it = fading_.begin(); it != fading_.end();) {
        if (all || t >= it->stop_at) {
            alSourceStop(it->al_source);
            alDeleteSources(1, &it->al_source);
            it = fading_.erase(it);
        } else {
            ++it;
        }
    }
}

// Converts a clip once and returns the same buffer from then on; changes to its samples after that
// are not heard.
unsigned AudioMixer::buffer_for(const ClipRef& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.second;
    const std::vector<float>& samples = clip->samples.values();
    std::vector<ALshort> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamped first, since a sample of 1.2 would not fit into 16 bits: it becomes 32767, and
        // 0.5 becomes 16384.
        return static_cast<ALshort>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL places mono buffers in space, but not stereo ones.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                 clip->sample_rate);
    // The clip is kept alive with its buffer: a later clip at the same
    // address would otherwise find the old sound.
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void AudioMixer::place(unsigned al, const AudioSource& s) {
    if (resampler_ >= 0) alSourcei(al, AL_SOURCE_RESAMPLER_SOFT, resampler_);
    alSourcef(al, AL_GAIN, std::max(s.volume, 0.0f));
    alSourcef(al, AL_PITCH, std::clamp(s.pitch, 0.05f, 4.0f));
    // The blend acts as a switch: 0.3 is placed in space just as fully as 1.
    if (s.spatial_blend > 0.0f) {
        const Vec3 p = to_listener_space(s.transform().position());
        alSourcei(al, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(al, AL_POSITION, p.x, p.y, p.z);
        // With a rolloff of 1 the gain is the reference distance over the distance: for a minimum
        // of 2 m it is 1 up to there and 0.25 at 8 m. Past the maximum distance it falls no
        // further.
        alSourcef(al, AL_REFERENCE_DISTANCE, std::max(s.min_distance, 0.01f));
        alSourcef(al, AL_MAX_DISTANCE, std::max(s.max_distance, s.min_distance));
        alSourcef(al, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // Sits at the listener with no rolloff, so it sounds the same wherever the source is.
        alSourcei(al, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(al, AL_POSITION, 0, 0, 0);
        alSourcef(al, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void AudioMixer::start_one_shot(const AudioSource& s, const ClipRef& clip) {
    // Finished ones go first, so that they do not count towards the cap. New ones are added at the
    // end, which makes the front the oldest and the one to give way.
    reap_one_shots();
    if (one_shots_.size() >= max_one_shots) {
        fade_out(one_shots_.front().al_source);
        one_shots_.erase(one_shots_.begin());
    }
    ALuint al = 0;
    alGenSources(1, &al);
    alSourcei(al, AL_BUFFER, static_cast<ALint>(buffer_for(clip)));
    place(al, s);
    alSourcePlay(al);
    one_shots_.push_back({Ref<AudioSource>(const_cast<AudioSource*>(&s)), al});
}

void AudioMixer::reap_one_shots() {
    for (auto it = one_shots_.begin(); it != one_shots_.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(it->al_source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING || !it->source || !it->source->is_live()) {
            // Still playing here means that its owner is gone or not live, so it fades; a finished
            // one has nothing to ramp down and is deleted at once.
            if (state == AL_PLAYING) fade_out(it->al_source);
            else alDeleteSources(1, &it->al_source);
            it = one_shots_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioMixer::update(const std::vector<AudioSource*>& sources, const Transform* listener, float listener_volume) {
    if (!device_) return;
    alListenerf(AL_GAIN, std::clamp(listener_volume, 0.0f, 1.0f));
    if (listener) {
        const Vec3 p = to_listener_space(listener->position());
        const Vec3 f = to_listener_space(listener->forward());
        const Vec3 u = to_listener_space(listener->up());
        const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
        alListener3f(AL_POSITION, p.x, p.y, p.z);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    reap_fading(false);
    for (auto& [key, voice] : voices_) voice.seen = false;
    for (AudioSource* s : sources) {
        auto [it, fresh] = voices_.try_emplace(s);
        Voice& v = it->second;
        // Voices are keyed by address. An empty reference under a known key means that the old
        // source died and a new one took its address, so the state starts over.
        if (fresh || !v.source) {
            if (v.al_source) alDeleteSources(1, &v.al_source);
            v = Voice{};
            v.source.reset(s);
            alGenSources(1, &v.al_source);
            // Starts already there when first seen were made before this
            // mixer listened; only what plays now is sounded.
            v.seen_plays = s->play_count() - s->one_shot_count() - (s->is_playing() ? 1u : 0u);
            v.seen_one_shots = s->one_shot_count();
        }
        v.seen = true;
        // Several one-shots between two updates sound as one, the last.
        if (s->one_shot_count() != v.seen_one_shots && s->last_one_shot()) start_one_shot(*s, s->last_one_shot());
        v.seen_one_shots = s->one_shot_count();
        const unsigned plays = s->play_count() - s->one_shot_count();
        const bool restarted = plays != v.seen_plays;
        v.seen_plays = plays;

        if (s->is_playing() && s->clip) {
            const bool start = !v.playing || v.clip != s->clip.get() || restarted;
            // A clip whose samples are still being made starts a frame
            // later, joining at its place, rather than stall the frame.
            const bool made = s->clip->samples.ready();
            if (!made) s->clip->samples.prepare();
            // The new clip is not ready, but the old one must not play on. With playing now false,
            // a later update still sees a start, no longer as a restart, and so joins at the
            // playback time.
            if (start && !made && v.playing) {
                let_go(v);
            } else if (start && made) {
                // Letting go leaves a source that is not playing, which OpenAL requires before its
                // buffer can change.
                if (v.playing) let_go(v);
                alSourcei(v.al_source, AL_BUFFER, static_cast<ALint>(buffer_for(s->clip)));
                v.clip = s->clip.get();
                v.playing = true;
                // A clip already under way (a loop found running) joins at
                // its place.
                if (!restarted) alSourcef(v.al_source, AL_SEC_OFFSET, s->playback_time());
                // Placed before it plays, so that the first mix already has the right gain, pitch
                // and position.
                place(v.al_source, *s);
                alSourcePlay(v.al_source);
            }
            alSourcei(v.al_source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
            place(v.al_source, *s);
            // A loop may start anywhere in its wave: it comes in from silence,
            // which OpenAL ramps up to the gain set at the next update.
            if (start && made && s->loop) alSourcef(v.al_source, AL_GAIN, 0.0f);
        } else if (v.playing) {
            let_go(v);
        }
    }
    // Sources that are gone, hidden or disabled fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.seen) {
            if (it->second.playing) let_go(it->second);
            // A source that still exists keeps its voice and counters: when it returns, old plays
            // are not taken for new ones and its clip joins at its place.
            if (!it->second.source) {
                alDeleteSources(1, &it->second.al_source);
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
    for (const OneShot& o : one_shots_) {
        AudioSource* s = o.source.get();
        if (s && s->is_live()) place(o.al_source, *s);
    }
    reap_one_shots();
}

// Always leaves the voice with an OpenAL source that is stopped or new, ready for another buffer.
void AudioMixer::let_go(Voice& v) {
    v.playing = false;
    v.clip = nullptr;
    ALint state = AL_STOPPED;
    alGetSourcei(v.al_source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
        alSourceStop(v.al_source);
        return;
    }
    // The sounding voice fades on its own; the source gets a fresh one.
    fade_out(v.al_source);
    // The new source has OpenAL's defaults, so place() must run before it plays.
    alGenSources(1, &v.al_source);
}

namespace {
bool al_playing(unsigned al) {
    ALint state = AL_STOPPED;
    alGetSourcei(al, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
}  // namespace

bool AudioMixer::sounding(const AudioSource& source) const {
    auto it = voices_.find(&source);
    // A fading voice does not count, as its OpenAL source has already left the map.
    return device_ && it != voices_.end() && al_playing(it->second.al_source);
}

std::size_t AudioMixer::one_shots_sounding() const {
    if (!device_) return 0;
    return static_cast<std::size_t>(
        std::count_if(one_shots_.begin(), one_shots_.end(), [](const OneShot& o) { return al_playing(o.al_source); }));
}

void AudioMixer::stop_all() {
    for (auto& [key, voice] : voices_) {
        if (voice.playing) let_go(voice);
        // After let_go this is the idle source; the sounding one waits in the fading list for
        // reap_fading.
        alDeleteSources(1, &voice.al_source);
    }
    // The counters go too, so the next update treats each source as first seen and starts again
    // those that are playing.
    voices_.clear();
    for (const OneShot& o : one_shots_) fade_out(o.al_source);
    one_shots_.clear();
}

}  // namespace engine
