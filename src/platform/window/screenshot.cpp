#include "platform/window/screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unordered_map>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

bool write_png(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return false;
    // Encoded in memory, written to a file beside the picture and moved over
    // it only when every byte is out, so a full disk is a failure and leaves
    // neither half a picture nor a damaged old one.
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(rgb.data(), width * 3, width, height, 3, &length);
    if (!png) return false;
    const std::string part = path + ".part";
    bool written = false;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(png), length);
            out.close();
            written = !out.fail();
        }
    }
    std::free(png);
    if (written) written = std::rename(part.c_str(), path.c_str()) == 0;
    if (!written) std::remove(part.c_str());
    return written;
}

PictureStats picture_stats(const std::vector<unsigned char>& rgb) {
    PictureStats stats;
    const std::size_t pixels = rgb.size() / 3;
    if (pixels == 0) return stats;
    std::unordered_map<unsigned, std::size_t> counts;
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned key = (static_cast<unsigned>(rgb[i * 3] >> 3) << 10) |
                             (static_cast<unsigned>(rgb[i * 3 + 1] >> 3) << 5) | static_cast<unsigned>(rgb[i * 3 + 2] >> 3);
        ++counts[key];
    }
    std::size_t largest = 0;
    for (const auto& [key, n] : counts) largest = std::max(largest, n);
    stats.colours = counts.size();
    stats.largest_share = static_cast<double>(largest) / static_cast<double>(pixels);
    return stats;
}

}  // namespace engine
