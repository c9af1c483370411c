#pragma once

namespace shell {
// The app's start-up: full screen, the stored language, the shared values, effects and button
// sheet, then the first scene. Runs once, on a stage whose services are in place.
void startApp();
}  // namespace shell
