#pragma once
// The recipes of the game's sounds, each rendered to exactly the frame count it is given.

#include "dsp.h"

namespace synth {

Track levelCompleteFanfare(int rate, size_t frames);
Track click(int rate, size_t frames);
Track positionRestored(int rate, size_t frames);
Track positionStored(int rate, size_t frames);
Track step(int rate, size_t frames);
Track takeBack(int rate, size_t frames);
Track restart(int rate, size_t frames);
Track backgroundMusic(int rate, size_t frames);

} // namespace synth
