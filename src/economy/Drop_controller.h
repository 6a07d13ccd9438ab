#pragma once
// Holds the five drops that the world controller may remove at city entry.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

class Drop_controller : public engine::Component {
public:
    engine::Ref<engine::SceneObject> drop_wheel03;
    engine::Ref<engine::SceneObject> drop_wheel04;
    engine::Ref<engine::SceneObject> drop_wheel05;
    engine::Ref<engine::SceneObject> drop_spoiler02;
    engine::Ref<engine::SceneObject> drop_spoiler03;
};
