#pragma once
// The kit's cameras on "Main Camera": the on-foot camera follows its target;
// the vehicle camera is enabled while the player drives.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

class OnFootCamera : public Component {
public:
    Ref<SceneObject> target;
    float distance = 6.0f;
    float height = 2.5f;
    float yaw = 0.0f;  // turned by the player
};

struct FixedView {
    Vec3 offset{0, 2, -6};  // in the car's space
    Vec3 look_at{0, 1, 0};
};

class VehicleCamera : public Component {
public:
    Ref<SceneObject> target;
    // 0 is the chase view; 1..fixed_views.size() select a fixed view.
    int view_index = 0;
    std::vector<FixedView> fixed_views;
};

}  // namespace engine
