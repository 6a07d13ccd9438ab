#pragma once
// Templates known by name, for the script driver's `templates` and `spawn`.
// Content adds its templates once, at start-up.

#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace engine {

class NamedTemplates {
public:
    void add(const std::string& name, Template build);
    const Template* find(const std::string& name) const;
    // In the order they were added.
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<std::string, Template>> templates_;
};

NamedTemplates& named_templates();

}  // namespace engine
