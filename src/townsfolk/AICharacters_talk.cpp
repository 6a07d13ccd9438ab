/*
 * Runs once and leaves nothing behind to steer the pair: after start, each pedestrian's
 * AICharacterControl counts down its own copy of the talk time.
 */
#include "townsfolk/AICharacters_talk.h"

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "townsfolk/AICharacterControl.h"

using namespace engine;

SceneObject* AICharacters_talk::clone_at(const Ref<SceneObject>& point) {
    // The list must not be empty here, as the index is drawn before any check; start sees to that.
    const Template& t =
        humansTemplates[static_cast<std::size_t>(engine::random().range_int(0, static_cast<int>(humansTemplates.size()) - 1))];
    if (!common::check_set(*this, point, "AI_1_point/AI_2_point") || !common::check_set(*this, t, "humansTemplates"))
        return nullptr;
    return &scene().clone(t, point->transform.position(), point->transform.rotation());
}

void AICharacters_talk::start() {
    if (!humansTemplates.empty()) {
        AI_human_1 = clone_at(AI_1_point);
        AI_human_2 = clone_at(AI_2_point);
        talk_timer_random = static_cast<float>(engine::random().range_int(shortest_talk, longest_talk));
        for (const Ref<SceneObject>& human : {AI_human_1, AI_human_2}) {
            AICharacterControl* ai = human ? human->get<AICharacterControl>() : nullptr;
            if (!ai) continue;
            // Both fields are needed: talk_mode holds the pedestrian in place, and talk_timer is
            // what ends it.
            ai->talk_mode = true;
            ai->talk_timer = talk_timer_random;
        }
    }
    scene().destroy(object());
}
