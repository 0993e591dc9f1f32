// Must not compile: the progress file's layer lies below the game.
#include "game/game.h"
