#pragma once
// City notices that outlive the moment they were raised for (a prompt, a
// found part's panel) step aside for the screens they would cover: while one
// of a rule's screens is shown, the rule's holder is hidden, and it shows
// again when they close. What the holder carries keeps its own time
// meanwhile, so a notice whose time ran out is simply gone.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace content {

class Put_away_for_screens : public engine::Component {
public:
    struct Rule {
        engine::Ref<engine::SceneObject> holder;  // this component's own, shown or hidden
        std::vector<engine::Ref<engine::SceneObject>> screens;
    };
    std::vector<Rule> rules;

    void start() override { late_update(); }
    void late_update() override;
};

// The city's notices and the garage screens they step aside for.
void build_put_away_for_screens(engine::Scene& scene);

}  // namespace content
