/*
 * Returns a reference into the engine context, not a copy.
 */
#include "platform/media/input.h"

#include "platform/core/engine.h"

namespace engine {

InputState& input() { return engine_context().input; }

}  // namespace engine
