/*
 * Keeps the one list of thirteen named artwork builders and runs them in list order. The array is
 * a function-local static constexpr, so every caller, the start-up benchmark included, gets the
 * same builders in the same order.
 */
#include "art/builders.h"

namespace zel::art {

const std::array<Builder, 13>& artworkBuilders() {
  static constexpr std::array<Builder, 13> builders = {{
      {"tiles", buildTiles},
      {"sidePanel", buildSidePanel},
      {"statusBar", buildStatusBar},
      {"spareTitle", buildSpareTitle},
      {"digits", buildDigits},
      {"gaugeSegments", buildGaugeSegments},
      {"keyMarker", buildKeyMarker},
      {"tickerCaptions", buildTickerCaptions},
      {"levelTitles", buildLevelTitles},
      {"playerFrames", buildPlayerFrames},
      {"crossIcon", buildCrossIcon},
      {"sayingCaptions", buildSayingCaptions},
      {"confirmBox", buildConfirmBox},
  }};
  return builders;
}

void buildArtwork(Runtime& rt) {
  // Each builder gets the same runtime, one after another.
  for (const Builder& b : artworkBuilders()) b.build(rt);
}

} // namespace zel::art
