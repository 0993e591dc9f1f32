#include "art/builders.h"
#include "art/sprites.h"
#include "art/status_bar/status_bar.h"
#include "art/status_bar/status_bar_data.h"

namespace zel::art {

namespace status_bar {

Colour paletteColour(StatusBarPalette name) {
  const auto colour = data::palette.row(static_cast<int>(name));
  return packColour(colour[0], colour[1], colour[2]);
}

Picture composeStatusBar() {
  Picture bar(sprite::StatusBarWidth, sprite::StatusBarHeight);
  drawGaugeTubes(bar);
  drawLevelBox(bar); // before the lettering and the coin, whose pixels replace its fill
  drawCaptions(bar);
  drawScoreCoin(bar);
  drawTickerBox(bar);
  return bar;
}

} // namespace status_bar

void buildStatusBar(Runtime& rt) { emitPicture(rt, sprite::StatusBar, status_bar::composeStatusBar()); }

} // namespace zel::art
