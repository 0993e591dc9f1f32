/*
 * Checks the two sprites left in the headless runtime by the sayings caption builder: a 48×38
 * chess picture and a 30×30 check icon. The fixture runs the builder once and reads pixels back
 * through the runtime. opaque() gathers every non-zero pixel into a set of (x, y) pairs. That set
 * is compared with sets rebuilt from row-run tables (fromRuns) or from geometric rules
 * (discByRule, tickByRule). Colours are checked either exactly or, through within(), per channel
 * with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "art/builders.h"
#include "art/sayings/sayings_data.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

namespace data = art::sayings::data;
using PixelSet = std::set<std::pair<int, int>>;

constexpr Colour White = packColour(255, 255, 255);
constexpr Colour BoxGrey = packColour(89, 86, 82);

// The two pictures as the runtime holds them after the builder has run.
class SayingPictures : public testing::BuiltOnce<art::buildSayingCaptions> {
protected:
  static const Sprite* picture(SpriteId id) { return rt().sprite(id); }
  static Colour at(SpriteId id, int x, int y) { return rt().spritePixel(id, x, y); }
  // A pixel counts as opaque only when spritePixel returns a non-zero packed colour, so the shape
  // tests depend on the builder never writing 0 inside a silhouette.
  static PixelSet opaque(SpriteId id) {
    PixelSet set;
    const Sprite* s = rt().sprite(id);
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (at(id, x, y) != 0) set.insert({x, y});
    return set;
  }
  static int count(SpriteId id, Colour colour) {
    int n = 0;
    // Walks the sprite's pixel buffer directly and counts exact matches; each comparison adds 1 or
    // 0.
    for (Colour c : rt().sprite(id)->pixels) n += c == colour;
    return n;
  }
};

// Each table row is (y, first x, last x), inclusive at both ends: a row {5, 2, 4} adds (2,5),
// (3,5) and (4,5). A row whose last x is below its first adds nothing, and overlapping runs merge
// in the set.
PixelSet fromRuns(const art::NumberTable& runs) {
  PixelSet set;
  for (int r = 0; r < runs.rows(); ++r)
    for (int x = runs.at(r, 1); x <= runs.at(r, 2); ++x) set.insert({x, runs.at(r, 0)});
  return set;
}

// Each channel may differ by at most steps. With BoxGrey (89, 86, 82) and 31 steps, the red
// channel may run from 58 to 120.
bool within(Colour c, Colour reference, int steps) {
  return std::abs(colourRed(c) - colourRed(reference)) <= steps && std::abs(colourGreen(c) - colourGreen(reference)) <= steps &&
         std::abs(colourBlue(c) - colourBlue(reference)) <= steps;
}

TEST_F(SayingPictures, ChessPictureFillsExactlyItsSilhouette) {
  const Sprite* s = picture(sprite::ChessPicture);
  ASSERT_EQ(s->width, 48);
  ASSERT_EQ(s->height, 38);
  const PixelSet set = opaque(sprite::ChessPicture);
  EXPECT_EQ(set, fromRuns(data::chess_spans));
  EXPECT_EQ(set.size(), 979u);
  struct Fact {
    int x, y;
    bool set;
    const char* what;
  };
  const Fact facts[] = {
      {0, 0, false, "top left corner"},   {47, 0, false, "top right corner"}, {0, 37, false, "bottom left corner"},
      {47, 37, false, "bottom right corner"}, {30, 6, false, "the notch between queen and pawn"}, {32, 12, false, "the notch's foot"},
      {21, 0, false, "left of the ball"}, {22, 0, true, "the ball's top"},   {25, 0, true, "the ball's top"},
      {26, 0, false, "right of the ball"}, {23, 37, true, "the near corner"}, {24, 37, true, "the near corner"},
      {22, 37, false, "beside the near corner"}, {25, 37, false, "beside the near corner"},
  };
  for (const Fact& f : facts) EXPECT_EQ(set.count({f.x, f.y}) == 1, f.set) << f.what;
  // The full-width rows make the left and right edges solid there, unlike the transparent corners
  // checked above.
  for (int y = 21; y <= 25; ++y)
    for (int x = 0; x < 48; ++x) EXPECT_TRUE(set.count({x, y})) << "rows 21 to 25 run across the whole width";
}

TEST_F(SayingPictures, ChessPictureColoursKeepItsNamedPixelsAndNoPureBlack) {
  for (const art::NamedPixel& p : data::chess_named) EXPECT_EQ(at(sprite::ChessPicture, p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(at(sprite::ChessPicture, 4, 26), packColour(166, 162, 109));
  EXPECT_EQ(at(sprite::ChessPicture, 21, 5), White) << "the crown's highlight";
  EXPECT_EQ(at(sprite::ChessPicture, 20, 25), White) << "the base's highlight";
  EXPECT_EQ(at(sprite::ChessPicture, 34, 4), White) << "the pawn's highlight";
  // Every set pixel is opaque, so its colour is never pure black; the queen's black is (1, 1, 1).
  EXPECT_GT(count(sprite::ChessPicture, packColour(1, 1, 1)), 100);
  EXPECT_EQ(at(sprite::ChessPicture, 25, 15), packColour(1, 1, 1)) << "the shaft's black core";
}

TEST_F(SayingPictures, ChessPictureEdgeMeltsIntoTheTickerBoxGrey) {
  const PixelSet set = opaque(sprite::ChessPicture);
  int edges = 0, nearGrey = 0;
  for (const auto& [x, y] : set) {
    // A pixel is an edge pixel when any of its four neighbours is missing. Neighbours off the
    // sprite are never in the set, so pixels on the sprite's border count as edges too.
    const bool edge = !set.count({x - 1, y}) || !set.count({x + 1, y}) || !set.count({x, y - 1}) || !set.count({x, y + 1});
    if (!edge) continue;
    ++edges;
    nearGrey += within(at(sprite::ChessPicture, x, y), BoxGrey, 31);
  }
  EXPECT_EQ(edges, 141);
  // At least 111 of the 141 edge pixels, about 79%, must lie within 31 levels of the box grey on
  // every channel.
  EXPECT_GE(nearGrey, 111);
}

// The disc's rule: centres within 15.2 of (15.0, 14.7), three near-black pixels just outside it
// and two just inside it left out.
PixelSet discByRule() {
  PixelSet set;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (std::hypot(x + 0.5 - 15.0, y + 0.5 - 14.7) <= 15.2) set.insert({x, y});
  // Inserting a pixel that is already present or erasing one that is absent changes nothing, so
  // these exceptions can be listed without knowing the rule's result.
  for (auto p : {std::pair{29, 19}, {2, 23}, {27, 23}}) set.insert(p);
  for (auto p : {std::pair{26, 24}, {24, 26}}) set.erase(p);
  return set;
}

PixelSet tickByRule() {
  PixelSet set;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // d and s follow the two diagonals. The short arm is four diagonals (d from −9 to −6) cut to
      // s 22..32. The long arm is three anti-diagonals (s from 30 to 32) cut to d −9..13. For
      // example, (8, 15) has d −7 and s 23, so it lies on the short arm.
      const int d = x - y, s = x + y;
      if ((d >= -9 && d <= -6 && s >= 22 && s <= 32) || (s >= 30 && s <= 32 && d >= -9 && d <= 13)) set.insert({x, y});
    }
  return set;
}

TEST_F(SayingPictures, CheckIconIsTheDiscOfItsRowRuns) {
  const Sprite* s = picture(sprite::CheckIcon);
  ASSERT_EQ(s->width, 30);
  ASSERT_EQ(s->height, 30);
  const PixelSet set = opaque(sprite::CheckIcon);
  EXPECT_EQ(set, discByRule());
  EXPECT_EQ(set, fromRuns(data::check_runs));
  EXPECT_EQ(set.size(), 723u);
  struct Corner {
    int x0, y0, dx, dy, transparent;
  };
  // Each corner outside the disc, counted from the sprite's corner pixel.
  for (const Corner& c : {Corner{0, 0, 1, 1, 41}, {29, 0, -1, 1, 41}, {0, 29, 1, -1, 47}, {29, 29, -1, -1, 48}}) {
    int n = 0;
    for (int j = 0; j < 15; ++j)
      for (int i = 0; i < 15; ++i) n += !set.count({c.x0 + c.dx * i, c.y0 + c.dy * j});
    EXPECT_EQ(n, c.transparent) << c.x0 << "," << c.y0;
  }
}

TEST_F(SayingPictures, CheckIconTickHighlightAndFringeHaveTheirColours) {
  PixelSet white;
  for (const auto& p : opaque(sprite::CheckIcon))
    if (at(sprite::CheckIcon, p.first, p.second) == White) white.insert(p);
  PixelSet expected = tickByRule();
  // Pins the stroke at 50 pixels before the highlight's five-pixel cross centred on (13, 10) is
  // merged in.
  ASSERT_EQ(expected.size(), 50u);
  for (auto p : {std::pair{13, 10}, {12, 10}, {14, 10}, {13, 9}, {13, 11}}) expected.insert(p);
  EXPECT_EQ(white, expected) << "pure white is the stroke and the highlight's middle cross alone";
  struct Named {
    int x, y, r, g, b;
  };
  const Named named[] = {{12, 9, 250, 253, 239}, {14, 9, 247, 251, 229}, {12, 11, 255, 254, 255}, {14, 11, 254, 255, 251},
                         {7, 1, 0, 1, 0},        {22, 1, 0, 1, 0},        {29, 19, 0, 1, 0},       {25, 25, 0, 1, 0},
                         {2, 23, 1, 2, 0},       {27, 23, 1, 2, 1}};
  for (const Named& n : named) EXPECT_EQ(at(sprite::CheckIcon, n.x, n.y), packColour(n.r, n.g, n.b)) << n.x << "," << n.y;
}

TEST_F(SayingPictures, CheckIconIsGreenLitFromTheUpperLeft) {
  // Outside the glow and the tick, green leads and red stays about half of it.
  int greens = 0;
  for (const auto& [x, y] : opaque(sprite::CheckIcon)) {
    const Colour c = at(sprite::CheckIcon, x, y);
    // Unlike discByRule, this uses integer coordinates. It skips the glow within 9 of (13, 10) and
    // the pure-white tick.
    if (std::hypot(x - 13, y - 10) < 9 || c == White) continue;
    EXPECT_GE(colourGreen(c), colourRed(c)) << x << "," << y;
    EXPECT_GE(colourGreen(c), colourBlue(c)) << x << "," << y;
    ++greens;
  }
  EXPECT_GT(greens, 300);
  // The upper left is lighter than the lower right, and the top rim lighter than the bottom one.
  auto luma = [](Colour c) { return colourRed(c) + colourGreen(c) + colourBlue(c); };
  EXPECT_GT(luma(at(sprite::CheckIcon, 9, 7)), luma(at(sprite::CheckIcon, 23, 22)));
  EXPECT_GT(luma(at(sprite::CheckIcon, 15, 0)), luma(at(sprite::CheckIcon, 15, 29)));
}

} // namespace
} // namespace zel
