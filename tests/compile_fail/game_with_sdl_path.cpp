// Must not compile: a game that reaches for SDL through its full path.
#include <SDL2/SDL.h>
