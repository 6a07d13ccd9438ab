/*
 * Links a component to its object's scene and hands its routines to that scene's scheduler.
 */
#include "platform/core/component.h"

#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace engine {

Transform& Component::transform() const { return object_->transform; }
Scene& Component::scene() const { return object_->scene(); }

bool Component::is_live() const {
    return enabled && alive() && object_->is_live();
}

int next_component_type_index() {
    // Counts from 0, which leaves the initial -1 of type_index_ to mean no number.
    static int next = 0;
    return next++;
}

void Component::start_routine(Routine routine) {
    if (!alive()) return;
    scene().routines().start(*this, std::move(routine));
}

void Component::stop_all_routines() { scene().routines().stop_all(*this); }

}  // namespace engine
