#pragma once
// The player figure's frames by number and the data each draws from: its map of colour classes
// and its list of fixed colours, from the text under assets/art/figure/.

#include <span>

#include "art/art_data.h"

namespace zel::art::figure {

// Frame n is sprite::figureFrameSprite(n).
enum Frame : int {
  SideStanding = 1,
  SideStepOne,
  SideStepTwo,
  LeftStanding, // 4 to 6 mirror 1 to 3
  LeftStepOne,
  LeftStepTwo,
  BackStanding,
  BackStepOne,
  BackStepTwo,
  FrontStanding,
  FrontStepOne,
  FrontStepTwo,
};

// The frame's map of colour classes, or null for a frame drawn wholly as a mirror image. A map
// shorter than the frame holds the frame's lowest rows.
const CharMap* regionMap(int frame);

// The legend that every region map shares: each class symbol with its typical colour.
std::span<const LegendEntry> regionLegend();

// The colours fixed at places of the frame as it is shown; a mirrored frame's are carried back to
// the frame it mirrors when drawing.
std::span<const NamedPixel> namedPixels(int frame);

} // namespace zel::art::figure
