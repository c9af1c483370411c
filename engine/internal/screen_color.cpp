// The stage's colour reads (Stage::readColor), answered after the frame step: the frame is drawn
// again into a one-pixel target at the point, so the answer does not depend on whether the window's
// own frame was presented.
#include <SDL.h>

#include <cmath>

#include "engine/stage.h"
#include "engine/internal/canvas_pixels.h"
#include "engine/internal/render.h"
#include "engine/internal/screen.h"

namespace eng {

void Stage::readColor(DisplayObject& owner, float x, float y, std::function<void(Color)> answer) {
    colorReads_.push_back({Ref<DisplayObject>(owner), x, y, std::move(answer)});
}

void Stage::answerColorReads() {
    std::vector<ColorRead> reads;
    reads.swap(colorReads_);
    SDL_Renderer* r = screen_ ? screen_->renderer : nullptr;
    if (!r) return;  // nothing is drawn: nothing to read
    CanvasStamps::renderPending(r, services_.assets, services_.text);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    if (!target) return;
    SDL_Texture* before = SDL_GetRenderTarget(r);
    for (auto& read : reads) {
        if (!read.owner) continue;
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        {
            RenderContext rc(r, services_.assets, services_.text);
            Affine at;
            at.tx = -std::floor(read.x);
            at.ty = -std::floor(read.y);
            const Color white{1, 1, 1, 1};
            if (effect_.active && effect_.from && effect_.from != current_)
                effect_.from->view().draw(rc, at, 1, white);
            if (current_) current_->view().draw(rc, at, 1, white);
            overlay_->draw(rc, at, 1, white);
            rc.flush();
        }
        uint32_t px = 0;
        SDL_Rect one{0, 0, 1, 1};
        const bool ok = SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4) == 0;
        SDL_SetRenderTarget(r, before);
        if (!ok || !read.owner) continue;
        read.answer(
            Color{((px >> 16) & 0xFF) / 255.0f, ((px >> 8) & 0xFF) / 255.0f, (px & 0xFF) / 255.0f, 1});
    }
    SDL_DestroyTexture(target);
}

}  // namespace eng
