#pragma once
// The animation controller as a pedestrian drives it: named boolean
// parameters, set and read, and an enabled flag.
// TODO(anim): the engine's AnimationController takes this place once it lands.

#include <map>
#include <optional>
#include <string>

#include "platform/core/component.h"

class Pedestrian_animator : public engine::Component {
public:
    // False for a name the controller does not know (nothing is set).
    bool set_bool(const std::string& name, bool value) {
        auto it = parameters.find(name);
        if (it == parameters.end()) return false;
        it->second = value;
        return true;
    }
    std::optional<bool> get_bool(const std::string& name) const {
        auto it = parameters.find(name);
        if (it == parameters.end()) return std::nullopt;
        return it->second;
    }
    std::map<std::string, bool> parameters;
};
