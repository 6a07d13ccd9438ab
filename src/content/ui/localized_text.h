#pragma once
// A label of the scenery in both languages, following the garage controller's
// language number (1 Russian, anything else English).

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Garage_controller;

namespace content {

class Localized_text : public engine::Component {
public:
    std::string english;
    std::string russian;

    void awake() override;
    void update() override;

private:
    engine::Ref<Garage_controller> garage_;
};

}  // namespace content
