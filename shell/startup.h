#pragma once

#include <string>
#include <vector>

namespace shell {
// The app's start-up: full screen, the stored language, the shared values, effects and button
// sheet, then the first scene. Runs once, on a stage whose services are in place.
void startApp();
// The picture of the "logo" screen, which later launches open with.
inline constexpr const char* kLogoPicture = "logo.jpg";
// What the first screen shows, to decode while the window opens: the logo, which every launch shows
// first or second, and the flags when the documents folder has no settings store yet.
std::vector<std::string> picturesBeforeStart(const std::string& documentsDir);
}  // namespace shell
