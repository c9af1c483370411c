// Reading back what a test saved or drew: pixels of picture files and distances between colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The colour of a picture file at a point, 0xRRGGBB; 0xFFFFFFFF when it cannot be read.
uint32_t filePixel(const std::string& path, int x, int y);
// The alpha of every pixel of a picture file, row by row; w = h = 0 when it cannot be read.
struct FileAlpha {
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;
    // At a point given across the picture from 0 to 1 each way.
    uint8_t at(float u, float v) const;
};
FileAlpha fileAlpha(const std::string& path);
// The largest difference of the red, green and blue channels of two 0x..RRGGBB colours.
int channelDistance(uint32_t a, uint32_t b);
// The photos ("ss_...") in a folder, by file name.
std::vector<std::string> photos(const std::string& dir);
