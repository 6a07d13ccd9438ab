#include "platform/media/input.h"

namespace engine {

InputState& input() {
    static InputState state;
    return state;
}

}  // namespace engine
