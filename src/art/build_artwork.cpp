#include "art/builders.h"

namespace zel::art {

void buildArtwork(Runtime& rt) {
  buildTiles(rt);
  buildSidePanel(rt);
  buildStatusBar(rt);
  buildSpareTitle(rt);
  buildDigits(rt);
  buildGaugeSegments(rt);
  buildKeyMarker(rt);
  buildTickerCaptions(rt);
  buildLevelTitles(rt);
  buildPlayerFrames(rt);
  buildCrossIcon(rt);
  buildSayingCaptions(rt);
  buildConfirmBox(rt);
}

} // namespace zel::art
