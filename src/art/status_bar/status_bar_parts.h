#pragma once
// The status bar under the board, composed element by element in one picture before it becomes
// its sprite. Only the level box overlaps others: the caption "LEVEL" and the coin stand on its
// grey interior, so they are drawn after it.

#include "art/art_data.h"
#include "art/picture.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art::status_bar {

// The colours that more than one element uses, by their symbols in the palette table.
constexpr Colour paletteColour(char symbol) { return legendColour(data::palette, symbol); }

void drawCaptions(Picture& bar);
void drawGaugeTubes(Picture& bar);
void drawLevelBox(Picture& bar);
void drawScoreCoin(Picture& bar);
void drawTickerBox(Picture& bar);

Picture composeStatusBar();

} // namespace zel::art::status_bar
