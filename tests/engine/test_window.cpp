// A window made another size after start-up (a tiling window manager, an X server that forces one):
// the content keeps its size, the whole picture is scaled into the window, letterboxed, and a touch
// on the window reaches the content point under it. On SDL's dummy display, with a real window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/display.h"
#include "engine/stage.h"
#include "engine/internal/screen.h"
#include "tests/support/harness.h"

namespace {

using namespace eng;

struct Page : Scene {};
const bool registered = SceneRegistry::add("window_probe", [] { return std::make_unique<Page>(); });

struct Fit {
    int windowW, windowH;
    // Where the 960 x 640 content lands in the window.
    int left, top, width, height;
};

void pushButton(SDL_Window* win, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(win);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(Window, AWindowMadeAnotherSizeShowsTheWholePictureLetterboxedAndTouchesFollow) {
    Harness::Options o;
    o.window = true;
    o.start = false;
    Harness h(o);
    ASSERT_TRUE(h.runtime().ok()) << h.runtime().error();
    ASSERT_TRUE(h.goTo("window_probe"));
    // A red page over the whole content with a white square in its top left corner.
    auto& page = h.current()->view().add<Rect>(960, 640);
    page.at(480, 320);
    page.setFill(1, 0, 0);
    auto& corner = h.current()->view().add<Rect>(96, 64);
    corner.at(48, 32);
    corner.setFill(1, 1, 1);
    std::vector<Touch> touches;
    page.onTouch([&](const Touch& t) {
        touches.push_back(t);
        return true;
    });
    auto* win = SDL_RenderGetWindow(h.stage().screen()->renderer);
    ASSERT_NE(win, nullptr);

    for (const Fit& f : {Fit{1440, 640, 240, 0, 960, 640}, Fit{480, 640, 0, 160, 480, 320},
                         Fit{800, 500, 25, 0, 750, 500}, Fit{960, 640, 0, 0, 960, 640}}) {
        SCOPED_TRACE(std::to_string(f.windowW) + "x" + std::to_string(f.windowH));
        SDL_SetWindowSize(win, f.windowW, f.windowH);
        h.runtime().frame();
        EXPECT_EQ(h.stage().contentWidth(), 960);
        EXPECT_EQ(h.stage().contentHeight(), 640);

        std::vector<uint32_t> px;
        int w = 0, hh = 0;
        ASSERT_TRUE(h.runtime().readPixels(px, w, hh));
        ASSERT_EQ(w, f.windowW);
        ASSERT_EQ(hh, f.windowH);
        auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; };
        const float s = f.width / 960.0f;
        // The content's corners are inside the window; the bars beside it are black.
        EXPECT_EQ(at(f.left + 2, f.top + 2), 0xFFFFFFu) << "the white corner";
        EXPECT_EQ(at(f.left + f.width - 3, f.top + f.height - 3), 0xFF0000u) << "the far corner";
        EXPECT_EQ(at(f.left + static_cast<int>(100 * s), f.top + static_cast<int>(70 * s)), 0xFF0000u);
        if (f.left > 0) {
            EXPECT_EQ(at(f.left - 3, f.windowH / 2), 0u) << "the bar on the left";
        }
        if (f.top > 0) {
            EXPECT_EQ(at(f.windowW / 2, f.top - 3), 0u) << "the bar above";
        }

        // A click on the window at the content point (720, 480) reaches it there.
        touches.clear();
        const int wx = f.left + static_cast<int>(720 * s), wy = f.top + static_cast<int>(480 * s);
        pushButton(win, SDL_MOUSEBUTTONDOWN, wx, wy);
        h.runtime().frame();
        pushButton(win, SDL_MOUSEBUTTONUP, wx, wy);
        h.runtime().frame();
        ASSERT_FALSE(touches.empty());
        EXPECT_NEAR(touches.front().x, 720, 2.5f / s);
        EXPECT_NEAR(touches.front().y, 480, 2.5f / s);
    }
}

}  // namespace
