// Forced into every source of shell/ and games/ by the build. The SDL, SDL_image, SDL_mixer, SDL_ttf
// and Box2D headers declare these names, so including one of them there stops the compile: only
// engine/ talks to those libraries.
#pragma once
#pragma GCC poison SDL_Init IMG_Load Mix_OpenAudio TTF_Init b2World
