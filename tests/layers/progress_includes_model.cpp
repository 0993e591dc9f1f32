// Must compile: the state record lies below the progress file's layer.
#include "model/game_state.h"
#include "progress/progress.h"
