#pragma once
// A label of the scenery in both languages, following the garage controller's
// language number (1 Russian, anything else English).

#include <string>

#include "common/language.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"


namespace content {

class Localized_text : public engine::Component {
public:
    common::Words words;

    void awake() override;
    void update() override;

private:
    engine::Ref<engine::SceneObject> garage_;
};

}  // namespace content
