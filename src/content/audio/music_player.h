#pragma once
// Puts a scene's music in it: the named piece looping at the scene's level,
// quieter while a prompt or an ad is up.

#include "platform/core/scene.h"

namespace content {

enum class Piece { menu, city };
void add_music(engine::Scene& scene, Piece piece);

}  // namespace content
