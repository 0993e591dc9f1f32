#pragma once
// What the five command icons share: an exact silhouette filled by a shading rule, edges mixed
// towards the grey of the button, then the values that must hold set last.

#include <functional>
#include <span>

#include "art/art_data.h"
#include "art/picture.h"

namespace zel::art::side_panel {

// The silhouette tables list runs: row below T, first and last column.
bool inSilhouette(const NumberTable& runs, int x, int k);
// An edge pixel has one of its eight neighbours outside the silhouette.
bool bordersBody(const NumberTable& runs, int x, int k);

Colour mixColours(Colour a, Colour b, int percentOfB);
Colour greyish(int r, int g, int b, int percentGrey); // (r, g, b) mixed with PanelGrey

using IconShade = std::function<Colour(int x, int k)>;

// Fills every pixel of the silhouette with shade(x, k); edge pixels are mixed `edgeMix` percent
// towards PanelGrey unless keepEdge(x, k) says their shade is final already. A pixel that would
// come out exactly PanelGrey is nudged, since every silhouette pixel must differ from the body.
void paintIcon(Picture& p, int top, const NumberTable& runs, const IconShade& shade, int edgeMix,
               const std::function<bool(int x, int k)>& keepEdge = {});

} // namespace zel::art::side_panel
