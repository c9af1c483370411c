/*
 * Turns the program's arguments into a CommandLine, or into nothing at the first one it cannot
 * accept. Values are taken as text; only the window size is checked here, and whether a folder
 * exists is not.
 */
#include "shell/options.h"

#include <cctype>

namespace shell {

namespace {
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;  // the largest window the video drivers create

// Digits only, no sign or blank; none when empty or out of the window's range.
std::optional<int> side(const std::string& s) {
    // Five digits are enough for 16384 and keep v at 99999 or less, so it cannot overflow. Leading
    // zeros count: "00064" is 64, "000064" is refused.
    if (s.empty() || s.size() > 5) return std::nullopt;
    int v = 0;
    for (char c : s) {
        // isdigit is undefined for negative values, which a plain char may hold.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < kMinSide || v > kMaxSide) return std::nullopt;
    return v;
}
}  // namespace

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    // Splits at the first x; in "800x600x2" the height becomes "600x2" and fails the digit test.
    size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = side(text.substr(0, x));
    auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad option after --help still gives none.
            cl.help = true;
            continue;
        }
        if (a != "--window" && a != "--documents" && a != "--assets") return std::nullopt;
        if (i + 1 >= args.size()) return std::nullopt;
        // Takes the next argument whatever it looks like, even one starting with dashes. A
        // repeated option keeps its last value.
        const std::string& value = args[++i];
        if (a == "--window") {
            cl.window = parseWindowSize(value);
            if (!cl.window) return std::nullopt;
        } else if (a == "--documents") {
            cl.documents = value;
        } else {
            cl.assets = value;
        }
    }
    return cl;
}

}  // namespace shell
