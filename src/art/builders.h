#pragma once
// The artwork builders, called once at start-up in this order. Each owns its sprite numbers.

#include "platform/runtime.h"

namespace zel {

void buildTiles(Runtime& rt);          // 1, 3, 4, 25
void buildSidePanel(Runtime& rt);      // 5
void buildStatusBar(Runtime& rt);      // 7
void buildSpareTitle(Runtime& rt);     // 8
void buildDigits(Runtime& rt);         // 10..19
void buildGaugeSegments(Runtime& rt);  // 20, 21, 22
void buildKeyMarker(Runtime& rt);      // 23
void buildTickerCaptions(Runtime& rt); // 101..241
void buildLevelTitles(Runtime& rt);    // 5001..5100
void buildPlayerFrames(Runtime& rt);   // 6001..6012
void buildCrossIcon(Runtime& rt);      // 2555
void buildSayingCaptions(Runtime& rt); // 242..274
void buildConfirmBox(Runtime& rt);     // 275

} // namespace zel
