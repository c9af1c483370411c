// Included by every header in engine/internal/. The engine and the tests of its layers are built with
// WOBBLE_ENGINE_INTERNAL; anything else that reaches for the back room (the shell, a game, a game's
// test) stops here.
#pragma once
#ifndef WOBBLE_ENGINE_INTERNAL
#error "only the engine includes engine/internal/: use the headers in engine/"
#endif
