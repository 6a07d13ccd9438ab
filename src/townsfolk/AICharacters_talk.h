#pragma once
// A talking pair: at its first frame clones two pedestrians, each from a
// template drawn from humansTemplates, at AI_1_point and AI_2_point, sets
// them talking for one conversation length (shortest_talk..longest_talk
// whole seconds, the same for both, so they walk off together) and removes its own object. With no templates it
// only removes itself; a missing point ends only that pedestrian.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene.h"

class AICharacters_talk : public engine::Component {
public:
    // Seconds, both included; set in the scene.
    int shortest_talk = 0;
    int longest_talk = 0;

    std::vector<engine::Template> humansTemplates;
    engine::Ref<engine::SceneObject> AI_1_point;
    engine::Ref<engine::SceneObject> AI_2_point;
    engine::Ref<engine::SceneObject> AI_human_1;
    engine::Ref<engine::SceneObject> AI_human_2;
    float talk_timer_random = 0.0f;

    void start() override;

private:
    engine::SceneObject* clone_at(const engine::Ref<engine::SceneObject>& point);
};
