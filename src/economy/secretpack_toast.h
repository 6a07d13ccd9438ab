#pragma once
// "Secret pack N of 20" for a few seconds in the city after a find, on a line
// of its own that no prompt window covers.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/widgets.h"

namespace engine {
class SceneObject;
}

class Secretpack_toast : public engine::Component {
public:
    // Set in the scene: the language's source, the line's panel and its text.
    engine::Ref<engine::SceneObject> garage_controller;
    engine::Ref<engine::SceneObject> secretpack_toast_panel;
    engine::Ref<engine::Text> text_secretpack_found;
    float show_seconds = 3.0f;

    void awake() override;
    void update() override;

    // Shows the count; the line goes after show_seconds.
    void show_count(int count, int target);
    bool showing() const { return left_ > 0.0f; }

private:
    float left_ = 0.0f;
};
