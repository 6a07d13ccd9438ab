#pragma once
// The mini-map: a camera high above its target looking straight down on the
// mini-map layer, turned with the main camera so that up on the map is the
// way the player looks.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

class MiniMapCamera : public Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> follow_yaw_of;  // usually "Main Camera"
    float height = 120.0f;
    // A marker drawn at the target on the map layer, if any.
    Ref<SceneObject> target_marker;
    float marker_height = 88.0f;

    void late_update() override;
};

}  // namespace engine
