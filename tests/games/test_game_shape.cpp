// Every game file keeps the shape games/README.md gives it, read from the source tree: one file per
// chooser tile's scene, named as the scene, inside `namespace games { namespace {`, its scene class
// final on GameScene with its hooks private and no name ending in `_`, and its registration the
// last statement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/chooser_tiles.h"

namespace fs = std::filesystem;

namespace {

struct GameFile {
    std::string scene;
    std::string text;
    std::vector<std::string> lines;  // without the comment lines, the includes and the blank lines
};

// The lines that carry code: comment-only lines, preprocessor lines and blank lines are left out.
std::vector<std::string> codeLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (line.compare(first, 2, "//") == 0 || line[first] == '#') continue;
        out.push_back(line);
    }
    return out;
}

bool readGame(const std::string& scene, GameFile& g) {
    for (const char* folder : {"toys", "learning", "creative"}) {
        const fs::path p = fs::path(WOBBLE_SOURCE_DIR) / "games" / folder / (scene + ".cpp");
        std::ifstream in(p);
        if (!in) continue;
        std::stringstream s;
        s << in.rdbuf();
        g = {scene, s.str(), codeLines(s.str())};
        return true;
    }
    return false;
}

struct Rule {
    const char* what;
    std::function<bool(const GameFile&)> holds;
};

const std::regex kSceneClass(R"(^class (\w+)( final)? : public (games::)?GameScene\b)");

const Rule kRules[] = {
    {"its code opens with namespace games { namespace {",
     [](const GameFile& g) {
         return g.lines.size() > 2 && g.lines[0] == "namespace games {" && g.lines[1] == "namespace {";
     }},
    {"one scene class on GameScene, final",
     [](const GameFile& g) {
         int classes = 0;
         for (const std::string& l : g.lines) {
             std::smatch m;
             if (!std::regex_search(l, m, kSceneClass)) continue;
             ++classes;
             if (!m[2].matched) return false;
         }
         return classes == 1;
     }},
    {"no protected section: the hooks are private overrides",
     [](const GameFile& g) { return g.text.find("\nprotected:") == std::string::npos; }},
    {"no member named with a trailing underscore",
     [](const GameFile& g) {
         static const std::regex trailing(R"(\b[a-z]\w*_\b)");
         for (const std::string& l : g.lines)
             if (std::regex_search(l, trailing)) return false;
         return true;
     }},
    {"registration under the scene's own name is the last statement, then the namespaces close",
     [](const GameFile& g) {
         const size_t n = g.lines.size();
         if (n < 3) return false;
         const std::regex reg("^WOBBLE_SCENE\\(\"" + g.scene + "\", \\w+\\);$");
         return std::regex_match(g.lines[n - 3], reg) && g.lines[n - 2] == "}  // namespace" &&
                g.lines[n - 1] == "}  // namespace games" &&
                g.text.find("WOBBLE_SCENE(") == g.text.rfind("WOBBLE_SCENE(");
     }},
};

}  // namespace

TEST(GameShape, EveryGameFileKeepsTheShapeOfAGame) {
    for (const shell::TileEntry& tile : shell::kChooserTiles) {
        SCOPED_TRACE(tile.scene);
        GameFile g;
        ASSERT_TRUE(readGame(tile.scene, g)) << "no games/<toys|learning|creative>/" << tile.scene << ".cpp";
        for (const Rule& r : kRules) EXPECT_TRUE(r.holds(g)) << tile.scene << ".cpp: " << r.what;
    }
}
