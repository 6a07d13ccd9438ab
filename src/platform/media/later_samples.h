#pragma once
// Samples made once from a recipe, by whichever comes first: the background
// maker (asked when the clip starts playing), or a reader that needs them now.
// The maker is one thread at the lowest priority, so that loading a scene and
// running its frames never wait behind sound synthesis.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class LaterSamples : public std::enable_shared_from_this<LaterSamples> {
public:
    using Recipe = std::function<std::vector<float>()>;
    explicit LaterSamples(Recipe recipe) : recipe_(std::move(recipe)) {}

    // Queues them on the background maker, unless already asked or made;
    // returns at once.
    void ask_ahead();
    // Made: reading them now neither waits nor makes them.
    bool ready() const;
    // Makes them here if nobody has started, else waits for whoever has.
    const std::vector<float>& get();
    // Run by the background maker: makes them unless made (and waits if a
    // reader is making them).
    void make_if_waiting();

private:
    void make();

    Recipe recipe_;
    std::once_flag once_;
    std::atomic<bool> made_{false};
    std::atomic<bool> asked_{false};
    std::vector<float> values_;
};

// Clips started playing are made ahead only where something hears them: the
// window's mixer turns this on once it plays through a device. Off (headless,
// where nothing is heard), samples are made only when read.
void make_samples_ahead(bool on);
bool making_samples_ahead();

}  // namespace engine
