// Reading back what a test saved or drew: pixels of picture files and distances between colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The colour of a picture file at a point, 0xRRGGBB; 0xFFFFFFFF when it cannot be read.
uint32_t filePixel(const std::string& path, int x, int y);
// The largest difference of the red, green and blue channels of two 0x..RRGGBB colours.
int channelDistance(uint32_t a, uint32_t b);
// The photos ("ss_...") in a folder, by file name.
std::vector<std::string> photos(const std::string& dir);
