#pragma once
// Shows a target object only while "Main Camera" is near this object: the
// owner plates of the houses read like a sign you walk up to.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace content {

class Shown_near_camera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float distance = 18.0f;

    void start() override;
    void update() override;

private:
    engine::Ref<engine::SceneObject> camera_;
};

}  // namespace content
