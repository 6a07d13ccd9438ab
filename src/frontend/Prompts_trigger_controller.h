#pragma once
// An invisible volume in the city that raises one of the first two prompts
// when the player walks in, once per saved game: kind 1 the start of the
// game (queued), kind 2 the first time near the car (interrupting).

#include "platform/core/component.h"

class Prompts_trigger_controller : public engine::Component {
public:
    int prompt_nomber = 1;

    void start() override;
    void on_trigger_stay(engine::Collider& other) override;
};
