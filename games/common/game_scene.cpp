/*
 * Builds the menu button and a hidden pause panel around a game's own objects, then takes the
 * scene through showing, hiding and removal. The frame's buttons share one touch listener, which
 * hands a press to act(), where the button's name picks the step. Opening or closing the panel
 * only switches visibility, stacking and pausePanelOpen; it does not halt physics or the per-frame
 * handler, so a game that must stand still has to test pausePanelOpen itself. Listeners are
 * attached at the end of didShow and cleared in willHide.
 */
#include "games/common/game_scene.h"

#include "shell/helpers.h"

namespace games {

using eng::DisplayObject;

// The frame's handles are still empty while build() runs, so a game that needs btnMenuGame or the
// panel must wait for buildAboveFrame() or a later hook.
void GameScene::create() {
    build();
    buildFrame();
    buildAboveFrame();
}

namespace {
// A frame button at rest: its place, its resting scale on both axes, its name and whether it is shown.
template <class T>
T& atRest(T& b, float x, float y, float startScale, const char* name, bool shown) {
    b.at(x, y).restingScale(startScale).named(name);
    b.isVisible = shown;
    return b;
}
}  // namespace

void GameScene::buildFrame() {
    eng::Group& v = view();
    // This button and the panel's menu button use the same sheet; only the names "btnMenuGame" and
    // "btnMenu" let act() tell opening the panel from leaving the game.
    btnMenuGame = &atRest(shell::newSheetButton(v, "btnMenu"), RIGHT - 30 * SCALE, TOP + 30 * SCALE,
                          0.4f * SCALE, "btnMenuGame", true);

    // The panel's buttons are added to the view, not to the panel, so they take their places from
    // panel.x and panel.y. With a width of 250 and buttons 80 to either side, each outer centre
    // lies 45 inside the edge, all times SCALE.
    auto& panel = v.add<eng::Rect>(250 * SCALE, 100 * SCALE, 12 * SCALE).at(WIDTH * 0.5f, HEIGHT * 0.5f);
    panel.setFill(0.23f, 0.65f, 1).setStroke(3 * SCALE, {1, 1, 1, 1});
    panel.name = "pausePanel";
    panel.isVisible = false;
    pausePanel = &panel;

    const float rest = 0.6f * SCALE;
    btnFoto =
        &atRest(v.add<eng::Image>("btnFoto.png"), panel.x - 80 * SCALE, panel.y, rest, "btnFoto", false);
    btnMenu = &atRest(shell::newSheetButton(v, "btnMenu"), panel.x, panel.y, rest, "btnMenu", false);
    auto& resume =
        atRest(shell::newSheetButton(v, "btnBack"), panel.x + 80 * SCALE, panel.y, rest, "btnResume", false);
    // Set after atRest, which gives both axes the same positive scale.
    resume.xScale = -rest;  // mirrored: it points the other way
    btnResume = &resume;
}

void GameScene::openPausePanel() {
    pausePanelOpen = 1;
    // The order matters for the second loop: each toFront puts its object above the one before, so
    // the panel must come first or it would cover its own buttons.
    DisplayObject* parts[] = {pausePanel.get(), btnMenu.get(), btnResume.get(), btnFoto.get()};
    for (auto* p : parts)
        if (p) p->isVisible = true;
    for (auto* p : parts)
        if (p) p->toFront();
}

void GameScene::closePausePanel() {
    pausePanelOpen = 0;
    DisplayObject* parts[] = {pausePanel.get(), btnMenu.get(), btnResume.get(), btnFoto.get()};
    for (auto* p : parts)
        if (p) p->isVisible = false;
}

// Back only opens the panel; pressed again while it is open, it raises the same parts once more
// and does not close them.
bool GameScene::onBackKey(const eng::KeyEvent& k) {
    if (k.name != "back") return false;
    openPausePanel();
    return true;
}

void GameScene::act(DisplayObject& b) {
    if (b.name == "btnMenuGame") {
        openPausePanel();
    } else if (b.name == "btnResume") {
        closePausePanel();
    } else if (b.name == "btnFoto") {
        closePausePanel();
        takePhoto();
    } else if (b.name == "btnMenu") {
        eng::stage().loadScene("choose");
        if (options_.zoomBack)
            eng::stage().gotoScene("choose", eng::Effect::ZoomOutInFade, 500);
        else
            eng::stage().gotoScene("choose");
    } else {
        // Extra buttons are matched by identity, and only after the four names above, so one named
        // "btnMenu" would never reach its own action.
        for (auto& e : extras_)
            if (e.button.get() == &b && e.action) {
                // A copy is called, so the action may add buttons and make extras_ reallocate
                // without destroying the function that is running. Returning straight after keeps
                // the loop off stale iterators.
                auto fn = e.action;
                fn();
                return;
            }
    }
}

bool GameScene::onFrameButtonTouch(const eng::Touch& t) {
    if (!t.target) return true;
    DisplayObject& b = *t.target;
    shell::pressEffect(b, t, {0.1f, true}, [this, &b] { act(b); });
    return true;
}

// The small menu button stays in the picture unless photoHides() names it.
std::string GameScene::takePhoto() {
    std::vector<DisplayObject*> hide = photoHides();
    // The handles hold different types, and a braced list needs a single one, hence the casts.
    for (DisplayObject* p :
         {static_cast<DisplayObject*>(pausePanel.get()), static_cast<DisplayObject*>(btnMenu.get()),
          static_cast<DisplayObject*>(btnResume.get()), static_cast<DisplayObject*>(btnFoto.get())})
        if (p) hide.push_back(p);
    // Keeps each object's own visibility instead of showing everything afterwards: when btnFoto
    // has just closed the panel, its parts are recorded as hidden and stay hidden. The handles let
    // the second loop pass over an object that has gone in between.
    std::vector<std::pair<eng::Ref<DisplayObject>, bool>> was;
    for (DisplayObject* o : hide) {
        was.emplace_back(eng::Ref<DisplayObject>(o), o->isVisible);
        o->isVisible = false;
    }
    std::string path = shell::sharePhoto(view());
    for (auto& [o, shown] : was)
        if (o) o->isVisible = shown;
    return path;
}

// Call this no later than start(): didShow gives out the touch listeners right after that, and a
// button added afterwards gets none from here.
void GameScene::addFrameButton(DisplayObject& button, std::function<void()> action) {
    extras_.push_back({eng::Ref<DisplayObject>(button), std::move(action)});
}

// The panel itself is left out because it is no button; empty handles are skipped, so callers need
// no null check.
std::vector<DisplayObject*> GameScene::frameButtons() const {
    std::vector<DisplayObject*> out;
    for (DisplayObject* b :
         {static_cast<DisplayObject*>(btnMenuGame.get()), static_cast<DisplayObject*>(btnMenu.get()),
          static_cast<DisplayObject*>(btnResume.get()), static_cast<DisplayObject*>(btnFoto.get())})
        if (b) out.push_back(b);
    for (auto& e : extras_)
        if (auto* b = e.button.get()) out.push_back(b);
    return out;
}

void GameScene::didShow() {
    // Runs while the previous scene still exists and before music, multitouch and physics are
    // switched on.
    beforeShow();
    // 1. the previous scene goes
    eng::stage().removeScene(eng::stage().previousName());
    // 2. music
    if (!options_.music.empty()) shell::startMusic(options_.music);
    // 3. the game's own set-up
    if (options_.multitouch) eng::stage().setMultitouch(true);
    if (system) system->start();
    start();
    // 4. to 6.: the per-frame handler, the back key and the frame's buttons
    setEnterFrame([this] { onEnterFrame(); });
    setKeyListener([this](const eng::KeyEvent& k) { return onBackKey(k); });
    auto listener = [this](const eng::Touch& t) { return onFrameButtonTouch(t); };
    for (DisplayObject* b : frameButtons()) b->onTouch(listener);
}

void GameScene::willHide() {
    // 1. what the game adds of its own, then every timer and transition of the scene and every
    //    listener on its objects, the frame's included
    stop();
    clearTimersTransitionsAndListeners();
    // 2. every sound stops and the music is released
    shell::stopMusic();
    // 3. several fingers and the physics world
    if (options_.multitouch) eng::stage().setMultitouch(false);
    if (system) system->stop();
}

void GameScene::destroy() {
    onDestroy();
    ownSounds_.releaseAll();  // every channel was stopped when the scene began to leave
}

}  // namespace games
