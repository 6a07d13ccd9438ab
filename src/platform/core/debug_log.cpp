/*
 * Stores log lines and hands out the unread ones through a running index.
 */
#include "platform/core/debug_log.h"

#include <cstdio>

namespace engine {

void DebugLog::write(const std::string& line) {
    // Keep memory bounded in a long session.
    if (lines_.size() > 100000) {
        lines_.erase(lines_.begin(), lines_.begin() + 50000);
        // The index shifts with the lines: 70000 becomes 20000, while 30000 becomes 0.
        taken_ = taken_ > 50000 ? taken_ - 50000 : 0;
    }
    lines_.push_back(line);
    if (echo_) std::fprintf(stderr, "log: %s\n", line.c_str());
}

std::vector<std::string> DebugLog::take_new() {
    std::vector<std::string> out(lines_.begin() + static_cast<long>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

}  // namespace engine
