#pragma once
// The front end's own synthesized sounds.

#include "platform/media/audio.h"

namespace content::frontend {

// Two soft rising bell notes: a prompt window opens.
engine::ClipRef prompt_chime();
// A low swell under the logo.
engine::ClipRef logo_swell();

}  // namespace content::frontend
