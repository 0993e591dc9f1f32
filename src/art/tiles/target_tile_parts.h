#pragma once
// What the target tile's files share: the plate is all greys, written straight into the picture.

#include <span>

#include "art/art_data.h"
#include "art/picture.h"

namespace zel::art::tiles {

inline void setGrey(Picture& picture, int x, int y, int grey) { picture.set(x, y, packColour(grey, grey, grey)); }

// The plate face's grey for a row, darker towards the front edge.
int plateRowGrey(int y);

// Whether (x, y) lies in the clover's four leaves (the stem aside).
bool cloverLeafPixel(int x, int y);

// The plate with its edges, screws and front; then the clover with its halo.
void drawPlate(Picture& picture);
void drawClover(Picture& picture);

} // namespace zel::art::tiles
