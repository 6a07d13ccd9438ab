#pragma once
// A part drop lying in the city: walking or driving through it unlocks a
// wheel set or spoiler for good.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class Drop_object : public engine::Component {
public:
    // Found on the first frame.
    engine::Ref<engine::SceneObject> GarageControllerScene;
    // Set in the scene: the part this drop unlocks (1..6).
    int idetificator = 0;
    engine::Template ring_sound_destroy;

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    bool taken_ = false;
};
