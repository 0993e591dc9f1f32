#pragma once
// The status bar under the board, composed element by element in one picture before it becomes
// its sprite. Only the level box overlaps others: the caption "LEVEL" and the coin stand on its
// grey interior, so they are drawn after it.

#include "art/picture.h"

namespace zel::art::status_bar {

// The colours that more than one element uses, in the order of the palette table.
enum class StatusBarPalette {
  OutlineInk,
  FrameOrange,
  FrameBrown,
  FrameGlint,
  FillGrey,
  FillShadow,
  FillLight,
  GlassGrey,
  CaptionWhite,
};
Colour paletteColour(StatusBarPalette name);

void drawCaptions(Picture& bar);
void drawGaugeTubes(Picture& bar);
void drawLevelBox(Picture& bar);
void drawScoreCoin(Picture& bar);
void drawTickerBox(Picture& bar);

Picture composeStatusBar();

} // namespace zel::art::status_bar
