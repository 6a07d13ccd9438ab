#pragma once
// Receives the named events of the clips that an AnimationController on the
// same object plays. A component that wants them inherits this as well.

#include "platform/animation/animation_clip.h"

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void on_animation_event(const AnimationEvent& event) = 0;
};

}  // namespace engine
