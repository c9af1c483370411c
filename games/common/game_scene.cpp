#include "games/common/game_scene.h"

#include "shell/helpers.h"

namespace games {

using eng::DisplayObject;

void GameScene::create() {
    build();
    buildFrame();
    buildAboveFrame();
}

void GameScene::buildFrame() {
    eng::Group& v = view();
    auto& menu = shell::newSheetButton(v, "btnMenu");
    menu.at(RIGHT - 30 * SCALE, TOP + 30 * SCALE);
    menu.startScale = 0.4f * SCALE;
    menu.scale(menu.startScale);
    menu.name = "btnMenuGame";
    btnMenuGame = &menu;

    auto& panel = v.add<eng::Rect>(250 * SCALE, 100 * SCALE, 12 * SCALE);
    panel.at(WIDTH * 0.5f, HEIGHT * 0.5f);
    panel.setFill(0.23f, 0.65f, 1).setStroke(3 * SCALE, {1, 1, 1, 1});
    panel.name = "pausePanel";
    panel.isVisible = false;
    pausePanel = &panel;

    auto& foto = v.add<eng::Image>("btnFoto.png");
    foto.at(panel.x - 80 * SCALE, panel.y);
    foto.startScale = 0.6f * SCALE;
    foto.scale(foto.startScale);
    foto.name = "btnFoto";
    foto.isVisible = false;
    btnFoto = &foto;

    auto& back = shell::newSheetButton(v, "btnMenu");
    back.at(panel.x, panel.y);
    back.startScale = 0.6f * SCALE;
    back.scale(back.startScale);
    back.name = "btnMenu";
    back.isVisible = false;
    btnMenu = &back;

    auto& resume = shell::newSheetButton(v, "btnBack");
    resume.at(panel.x + 80 * SCALE, panel.y);
    resume.startScale = 0.6f * SCALE;
    resume.scale(-resume.startScale, resume.startScale);  // mirrored: it points the other way
    resume.name = "btnResume";
    resume.isVisible = false;
    btnResume = &resume;
}

void GameScene::openPausePanel() {
    pausePanelOpen = 1;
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
        shell::sharePhoto(view());
    } else if (b.name == "btnMenu") {
        eng::stage().loadScene("choose");
        if (options_.zoomBack)
            eng::stage().gotoScene("choose", eng::Effect::ZoomOutInFade, 500);
        else
            eng::stage().gotoScene("choose");
    } else {
        for (auto& e : extras_)
            if (e.button.get() == &b && e.action) {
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

void GameScene::addFrameButton(DisplayObject& button, std::function<void()> action) {
    extras_.push_back({eng::Ref<DisplayObject>(button), std::move(action)});
}

std::vector<DisplayObject*> GameScene::frameButtons() const {
    std::vector<DisplayObject*> out;
    for (DisplayObject* b : {static_cast<DisplayObject*>(btnMenuGame.get()), static_cast<DisplayObject*>(btnMenu.get()),
                             static_cast<DisplayObject*>(btnResume.get()), static_cast<DisplayObject*>(btnFoto.get())})
        if (b) out.push_back(b);
    for (auto& e : extras_)
        if (auto* b = e.button.get()) out.push_back(b);
    return out;
}

void GameScene::didShow() {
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
    // 1. the game's own timers and listeners
    stop();
    // 2. every sound stops and the music is released
    shell::stopMusic();
    // 3. several fingers and the physics world
    if (options_.multitouch) eng::stage().setMultitouch(false);
    if (system) system->stop();
    // 4. the frame's listeners
    clearEnterFrame();
    clearKeyListener();
    for (DisplayObject* b : frameButtons()) b->clearTouch();
}

void GameScene::destroy() { onDestroy(); }

}  // namespace games
