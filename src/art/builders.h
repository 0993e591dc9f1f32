#pragma once
// The artwork builders, called once at start-up in this order (buildArtwork). Each owns the
// sprite numbers that sprites.h gives it.

#include <array>

#include "platform/runtime.h"

namespace zel::art {

void buildTiles(Runtime& rt);
void buildSidePanel(Runtime& rt);
void buildStatusBar(Runtime& rt);
void buildSpareTitle(Runtime& rt);
void buildDigits(Runtime& rt);
void buildGaugeSegments(Runtime& rt);
void buildKeyMarker(Runtime& rt);
void buildTickerCaptions(Runtime& rt);
void buildLevelTitles(Runtime& rt);
void buildPlayerFrames(Runtime& rt);
void buildCrossIcon(Runtime& rt);
void buildSayingCaptions(Runtime& rt);
void buildConfirmBox(Runtime& rt);

// Pictures of their own that a builder above emits at their places among its sprites: the maker's
// logo and the hearts (buildTickerCaptions), the chess picture and the check icon
// (buildSayingCaptions).
void buildMakerLogo(Runtime& rt);
void buildHearts(Runtime& rt);
void buildChessPicture(Runtime& rt);
void buildCheckIcon(Runtime& rt);

struct Builder {
  const char* name;
  void (*build)(Runtime& rt);
};
// All thirteen, named, in the order above: the one place that order is kept.
const std::array<Builder, 13>& artworkBuilders();
// Runs them in that order.
void buildArtwork(Runtime& rt);

} // namespace zel::art
