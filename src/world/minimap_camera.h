#pragma once
// The mini-map: a camera high above its target looking straight down on the
// mini-map layer, turned with the main camera so that up on the map is the
// way the player looks.

#include <optional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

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
    // Where the map shows, as a widget would stand: its camera's viewport
    // follows the window, so the map stays square on any shape of window.
    std::optional<UiRect> screen_place;

    void late_update() override;
    // Sets the camera's viewport from screen_place for the window's size.
    void fit_viewport();
};

}  // namespace engine
