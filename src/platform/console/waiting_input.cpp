/*
 * Feeds a stream from a file descriptor, polling without a timeout and running the callback
 * between polls while no input is ready.
 */
#include "platform/console/waiting_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

WaitingInput::int_type WaitingInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (true) {
        pollfd look{fd_, POLLIN, 0};
        const int ready = poll(&look, 1, 0);
        if (ready < 0 && errno != EINTR) return traits_type::eof();
        if (ready > 0) {
            const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
            // An interrupted read is tried again; end of file or another error ends the input.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return traits_type::eof();
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            return traits_type::to_int_type(*gptr());
        }
        if (!while_waiting_()) return traits_type::eof();
    }
}

}  // namespace engine
