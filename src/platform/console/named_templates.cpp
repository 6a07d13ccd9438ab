/*
 * Keeps one process-wide list of templates in insertion order; adding a known name swaps its
 * template but keeps its place.
 */
#include "platform/console/named_templates.h"

namespace engine {

void NamedTemplates::add(const std::string& name, Template build) {
    for (auto& [n, t] : templates_)
        if (n == name) {
            t = std::move(build);
            return;
        }
    templates_.emplace_back(name, std::move(build));
}

// The pointer aims into the vector, so use it before the next add, which may move the storage.
const Template* NamedTemplates::find(const std::string& name) const {
    for (const auto& [n, t] : templates_)
        if (n == name) return &t;
    return nullptr;
}

std::vector<std::string> NamedTemplates::names() const {
    std::vector<std::string> out;
    for (const auto& [n, t] : templates_) out.push_back(n);
    return out;
}

NamedTemplates& named_templates() {
    static NamedTemplates templates;
    return templates;
}

}  // namespace engine
