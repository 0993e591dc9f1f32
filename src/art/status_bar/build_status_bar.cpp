#include "art/builders.h"
#include "art/sprites.h"
#include "art/status_bar/status_bar_parts.h"

namespace zel::art {

namespace status_bar {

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
