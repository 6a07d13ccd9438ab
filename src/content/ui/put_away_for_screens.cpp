#include "content/ui/put_away_for_screens.h"

#include <algorithm>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace content {

void Put_away_for_screens::late_update() {
    for (const Rule& r : rules) {
        if (!r.holder) continue;
        const bool covered = std::any_of(r.screens.begin(), r.screens.end(), [](const auto& s) {
            return s && s->active_in_hierarchy();
        });
        if (r.holder->active_self() == covered) r.holder->set_active(!covered);
    }
}

namespace {

struct NoticeRule {
    const char* notice;
    std::vector<const char*> screens;
};

// The prompt fits beside the garage's first screen and is read there; the
// upgrade rows, the tuning cards and the settings fill the top where it
// stands. The found part's panel stands where the garage keeps the car's
// bars, on every garage screen, and over the town on the map.
const NoticeRule notice_rules[] = {
    {"prompt_window", {"ui_upgradepanel", "ui_tuningpanel", "ui_settingpanel"}},
    {"ui_panel_find_drop", {"ui_garage", "full_map_panel"}},
};

}  // namespace

void build_put_away_for_screens(engine::Scene& scene) {
    auto& put_away = scene.create("put_away_for_screens").add<Put_away_for_screens>();
    for (const NoticeRule& r : notice_rules) {
        engine::SceneObject* notice = scene.find(r.notice);
        if (!notice) continue;
        // A holder of its own between the notice and its parent, so that the
        // notice's owner still shows and hides the notice itself.
        engine::Transform* parent = notice->transform.parent();
        engine::SceneObject& holder =
            scene.create(std::string(r.notice) + "_put_away", parent ? &parent->object() : nullptr);
        notice->transform.set_parent(&holder.transform, false);
        Put_away_for_screens::Rule rule{holder, {}};
        for (const char* name : r.screens)
            if (engine::SceneObject* screen = scene.find(name)) rule.screens.push_back(*screen);
        put_away.rules.push_back(std::move(rule));
    }
}

}  // namespace content
