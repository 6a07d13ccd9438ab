#pragma once
// PNG files of the picture on screen.

#include <string>
#include <vector>

namespace engine {

// rgb: width * height * 3 bytes, top row first.
bool write_png(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb);

// How much of a picture is one colour: colours are counted on 5 bits a
// channel, so noise does not count as variety.
struct PictureStats {
    std::size_t colours = 0;
    double largest_share = 0;  // of all pixels, 0..1
};
PictureStats picture_stats(const std::vector<unsigned char>& rgb);

}  // namespace engine
