#pragma once
// What the other folders may ask of the garage controller, which lives on the
// object named "Garage_controller" and keeps the language as its own state.

#include "platform/core/ref.h"

namespace engine {
class SceneObject;
}

namespace common {

inline constexpr const char* garage_controller_name = "Garage_controller";

class Garage_link {
public:
    virtual ~Garage_link() = default;
    // The language number: 1 is Russian; any other value English.
    virtual float language_number() const = 0;
    // Announces and records a found part drop (1..6); other identifiers do nothing.
    virtual void GiveDropToMe(int identifier) = 0;
    // Starts or stops the income of bought house 1..3; other numbers do nothing.
    virtual void set_house_income(int house, bool on) = 0;
    // A refused purchase: the wallet's missing parts flash on screen.
    virtual void flash_missing(bool money, bool gold_parts) { (void)money, (void)gold_parts; }
};

// The garage controller on the object, or null when the object or its controller is gone.
Garage_link* garage_link(const engine::Ref<engine::SceneObject>& garage_object);

}  // namespace common
