// The asset tables (assets-src/contract/<scene>.tsv) as rows, and what a played app asked for that
// they do not give.
#pragma once

#include <string>
#include <vector>

class Harness;

struct AssetRow {
    std::string table, file, kind;
    int w = 0, h = 0, fw = 0, fh = 0, frames = 0;
    bool fullBleed = false;  // drawn to its edges on purpose (a background, a stripe)
    bool isPicture() const { return kind == "picture" || kind == "sheet"; }
};

// Every row of every table, table by table in name order.
const std::vector<AssetRow>& assetTables();
const AssetRow* assetRow(const std::string& file);

// One line for each picture the app logged missing, each sound it asked for that no table lists and
// each sheet it asked for with another layout than its row's, in everything the app did so far.
std::vector<std::string> assetBreaches(Harness& app);
