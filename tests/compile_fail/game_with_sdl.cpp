// Must not compile: a game that reaches for SDL itself.
#include <SDL.h>
