// Turns the rasterised backgrounds into JPEG files for the asset build: wobble_jpeg IN.png OUT.jpg ...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

// A pair that fails is reported and counted, and the remaining pairs are still converted.
int main(int argc, char** argv) {
    // The program's name counts too, so whole pairs make argc odd: two pairs give 5.
    if (argc < 3 || argc % 2 != 1) {
        std::fprintf(stderr, "usage: wobble_jpeg IN.png OUT.jpg [IN.png OUT.jpg ...]\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_Surface* s = IMG_Load(argv[i]);
        SDL_Surface* rgb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
        if (!rgb || IMG_SaveJPG(rgb, argv[i + 1], 92) != 0) {
            // IMG_GetError is SDL's own error string, so it covers the conversion as well.
            std::fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
            ++failed;
        }
        if (rgb) SDL_FreeSurface(rgb);
        if (s) SDL_FreeSurface(s);
    }
    return failed ? 1 : 0;
}
