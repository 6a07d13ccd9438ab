#pragma once
// The despawner on a pedestrian or traffic car: every check_seconds, when its object
// is farther than clearDistance from the traffic manager's player and myBody
// is seen by no camera, it removes myRoot and lowers the manager's counter of
// live pedestrians (human) and of live traffic cars (vehicle). Seen means
// the renderer's bounds inside a live camera's view within that camera's
// draw distance for the renderer's layer, in a window and headless alike.
// Without a root, a body or a manager it leaves the object alone.

#include "platform/core/component.h"
#include "platform/media/rendering.h"

class DestroyDistantObject : public engine::Component {
public:
    // Set in the scene: seconds between looks, and metres.
    float check_seconds = 0.0f;
    float clearDistance = 0.0f;
    engine::Ref<engine::SceneObject> myRoot;
    engine::Ref<engine::MeshRenderer> myBody;
    bool human = false;
    bool vehicle = false;

    void start() override;
    // The check the routine makes, once; true when it removed the root.
    bool check_once();

private:
    engine::Routine check_dist();
};

// Whether a renderer's bounds are seen by any live camera of its scene.
bool renderer_seen(const engine::MeshRenderer& renderer);
