// When the app's pictures load. A display object loads its picture when it is made; these let the
// app keep one for good or have several decoded before they are asked for.
#pragma once

#include <string>
#include <vector>

namespace eng {

// Stays loaded for the life of the app, whichever scene asks for it (a sheet every scene shows).
void keepPicture(const std::string& file);
// Starts decoding these on other cores and returns at once: a later use of one waits for that file
// only. For the first screen, whose pictures can decode while start-up goes on.
void decodePicturesAhead(const std::vector<std::string>& files);
// Decodes these side by side and loads them now, so that a scene of many pictures does not wait for
// each in turn. A file that cannot be read is reported once, and shows its placeholder.
void preloadPictures(const std::vector<std::string>& files);

}  // namespace eng
