#pragma once
// A pickup place: holds at most one pickup and refills it about two minutes
// after it was emptied.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class MoneySpawnPoint : public engine::Component {
public:
    // Set in the scene.
    engine::Template money_pref;
    // Seconds from a pending refill's start value to the refill.
    float refill_after = 0.0f;  // set in the scene

    engine::Ref<engine::SceneObject> this_money;
    float new_spawn_timer = 0.0f;
    bool new_spawn = false;

    void awake() override;
    void update() override;

private:
    void spawn();
    engine::Routine Check_for_new_spawn();
};
