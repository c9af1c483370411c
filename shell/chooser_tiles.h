// The chooser's thirty tiles: each tile's name and the scene it opens.
#pragma once

namespace shell {

struct TileEntry {
    const char* name;
    // Must match the name given to WOBBLE_SCENE, or the tap is only logged.
    const char* scene;
};

// Tile n (from 1) is the picture "room<n>.png".
inline constexpr TileEntry kChooserTiles[30] = {
    {"btnGameFlowers", "flowers"},
    {"btnHouse", "house"},
    {"btnOrhestra", "orhestra"},
    {"btnHalloween", "halloween"},
    {"btnGameFireworks", "fireworks"},
    {"btnCars", "cars"},
    {"btnGameInsects", "insects"},
    {"btnChristmas", "christmas"},
    {"btnClock", "clock"},
    {"btnGameSheep", "sheep"},
    {"btnVertolet", "vertolet"},
    {"btnPig", "pig"},
    {"btnPuzzle", "puzzle"},
    {"btnFishing", "fishing"},
    {"btnLeafs", "leafs"},
    {"btnPaint", "paint"},
    {"btnGameBugs", "bugs"},
    {"btnPlants", "plants"},
    {"btnCards", "cards"},
    {"btnSnowman", "snowman"},
    {"btnAnimals", "animals"},
    {"btnGameBubbles", "bubbles"},
    {"btnIcecream", "icecream"},
    {"btnMozaika", "mozaika"},
    {"btnBasket", "basket"},
    {"btnShapemath", "shapemath"},
    {"btnGamePiano", "piano"},
    {"btnSpinner", "spinner"},
    {"btnDoodle", "doodle"},
    {"btnPencils", "pencils"},
};

}  // namespace shell
