// Must not compile: a game that reaches into the engine's back room for the picture cache.
#include "engine/internal/assets.h"
