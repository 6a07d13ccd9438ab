#include "platform/window/gl/adaptive_quality.h"

#include <algorithm>

namespace engine::gfx {

void AdaptiveQuality::add_frame(float work_seconds) {
    if (work_seconds <= 0.0f || work_seconds > stall) return;
    // Over about a third of a second, so that one slow frame does not count.
    average_ += (work_seconds - average_) * 0.1f;
    const bool slow = average_ > budget * slow_share, quick = average_ < budget * quick_share;
    // The time the frames took, not their count: the longer a slow frame, the
    // sooner the step.
    const float elapsed = std::max(work_seconds, budget);
    slow_ = slow ? slow_ + elapsed : 0.0f;
    quick_ = quick ? quick_ + elapsed : 0.0f;
    since_up_ += elapsed;
    if (slow_ >= slow_for && steps_ < max_steps) {
        ++steps_;
        if (since_up_ < undone_within) quick_needed_ = std::min(quick_needed_ * 2.0f, longest_wait);
        slow_ = quick_ = 0;
        average_ = budget;
    } else if (quick_ >= quick_needed_ && steps_ > 0) {
        --steps_;
        since_up_ = 0;
        slow_ = quick_ = 0;
        average_ = budget;
    }
}

void AdaptiveQuality::reset() { *this = AdaptiveQuality{}; }

}  // namespace engine::gfx
