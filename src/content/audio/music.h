#pragma once
// The game's music, written as chords and rhythms and played by the synth:
// a calm piece for the menu, a lighter one for the city. Each loops without a
// seam: notes still ringing at the end carry on at the start.

#include <cstddef>
#include <string>
#include <vector>

namespace content::music {

// A piece by name ("menu", "city"); empty for an unknown name.
std::vector<float> make(const std::string& piece);
// How many samples make() gives, known before making it.
std::size_t count(const std::string& piece);
std::vector<std::string> pieces();

}  // namespace content::music
