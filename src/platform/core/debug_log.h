#pragma once
// The debug log: lines kept for the script driver, echoed to stderr when asked.

#include <string>
#include <vector>

namespace engine {

class DebugLog {
public:
    void write(const std::string& line);
    // Lines written since the last take.
    std::vector<std::string> take_new();
    const std::vector<std::string>& all() const { return lines_; }
    void set_echo(bool echo) { echo_ = echo; }
    void clear() {
        lines_.clear();
        taken_ = 0;
    }

private:
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
    bool echo_ = false;
};

}  // namespace engine
