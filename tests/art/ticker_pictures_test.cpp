#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "art/builders.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

constexpr Colour White = packColour(255, 255, 255);
constexpr Colour Cyan = packColour(0, 255, 255);
constexpr Colour LinkCorner = packColour(242, 132, 21);
constexpr Colour PlainCorner = packColour(242, 131, 18);
constexpr Colour Ring = packColour(241, 136, 30);
constexpr Colour Tinted = packColour(240, 142, 44);
constexpr Colour Bright = packColour(255, 151, 47);
constexpr Colour BrightCorner = packColour(243, 144, 45);
constexpr Colour Crossed = packColour(245, 130, 18);

// The two pictures as the runtime holds them after the builder has run.
class TickerPictures : public testing::BuiltOnce<art::buildTickerCaptions> {
protected:
  static Colour at(SpriteId id, int x, int y) { return rt().spritePixel(id, x, y); }
  static const Sprite& sprite(SpriteId id) { return *rt().sprite(id); }
};

constexpr SpriteId Logo = sprite::MakerLogo;
constexpr SpriteId Hearts = sprite::Hearts;
constexpr int PictogramBottom = 37;

// ---------------------------------------------------------------------------------------------
// The maker's logo.

struct Node {
  bool cyan;
  int left, top;
};
// The six nodes as the logo's description places them.
const Node Nodes[] = {{false, 113, 0}, {true, 87, 6}, {false, 71, 10}, {true, 71, 22}, {false, 87, 26}, {true, 113, 32}};

bool isCyan(Colour c) { return c == Cyan; }
bool isOrange(Colour c) { return c != 0 && !isCyan(c) && colourRed(c) >= 240 && colourBlue(c) <= 47; }
bool inCrossing(int x, int y) { return (y == 18 || y == 19) && (x == 79 || x == 80 || x == 99 || x == 100); }

TEST_F(TickerPictures, LogoBandsLeaveColumnZeroAndTheGapEmpty) {
  const Sprite& s = sprite(Logo);
  ASSERT_EQ(s.width, 190);
  ASSERT_EQ(s.height, 50);
  bool row0 = false, row49 = false, col189 = false;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 190; ++x) {
      const bool lit = at(Logo, x, y) != 0;
      if (x == 0 || (y >= 38 && y <= 42)) {
        EXPECT_FALSE(lit) << x << "," << y;
      }
      if (y <= PictogramBottom && (x < 71 || x > 118)) {
        EXPECT_FALSE(lit) << "pictogram outside its columns at " << x << "," << y;
      }
      row0 = row0 || (y == 0 && lit);
      row49 = row49 || (y == 49 && lit);
      col189 = col189 || (x == 189 && lit);
    }
  EXPECT_TRUE(row0 && row49 && col189);
}

TEST_F(TickerPictures, PictogramHas304PixelsInNineColoursHalfCyanHalfOrange) {
  int cyan = 0, orange = 0, other = 0;
  std::set<Colour> colours;
  for (int y = 0; y <= PictogramBottom; ++y)
    for (int x = 0; x < 190; ++x) {
      const Colour c = at(Logo, x, y);
      if (c == 0) continue;
      colours.insert(c);
      cyan += isCyan(c);
      orange += isOrange(c);
      other += !isCyan(c) && !isOrange(c);
    }
  EXPECT_EQ(cyan, 152);
  EXPECT_EQ(orange, 152);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(colours.size(), 9u);
}

TEST_F(TickerPictures, NodesAreRingsRoundEmptyHolesWithABrightInnerRing) {
  for (const Node& n : Nodes) {
    SCOPED_TRACE(::testing::Message() << "node at " << n.left << "," << n.top);
    for (int dy = 0; dy < 6; ++dy)
      for (int dx = 0; dx < 6; ++dx) {
        const Colour c = at(Logo, n.left + dx, n.top + dy);
        const bool hole = dx >= 2 && dx <= 3 && dy >= 2 && dy <= 3;
        const bool inner = !hole && dx >= 1 && dx <= 4 && dy >= 1 && dy <= 4;
        const bool innerCorner = inner && (dx == 1 || dx == 4) && (dy == 1 || dy == 4);
        if (hole) {
          EXPECT_EQ(c, 0u) << dx << "," << dy;
        } else if (n.cyan) {
          EXPECT_EQ(c, Cyan) << dx << "," << dy;
        } else if (inner) {
          EXPECT_EQ(c, innerCorner ? BrightCorner : Bright) << dx << "," << dy;
        } else {
          EXPECT_TRUE(isOrange(c)) << dx << "," << dy;
        }
      }
  }
}

TEST_F(TickerPictures, OrangeRingsCarryTheirStatedColours) {
  struct Stated {
    int x, y;
    Colour colour;
  };
  const std::vector<Stated> stated = {
      // Corners where a link attaches, and orange 1's bottom right.
      {113, 5, LinkCorner}, {118, 5, LinkCorner}, {76, 15, LinkCorner}, {87, 26, LinkCorner}, {92, 26, LinkCorner},
      // Orange 1's top row after its first pixel, and the pixel over its bottom right corner.
      {114, 0, Tinted}, {115, 0, Tinted}, {116, 0, Tinted}, {117, 0, Tinted}, {118, 0, Tinted}, {118, 4, Tinted},
      // Orange 1's bright right side.
      {118, 1, packColour(252, 149, 46)}, {118, 2, Bright}, {118, 3, BrightCorner},
      // Orange 2's left side between its corners.
      {71, 11, Tinted}, {71, 12, Tinted}, {71, 13, Tinted}, {71, 14, Tinted},
      // The crossing block's across pixels and the two marked pixels of the left link.
      {99, 18, Crossed}, {100, 19, Crossed}, {78, 17, Crossed}, {81, 20, Crossed},
  };
  for (const Stated& s : stated) EXPECT_EQ(at(Logo, s.x, s.y), s.colour) << s.x << "," << s.y;
  // The six plain corners take one of their two colours.
  for (auto [x, y] : {std::pair{113, 0}, {71, 10}, {76, 10}, {71, 15}, {87, 31}, {92, 31}}) {
    const Colour c = at(Logo, x, y);
    EXPECT_TRUE(c == PlainCorner || c == Ring) << x << "," << y;
  }
}

TEST_F(TickerPictures, LinksAreStaircasesOfBlocksCrossingTwice) {
  struct Link {
    bool cyan;
    int left, top, blocks, step;
  };
  // From corner to corner: each block two columns and two rows on from the last.
  const Link links[] = {{true, 77, 20, 5, -2}, {true, 93, 12, 10, 2}, {false, 77, 16, 5, 2}, {false, 93, 24, 10, -2}};
  for (const Link& l : links)
    for (int b = 0; b < l.blocks; ++b) {
      const int x = l.left + 2 * b, y = l.top + b * l.step;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const Colour c = at(Logo, x + dx, y + dy);
          ASSERT_NE(c, 0u) << x + dx << "," << y + dy;
          if (inCrossing(x + dx, y + dy)) continue;
          EXPECT_EQ(isCyan(c), l.cyan) << x + dx << "," << y + dy;
          if (l.cyan) continue;
          // Orange shows a lighter line along the link.
          const bool along = l.step > 0 ? dx == dy : dx != dy;
          if (c != Crossed) {
            EXPECT_EQ(c, along ? LinkCorner : PlainCorner) << x + dx << "," << y + dy;
          }
        }
    }
  for (int y = 18; y <= 19; ++y)
    for (int x : {79, 80}) EXPECT_EQ(at(Logo, x, y), Cyan) << "the left crossing is cyan";
  for (int y = 18; y <= 19; ++y)
    for (int x : {99, 100}) EXPECT_TRUE(isOrange(at(Logo, x, y))) << "the right crossing is orange";
}

TEST_F(TickerPictures, PictogramMirrorsAcrossItsMiddleWithColoursExchanged) {
  int checked = 0;
  for (int y = 0; y <= PictogramBottom; ++y)
    for (int x = 71; x <= 118; ++x) {
      const Colour c = at(Logo, x, y);
      const Colour m = at(Logo, x, PictogramBottom - y);
      if (inCrossing(x, y)) continue;
      EXPECT_EQ(c != 0, m != 0) << x << "," << y;
      if (c == 0) continue;
      EXPECT_NE(isCyan(c), isCyan(m)) << x << "," << y;
      ++checked;
    }
  EXPECT_EQ(checked, 304 - 8);
}

TEST_F(TickerPictures, WordmarkIsMostlyWhiteWithFringesBesideItsStrokes) {
  int white = 0, total = 0;
  for (int y = 43; y <= 49; ++y)
    for (int x = 1; x <= 189; ++x) {
      const Colour c = at(Logo, x, y);
      if (c == 0) continue;
      ++total;
      if (c == White) {
        ++white;
        continue;
      }
      // Every coloured pixel touches the lettering (white or a near-white tint), left, right,
      // above or below.
      auto stroke = [&](int sx, int sy) {
        const Colour n = at(Logo, sx, sy);
        return sy >= 43 && sy <= 49 && n != 0 && std::min({colourRed(n), colourGreen(n), colourBlue(n)}) >= 224;
      };
      const bool beside = stroke(x - 1, y) || stroke(x + 1, y) || stroke(x, y - 1) || stroke(x, y + 1);
      EXPECT_TRUE(beside) << x << "," << y;
    }
  EXPECT_GE(white * 10, total * 7) << "about four in five pixels are white";
  EXPECT_LE(white * 10, total * 9);
  for (int x = 1; x <= 189; ++x) {
    bool any = false;
    for (int y = 43; y <= 49; ++y) any = any || at(Logo, x, y) != 0;
    if (x == 1 || x == 189) {
      EXPECT_TRUE(any) << "the wordmark spans columns 1 to 189";
    }
  }
}

// A stroke pixel is white or one of the near-white tints; fringes are darker in some channel.
bool isStroke(Colour c) { return c != 0 && std::min({colourRed(c), colourGreen(c), colourBlue(c)}) >= 224; }

TEST_F(TickerPictures, WordmarkHasTheLetteringsWeightAndEightLetters) {
  int total = 0, white = 0, fringes = 0;
  int strokesInRow[7] = {};
  std::vector<bool> strokeColumn(190, false);
  for (int y = 43; y <= 49; ++y)
    for (int x = 1; x <= 189; ++x) {
      const Colour c = at(Logo, x, y);
      if (c == 0) continue;
      ++total;
      white += c == White;
      fringes += c != White;
      if (isStroke(c)) {
        ++strokesInRow[y - 43];
        strokeColumn[x] = true;
      }
    }
  // The drawn wordmark holds about 492 pixels, 92 of them fringes.
  EXPECT_GE(total * 10, 492 * 9);
  EXPECT_LE(total * 10, 492 * 11);
  EXPECT_GE(fringes * 10, 92 * 8);
  EXPECT_LE(fringes * 10, 92 * 12);
  EXPECT_GE(white * 100, total * 75) << "about four in five pixels are white";
  EXPECT_LE(white * 100, total * 85);

  // The bars stand on the top, middle and bottom rows: each of those rows holds more of the
  // lettering than any row between them.
  const int leastBarRow = std::min({strokesInRow[0], strokesInRow[3], strokesInRow[6]});
  for (int row : {1, 2, 4, 5}) EXPECT_LT(strokesInRow[row], leastBarRow) << "row " << 43 + row;

  // Q U E N T I V A: eight letters apart from one another, the I the narrowest.
  std::vector<int> widths;
  for (int x = 1; x <= 189; ++x)
    if (strokeColumn[x] && !strokeColumn[x - 1]) widths.push_back(1);
    else if (strokeColumn[x]) ++widths.back();
  ASSERT_EQ(widths.size(), 8u);
  EXPECT_EQ(std::min_element(widths.begin(), widths.end()) - widths.begin(), 5) << "the I";
  for (int w : widths) EXPECT_GE(w, 10);
}

// ---------------------------------------------------------------------------------------------
// The hearts.

TEST_F(TickerPictures, HeartsAreThreeIdenticalCopies41ColumnsApart) {
  const Sprite& s = sprite(Hearts);
  ASSERT_EQ(s.width, 105);
  ASSERT_EQ(s.height, 20);
  int count = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 105; ++x) {
      const Colour c = at(Hearts, x, y);
      count += c != 0;
      if ((x >= 23 && x <= 40) || (x >= 64 && x <= 81)) {
        EXPECT_EQ(c, 0u) << x << "," << y;
      }
      if (x < 23) {
        EXPECT_EQ(at(Hearts, x + 41, y), c) << x << "," << y;
        EXPECT_EQ(at(Hearts, x + 82, y), c) << x << "," << y;
      }
    }
  EXPECT_EQ(count, 3 * 372);
}

TEST_F(TickerPictures, OneHeartHasItsShapeShadowAndNotch) {
  // First and last column of each row of one heart (rows 0 to 16) and its shadow (17 to 19).
  const std::pair<int, int> rows[20] = {{2, 20}, {1, 21}, {0, 21}, {0, 22}, {0, 22}, {0, 22}, {0, 22},
                                        {0, 22}, {0, 22}, {1, 21}, {2, 20}, {2, 19}, {4, 18}, {5, 17},
                                        {5, 16}, {7, 15}, {8, 14}, {1, 19}, {0, 20}, {1, 19}};
  int body = 0, shadow = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 23; ++x) {
      const bool expected = x >= rows[y].first && x <= rows[y].second && !(y == 0 && x == 11);
      const bool lit = at(Hearts, x, y) != 0;
      EXPECT_EQ(lit, expected) << x << "," << y;
      (y < 17 ? body : shadow) += lit;
    }
  EXPECT_EQ(body, 313);
  EXPECT_EQ(shadow, 59);
  for (int notch : {11, 52, 93}) EXPECT_EQ(at(Hearts, notch, 0), 0u);
  // Column 0 only in rows 2 to 8 and 18, column 104 only in rows 3 to 8.
  for (int y = 0; y < 20; ++y) {
    EXPECT_EQ(at(Hearts, 0, y) != 0, (y >= 2 && y <= 8) || y == 18) << y;
    EXPECT_EQ(at(Hearts, 104, y) != 0, y >= 3 && y <= 8) << y;
  }
}

TEST_F(TickerPictures, HeartShadingFollowsTheLight) {
  EXPECT_EQ(at(Hearts, 3, 4), packColour(253, 247, 234)) << "the highlight's centre";
  // The notch pixel under the gap is grey; the point runs on into the shadow in reddish tones.
  const Colour notch = at(Hearts, 11, 1);
  EXPECT_LT(std::abs(colourRed(notch) - colourBlue(notch)), 40);
  for (auto [x, y] : {std::pair{10, 17}, {11, 17}, {12, 17}, {11, 18}}) {
    const Colour c = at(Hearts, x, y);
    EXPECT_GT(colourRed(c), colourGreen(c) + 60) << x << "," << y;
  }
  // The shadow darkens from its ends to column 9 of its middle row.
  int darkest = -1, darkestSum = 1 << 20;
  for (int x = 0; x <= 20; ++x) {
    const Colour c = at(Hearts, x, 18);
    const bool point = x == 11;
    if (point) continue;
    EXPECT_LT(std::abs(colourRed(c) - colourBlue(c)), 12) << "grey at " << x;
    const int sum = colourRed(c) + colourGreen(c) + colourBlue(c);
    if (sum < darkestSum) darkestSum = sum, darkest = x;
  }
  EXPECT_EQ(darkest, 9);
  EXPECT_EQ(at(Hearts, 9, 18), packColour(60, 58, 56));
  // The lower middle of the right lobe is darker and redder than the left lobe.
  const Colour right = at(Hearts, 15, 6), left = at(Hearts, 5, 5);
  EXPECT_LT(colourGreen(right), colourGreen(left));
  EXPECT_GT(colourRed(right), 2 * colourGreen(right));
  std::set<Colour> colours;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 23; ++x)
      if (at(Hearts, x, y) != 0) colours.insert(at(Hearts, x, y));
  EXPECT_GE(colours.size(), 250u) << "nearly every pixel has a colour of its own";
}

} // namespace
} // namespace zel
