#pragma once
// The elements the side panel is composed of; each writes its own pixels into the picture.

#include <functional>

#include "art/art_data.h"
#include "art/picture.h"
#include "art/side_panel/side_panel_data.h"
#include "model/commands.h"

namespace zel::art::side_panel {

// The panel's shared colours by their symbol in the palette table; a symbol the table lacks does
// not build.
consteval Colour paletteColour(char symbol) {
  for (const LegendEntry& e : data::palette.legend)
    if (e.symbol == symbol) return e.colour;
  throw "no such symbol in the side panel's palette";
}

void drawFrameAndField(Picture& picture);
void drawButtonRing(Picture& picture, int top);
void drawKeyCap(Picture& picture, int top);
void drawKeyLegend(Picture& picture, const Command& command, int top);
void drawCaption(Picture& picture, const Command& command, int top);
void drawCostBadge(Picture& picture, int32_t cost, int top);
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

// What the five command icons share: an exact silhouette filled by a shading rule, edges mixed
// towards the grey of the button, then the values that must hold set last.

// The silhouette tables list runs: row below T, first and last column.
bool inSilhouette(const NumberTable& runs, int x, int k);
// An edge pixel has one of its eight neighbours outside the silhouette.
bool bordersBody(const NumberTable& runs, int x, int k);

using IconShade = std::function<Colour(int x, int k)>;

// Fills every pixel of the silhouette with shade(x, k); edge pixels are mixed `edgeMix` percent
// towards the panel's grey unless keepEdge(x, k) says their shade is final already. A pixel that
// would come out exactly that grey is nudged, since every silhouette pixel must differ from the body.
void drawShadedIcon(Picture& p, int top, const NumberTable& runs, const IconShade& shade, int edgeMix,
                    const std::function<bool(int x, int k)>& keepEdge = {});

} // namespace zel::art::side_panel
