// The frame that every game scene carries: the menu button, the pause panel with its photo, menu
// and resume buttons, the back key, the per-frame handler, and the fixed steps taken when the scene
// has appeared and when it starts to leave. A game states only how it departs from the frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/stage.h"
#include "games/common/scene_sounds.h"
#include "shell/globals.h"

namespace games {

struct GameOptions {
    std::string music;     // looped from show "did"; "" for none
    bool zoomBack = true;  // the way back to "choose": zoom in and out with a fade, or no effect
    bool multitouch = false;
};

class GameScene : public eng::Scene {
public:
    explicit GameScene(GameOptions options) : options_(std::move(options)) {}

    // The steps, in their fixed order; games fill in the hooks below. Show "will" and hide "did"
    // do nothing in any game.
    void create() final;
    void willShow() final {}
    void didShow() final;
    void willHide() final;
    void didHide() final {}

    int pausePanelOpen = 0;
    void openPausePanel();
    void closePausePanel();

protected:
    // create: the game's own objects; the frame is made right after them.
    virtual void build() = 0;
    // Objects that lie above the frame, made after it.
    virtual void buildAboveFrame() {}
    // show "did", before the previous scene is removed (a game that starts something first).
    virtual void beforeShow() {}
    // show "did", step 3: the game's own timers and listeners.
    virtual void start() {}
    // hide "will", step 1: only what the game adds of its own (a looping sound). The frame cancels
    // the scene's timers and transitions and clears every listener on its objects itself, right after.
    virtual void stop() {}
    // Once a frame while the scene is on the screen, panel open or not.
    virtual void onEnterFrame() {}
    // destroy: what a game undoes of its own.
    virtual void onDestroy() {}
    void destroy() final;

    // Saves and offers a photo of the view, drawn at once without the pause panel (whether or not it
    // is open) and without what photoHides() names; they are all as before right after it.
    std::string takePhoto();
    virtual std::vector<eng::DisplayObject*> photoHides() { return {}; }

    // A sound of the game's own (an animal's call), loaded now and released when the scene is removed,
    // after onDestroy. A missing file gives a silent sound (0).
    eng::SoundId loadOwnSound(const std::string& file) { return ownSounds_.load(file); }

    // A further button handled by the frame's button handler, with the frame's press feedback.
    void addFrameButton(eng::DisplayObject& button, std::function<void()> action);

    const GameOptions& options() const { return options_; }

    eng::Ref<eng::Sprite> btnMenuGame, btnMenu, btnResume;
    eng::Ref<eng::Image> btnFoto;
    eng::Ref<eng::Rect> pausePanel;

private:
    void buildFrame();
    bool onBackKey(const eng::KeyEvent& k);
    bool onFrameButtonTouch(const eng::Touch& t);
    void act(eng::DisplayObject& button);
    std::vector<eng::DisplayObject*> frameButtons() const;  // in the order they get their listener

    GameOptions options_;
    SceneSounds ownSounds_;
    struct Extra {
        eng::Ref<eng::DisplayObject> button;
        std::function<void()> action;
    };
    std::vector<Extra> extras_;
};

}  // namespace games
