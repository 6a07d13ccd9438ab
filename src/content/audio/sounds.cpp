#include "content/audio/sounds.h"

#include <cmath>
#include <map>
#include <memory>

namespace content {

namespace {
engine::ClipRef tone(const std::string& name, float hz, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    const int n = static_cast<int>(seconds * static_cast<float>(clip->sample_rate));
    clip->samples.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        clip->samples[static_cast<std::size_t>(i)] =
            0.3f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(clip->sample_rate));
    return clip;
}
}  // namespace

engine::ClipRef sound(const std::string& name) {
    static std::map<std::string, engine::ClipRef> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    return cache[name] = tone(name, 440.0f, 0.5f);
}

}  // namespace content
