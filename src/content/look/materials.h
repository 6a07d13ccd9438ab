#pragma once
// Named materials shared by every renderer that uses them: changing
// find_material("car_body")->color repaints every part painted with it.

#include <string>

#include "platform/media/rendering.h"

namespace content {

// The material of that name, made with this colour on first use and the same
// one after (a later colour is ignored); the name also says which surface
// pattern it is drawn with (surface_for).
engine::MaterialRef make_shared_material(const std::string& name, engine::Color color, bool emissive = false);

// The material of that name if one has been made, else an empty reference;
// never makes one.
engine::MaterialRef find_material(const std::string& name);

// The pattern a material of this name is drawn with.
engine::Surface surface_for(const std::string& name);

// Puts every material back to its first colour (a new scene load keeps the
// engine's habit of shared assets, tests use this to start clean).
void reset_materials();

}  // namespace content
