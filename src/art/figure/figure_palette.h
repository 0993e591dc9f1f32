#pragma once
// The colour classes of the figure frames and the rule that sorts a colour into one of them.

#include "art/tone.h"

namespace zel::art::figure {

// One of '#' outline, 'W' white, 'w' light grey, 'g' mid grey, 'd' dark grey, 'b' light blue,
// 'B' dark blue, 'Y' yellow, 'S' light warm, 's' dark warm, or '?' for a colour outside them all.
// Decided in whole numbers, so that the bounds between classes are exact.
char classifyFigureColour(Rgb c);

} // namespace zel::art::figure
