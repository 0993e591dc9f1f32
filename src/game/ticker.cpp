#include <algorithm>
#include <array>

#include "game/game.h"

#include "art/sprites.h"

namespace zel {

namespace {

constexpr int TickerShown = 0, TickerFadingOut = 1, TickerChoosing = 2, TickerFadingIn = 3;
constexpr int FirstItem = sprite::FirstTickerItem, LastItem = sprite::LastTickerItem;
constexpr int FullStrength = 250;
constexpr int32_t ShownFrames = 670; // the clock value at which the fade-out starts

constexpr int MakerLogoItem = 4, HeartsItem = 126, FormulaItem = 165, ChessItem = 173;

// Items are centred on x 947 by their built width, so a caption that changes width stays
// centred; these few keep their places one or two pixels off that centre.
constexpr std::array OneRight{4, 6, 9, 23, 25, 26, 33, 44, 51, 55, 59, 71, 97,
                              98, 112, 127, 129, 130, 135, 140, 143, 144, 157, 159, 169, 170};
constexpr std::array OneLeft{2,   8,   18,  34,  39,  42,  43,  46,  52,  58,  61,  64,  75,  79,
                             81,  88,  92,  100, 102, 103, 105, 110, 113, 114, 116, 117, 119, 120,
                             121, 123, 124, 126, 128, 131, 132, 133, 136, 145, 160, 166, 173};
constexpr int TwoLeftItem = FormulaItem;

template <size_t N> constexpr bool listed(const std::array<int, N>& items, int item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

int horizontalNudge(int item) {
  if (item == TwoLeftItem) return -2;
  if (listed(OneRight, item)) return 1;
  if (listed(OneLeft, item)) return -1;
  return 0;
}

// Captions go by their number of lines, read from the height: one line is 11 to 14 rows,
// two lines 30 to 33; the pictures and the formula have places of their own.
int tickerTop(int item, int height) {
  switch (item) {
  case MakerLogoItem: return 589;
  case HeartsItem: return 607;
  case FormulaItem: return 606;
  case ChessItem: return 594;
  default: return height <= 21 ? 609 : 600;
  }
}

} // namespace

void drawTickerItem(Game& game) {
  const GameState& s = game.s;
  const int item = s.tickerItem;
  if (item < FirstItem || item > LastItem) return;
  const SpriteId id = sprite::tickerItemSprite(item);
  const Sprite* picture = game.rt.sprite(id);
  if (!picture) return; // no builder has made it: nothing to show
  const int left = 947 - picture->width / 2 + horizontalNudge(item);
  game.rt.showSprite(id, left, tickerTop(item, picture->height), s.tickerIntensity);
}

void advanceTicker(Game& game) {
  GameState& s = game.s;
  // The four tests run in turn on what the previous one left, so one frame can end the
  // fade-out, choose the next item and start its fade-in.
  if (s.tickerClock == ShownFrames && s.tickerPhase == TickerShown) s.tickerPhase = TickerFadingOut;
  if (s.tickerPhase == TickerFadingOut) {
    if (s.tickerIntensity > 0)
      --s.tickerIntensity;
    else
      s.tickerPhase = TickerChoosing;
  }
  if (s.tickerPhase == TickerChoosing) {
    s.tickerItem = static_cast<uint8_t>(game.rt.randomBetween(LastItem, FirstItem));
    s.tickerPhase = TickerFadingIn;
  }
  if (s.tickerPhase == TickerFadingIn) {
    if (s.tickerIntensity < FullStrength) {
      ++s.tickerIntensity;
    } else {
      s.tickerClock = 0;
      s.tickerPhase = TickerShown;
    }
  }
}

} // namespace zel
