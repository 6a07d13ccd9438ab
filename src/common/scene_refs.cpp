/*
 * Keeps one process-wide set of keys made from component kind, object name and field. A report is
 * logged only when its key is new, and clearing the set lets the same reports through again.
 */
#include "common/scene_refs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace common {

namespace {

std::set<std::string>& reported() {
    static std::set<std::string> keys;
    return keys;
}

// The component's class as written in the code ("Nitro").
std::string kind_of(const engine::Component& owner) {
    const char* mangled = typeid(owner).name();
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace

void report_missing(const engine::Component& owner, std::string_view field) {
    const std::string kind = kind_of(owner);
    const std::string& name = owner.object().name;
    // The newlines keep the parts apart: "ab" with "c" and "a" with "bc" give different keys.
    // Objects that share kind and name also share one report.
    if (!reported().insert(kind + '\n' + name + '\n' + std::string(field)).second) return;
    engine::log(kind + ": no " + std::string(field) + " set for " + name);
}

void forget_reported_missing() { reported().clear(); }

}  // namespace common
