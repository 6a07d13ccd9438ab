#pragma once
// A reference a component needs from the scene. When the scene did not set it
// (or its object is gone), the debug log says so once for that component
// kind, object name and field, so that a content mistake shows in the log
// instead of as "nothing happens"; the caller then skips only what needed it.
//
//     if (!common::check_set(*this, garage_door, "garage_door")) return;

#include <string_view>

namespace engine {
class Component;
}

namespace common {

// Logs that `field` is missing on `owner`, the first time only.
void report_missing(const engine::Component& owner, std::string_view field);

// True when `reference` is set; otherwise reports it and answers false.
// Takes anything that tests as a pointer: Ref, ClipRef, a raw pointer.
template <typename Reference>
bool check_set(const engine::Component& owner, const Reference& reference, std::string_view field) {
    if (reference) return true;
    report_missing(owner, field);
    return false;
}

// Forgets what was reported, so that it is reported again (tests).
void forget_reported_missing();

}  // namespace common
