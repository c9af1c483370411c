// Must not compile: a game that reaches for Box2D itself.
#include <box2d/box2d.h>
