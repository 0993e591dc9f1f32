#pragma once
// The elements the side panel is composed of; each writes its own pixels into the picture.

#include "art/art_data.h"
#include "art/picture.h"

namespace zel::art::side_panel {

// Like paintMap, but a map's unplotted symbol also clears the pixel: a groove or a cut corner must
// stay see-through whatever was laid under it.
void paintMapWithHoles(Picture& picture, const CharMap& map, int left, int top);

void drawFrameAndField(Picture& picture);
void drawButtonRing(Picture& picture, int top);
void drawKeyCap(Picture& picture, int top);
void drawKeyLegend(Picture& picture, int slot, int top);
void drawCaption(Picture& picture, int slot, int top);
void drawCostBadge(Picture& picture, int cost, int top);
void drawCoinPicture(Picture& picture, int top);
void drawCoinStacks(Picture& picture, int top);
void drawMinusDisc(Picture& picture, int top);
void drawCoinShadows(Picture& picture, int top);
void drawBackArrowIcon(Picture& picture, int top);
void drawMusicNoteIcon(Picture& picture, int top);
void drawLoudspeakerIcon(Picture& picture, int top);
void drawWarningTriangleIcon(Picture& picture, int top);
void drawSaveDiskIcon(Picture& picture, int top);
void drawTitle(Picture& picture);

} // namespace zel::art::side_panel
