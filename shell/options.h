// The desktop program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

struct WindowSize {
    int width, height;
};

// "WxH" with nothing before, between or after the digits, each side from 64 to 16384 pixels.
std::optional<WindowSize> parseWindowSize(const std::string& text);

struct CommandLine {
    std::optional<WindowSize> window;   // none: full screen
    std::string documents;              // "": the platform's default
    std::optional<std::string> assets;  // none: the folder beside the program
    bool help = false;
};

// None when an option is unknown, lacks its value or has a bad one.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args);

}  // namespace shell
