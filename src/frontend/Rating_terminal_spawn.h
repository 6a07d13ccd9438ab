#pragma once
// Places one rating terminal at a random spot of the city on the first
// frame, unless the saved game says the player has rated the game.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class Rating_terminal_spawn : public engine::Component {
public:
    engine::Template rate_terminal_template;
    std::vector<engine::Ref<engine::SceneObject>> spawn_terminal_points;

    void start() override;

    // The spot chosen, empty when none was.
    const engine::Ref<engine::SceneObject>& chosen_point() const { return spawn_point; }

private:
    engine::Ref<engine::SceneObject> spawn_point;
};
