/*
 * Loads the asset tables into rows once and checks a played app against them. assetBreaches
 * gathers its lines from three records of the run: the platform's log, the sounds the audio was
 * asked for and the sheet layouts the assets were asked for. The last two are looked up by file
 * name through assetRow. An empty result means that nothing was found in breach.
 */
#include "tests/support/asset_tables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/internal/assets.h"
#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

std::vector<AssetRow> readTables() {
    std::vector<AssetRow> rows;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(WOBBLE_ASSET_TABLES))
        if (e.path().extension() == ".tsv") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the rows, and so the first match in
    // assetRow, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
        std::ifstream in(p);
        std::string text;
        while (std::getline(in, text)) {
            const size_t first = text.find_first_not_of(" \t");
            if (first == std::string::npos || text[first] == '#') continue;
            std::istringstream fields(text);
            AssetRow r;
            r.table = p.stem().string();
            // The file name runs up to the first tab and may hold spaces; everything after it is
            // split on any white space.
            std::getline(fields, r.file, '\t');
            fields >> r.kind;
            std::vector<int> nums;
            for (std::string word; fields >> word;) {
                if (word == "full-bleed")
                    r.fullBleed = true;
                else
                    nums.push_back(std::atoi(word.c_str()));
            }
            // Numbers a row leaves out become 0 and surplus ones are dropped. The word full-bleed
            // can stand anywhere among them without shifting their positions.
            nums.resize(5, 0);
            r.w = nums[0], r.h = nums[1], r.fw = nums[2], r.fh = nums[3], r.frames = nums[4];
            rows.push_back(r);
        }
    }
    return rows;
}

std::string layoutText(const eng::Assets::SheetLayout& l) {
    return std::to_string(l[0]) + "x" + std::to_string(l[1]) + ", " + std::to_string(l[2]) + " frames, " +
           std::to_string(l[3]) + " to a row";
}

}  // namespace

const std::vector<AssetRow>& assetTables() {
    // Read on the first call and not changed afterwards, so the pointers assetRow hands out stay
    // valid.
    static const std::vector<AssetRow> rows = readTables();
    return rows;
}

// When several rows name the same file the first one wins; an unlisted file gives null, which
// callers must check.
const AssetRow* assetRow(const std::string& file) {
    for (const AssetRow& r : assetTables())
        if (r.file == file) return &r;
    return nullptr;
}

std::vector<std::string> assetBreaches(Harness& app) {
    std::vector<std::string> out;
    for (const std::string& line : app.platform().logs)
        if (line.rfind("missing picture: ", 0) == 0 || line.rfind("sound missing", 0) == 0)
            out.push_back(line);
    for (const std::string& file : app.audio().asked) {
        const AssetRow* r = assetRow(file);
        // A sound whose name is listed only as a picture counts as missing too.
        if (!r || r->isPicture()) out.push_back("sound missing from every table: " + file);
    }
    if (eng::Assets* assets = app.stage().services().assets)
        for (const auto& [file, layouts] : assets->sheetLayouts()) {
            const AssetRow* r = assetRow(file);
            if (!r) continue;  // a missing picture, logged as such
            // Columns 0 or the frame count: the code leaves the row to the picture.
            const eng::Assets::SheetLayout row{r->fw, r->fh, r->frames, r->fw > 0 ? r->w / r->fw : 0};
            // One file may have been asked for in several layouts, and each is checked. For a
            // picture 400 wide with 8 frames of 100, the row gives 400 / 100 = 4 columns: asking
            // for 4 or 8 columns passes, while 5 is reported.
            for (const auto& l : layouts)
                if (r->kind != "sheet" || l[0] != row[0] || l[1] != row[1] || l[2] != row[2] ||
                    (l[3] != row[3] && l[3] != l[2]))
                    out.push_back("sheet " + file + " asked as " + layoutText(l) + ", its table (" +
                                  r->table + ") says " +
                                  (r->kind == "sheet" ? layoutText(row) : "a single picture"));
        }
    return out;
}
