#pragma once
// Commands read from a file descriptor (standard input) while something else
// must go on: as long as no byte has come, `while_waiting` runs (the window
// draws a frame of play) between looks; when it returns false, reading ends
// as at the end of the input.

#include <array>
#include <functional>
#include <streambuf>

namespace engine {

class WaitingInput : public std::streambuf {
public:
    WaitingInput(int fd, std::function<bool()> while_waiting) : fd_(fd), while_waiting_(std::move(while_waiting)) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    std::function<bool()> while_waiting_;
    std::array<char, 4096> buffer_{};
};

}  // namespace engine
