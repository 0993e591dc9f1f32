#pragma once
// The elements of the cross icon: its outline and shadow rim, the red disc and the white X.

#include "art/picture.h"

namespace zel::art::icons {

// Inside the icon's round outline (the corners stay unplotted).
bool crossOutlined(int x, int y);
// The grey rim: the outline's end pixels, two deep in row 14 and the whole bottom row.
bool crossRim(int x, int y);
// One of the pixels that form the white X.
bool crossStroke(int x, int y);

// Every pixel inside the outline: the shadow rim and the red disc.
void drawDiscAndRim(Picture& picture);
// Lays the X and its fringe over the disc already in the picture.
void drawCrossStrokes(Picture& picture);
// Only the X may be this light in every channel.
constexpr int StrokeLevel = 190;
void keepOffStrokeLevel(Picture& picture);

} // namespace zel::art::icons
