/*
 * Plays a scene's audio sources through OpenAL. Once open has succeeded, each call of update gives
 * every listed source a voice, compares the source's play count and clip with what the voice last
 * did, and starts, stops or moves the sound to match. Clips other than the source's own go to
 * separate, short-lived OpenAL sources. Both kinds draw on buffers kept per clip until the mixer
 * is destroyed. Unless open succeeded, device_ stays null and update does nothing.
 */
#include "platform/window/audio/audio_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {
constexpr std::size_t max_one_shots = 24;
}

// OpenAL's space is right-handed, and mirroring one axis changes the handedness. Positions and
// directions must both go through here, or left and right would be swapped.
Vec3 to_listener_space(const Vec3& v) { return {-v.x, v.y, v.z}; }

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() {
    if (!device_) return;
    make_samples_ahead(false);
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses;
    // the context goes before its device.
    stop_all();
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

namespace {
// A sound card or a sound server to play through. Without either, OpenAL's
// backends would each print their failure on the terminal before giving up.
bool audio_output_present() {
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;
    // With an error code, exists reports false for a path it cannot read instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec) || std::filesystem::exists("/dev/dsp", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec) ||
                       std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec));
}
}  // namespace

bool AudioMixer::open() {
    if (!audio_output_present()) {
        log("window: no audio device, running silent");
        return false;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log("window: no audio device, running silent");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        log("window: no audio device, running silent");
        return false;
    }
    // Set only once all has succeeded, since the other methods take a non-null device_ to mean
    // that a context is there.
    device_ = device;
    context_ = context;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Clips are heard from now on: those that start are made ahead.
    make_samples_ahead(true);
    return true;
}

unsigned AudioMixer::buffer_for(const ClipRef& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.second;
    const std::vector<float>& samples = clip->samples.values();
    std::vector<ALshort> pcm(samples.size());
    // Clamped first, since a sample of 1.5 would not fit into 16 bits; 1.0 becomes 32767 and 0.5
    // becomes 16384.
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<ALshort>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Mono matters: OpenAL places only single-channel buffers in space.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                 clip->sample_rate);
    // The clip is kept alive with its buffer: a later clip at the same
    // address would otherwise find the old sound.
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void AudioMixer::place(unsigned al, const AudioSource& s) {
    alSourcef(al, AL_GAIN, std::max(s.volume, 0.0f));
    alSourcef(al, AL_PITCH, std::clamp(s.pitch, 0.05f, 4.0f));
    // Any blend above 0 is placed fully in space.
    if (s.spatial_blend > 0.0f) {
        const Vec3 p = to_listener_space(s.transform().position());
        alSourcei(al, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(al, AL_POSITION, p.x, p.y, p.z);
        // The gain falls as minimum distance over distance: with a minimum of 2, a source 8 away
        // plays at a quarter. Beyond the maximum it falls no further.
        alSourcef(al, AL_REFERENCE_DISTANCE, std::max(s.min_distance, 0.01f));
        alSourcef(al, AL_MAX_DISTANCE, std::max(s.max_distance, s.min_distance));
        alSourcef(al, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        alSourcei(al, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(al, AL_POSITION, 0, 0, 0);
        alSourcef(al, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void AudioMixer::start_one_shot(const AudioSource& s, const ClipRef& clip) {
    // Ended sounds give up their places first. Only if 24 are still playing is the oldest cut off,
    // which is the front one, as new ones join at the back.
    reap_one_shots();
    if (one_shots_.size() >= max_one_shots) {
        alDeleteSources(1, &one_shots_.front().al_source);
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
        if (state != AL_PLAYING || !it->source) {
            alDeleteSources(1, &it->al_source);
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

    for (auto& [key, voice] : voices_) voice.seen = false;
    for (AudioSource* s : sources) {
        auto [it, fresh] = voices_.try_emplace(s);
        Voice& v = it->second;
        // Voices are keyed by address. An empty reference here means that the source known before
        // is gone and a new one has taken its address, so the voice starts afresh.
        if (fresh || !v.source) {
            if (v.al_source) alDeleteSources(1, &v.al_source);
            v = Voice{};
            v.source.reset(s);
            alGenSources(1, &v.al_source);
            // Counts already there when first seen were started before this
            // mixer listened; only what plays now is sounded.
            v.seen_count = s->play_count() - (s->is_playing() ? 1u : 0u);
        }
        v.seen = true;
        const bool restarted = s->play_count() != v.seen_count;
        const ClipRef& last = s->last_played();
        // A clip played besides the source's own gets an OpenAL source to itself, so it does not
        // cut off the voice. Several plays since the last update start one sound, as only the last
        // clip is known.
        if (restarted && last && last != s->clip) start_one_shot(*s, last);
        v.seen_count = s->play_count();

        if (s->is_playing() && s->clip) {
            const bool start = !v.playing || v.clip != s->clip.get() || (restarted && last == s->clip);
            // A clip whose samples are still being made starts a frame
            // later, joining at its place, rather than stall the frame.
            const bool made = s->clip->samples.ready();
            if (!made) s->clip->samples.prepare();
            // The old clip must not go on sounding while the new one is made. With playing
            // cleared, start stays true until the samples are ready.
            if (start && !made && v.playing) {
                alSourceStop(v.al_source);
                v.playing = false;
                v.clip = nullptr;
            } else if (start && made) {
                // OpenAL rejects a new buffer on a source that is playing.
                alSourceStop(v.al_source);
                alSourcei(v.al_source, AL_BUFFER, static_cast<ALint>(buffer_for(s->clip)));
                v.clip = s->clip.get();
                v.playing = true;
                // A clip already under way (a loop found running) joins at
                // its place.
                if (!restarted) alSourcef(v.al_source, AL_SEC_OFFSET, s->playback_time());
                alSourcePlay(v.al_source);
            }
            alSourcei(v.al_source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
            place(v.al_source, *s);
        } else if (v.playing) {
            alSourceStop(v.al_source);
            v.playing = false;
            v.clip = nullptr;
        }
    }
    // Sources that are gone, hidden or disabled fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.seen) {
            alSourceStop(it->second.al_source);
            it->second.playing = false;
            it->second.clip = nullptr;
            // A source that still exists keeps its voice and count, so on its return a running
            // clip joins at its place instead of beginning again.
            if (!it->second.source) {
                alDeleteSources(1, &it->second.al_source);
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // One-shots follow their source's position and volume. Those stopped here are deleted by the
    // reap that follows.
    for (const OneShot& o : one_shots_) {
        AudioSource* s = o.source.get();
        if (s && s->is_live()) place(o.al_source, *s);
        else alSourceStop(o.al_source);
    }
    reap_one_shots();
}

namespace {
bool al_playing(unsigned al) {
    ALint state = AL_STOPPED;
    alGetSourcei(al, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
}  // namespace

// Asks OpenAL rather than the source, and leaves one-shots out.
bool AudioMixer::sounding(const AudioSource& source) const {
    auto it = voices_.find(&source);
    return device_ && it != voices_.end() && al_playing(it->second.al_source);
}

std::size_t AudioMixer::one_shots_sounding() const {
    if (!device_) return 0;
    return static_cast<std::size_t>(
        std::count_if(one_shots_.begin(), one_shots_.end(), [](const OneShot& o) { return al_playing(o.al_source); }));
}

// Keeps the buffers. The next update meets the sources as new and so sounds again those still
// playing.
void AudioMixer::stop_all() {
    for (auto& [key, voice] : voices_) {
        alSourceStop(voice.al_source);
        alDeleteSources(1, &voice.al_source);
    }
    voices_.clear();
    for (const OneShot& o : one_shots_) {
        alSourceStop(o.al_source);
        alDeleteSources(1, &o.al_source);
    }
    one_shots_.clear();
}

}  // namespace engine
