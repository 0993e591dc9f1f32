// The painting primitives every builder shares: a map painted over pixels already laid, with and
// without clearing the pixels its unplotted symbol marks, and named pixels shifted to their place.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "art/art_data.h"

namespace zel {
namespace {

using art::CharMap;
using art::LegendEntry;
using art::Picture;

constexpr Colour Laid = packColour(10, 20, 30);
constexpr Colour Red = packColour(200, 0, 0);

constexpr std::array<LegendEntry, 3> Legend = {{
    {'.', LegendEntry::Unplotted, 0, 0},
    {'r', LegendEntry::Coloured, Red, 0},
    {'1', LegendEntry::Code, 0, 1},
}};
constexpr std::array<std::string_view, 2> Rows = {"r.1", ".r."};
constexpr CharMap Map{3, 2, Rows, Legend};

// A 5 by 4 picture wholly laid with one colour, the map painted with its corner at (1, 1).
template <class Paint> Picture paintedOverLaid(Paint paint) {
  Picture p(5, 4);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) p.set(x, y, Laid);
  paint(p, Map, 1, 1);
  return p;
}

TEST(PaintMap, ColoursItsSymbolsAndLeavesTheRestOrClearsItsHoles) {
  struct Case {
    const char* name;
    void (*paint)(Picture&, const CharMap&, int, int);
    bool holesCleared;
  };
  for (const Case& c : {Case{"paintMap", art::paintMap, false}, Case{"paintMapWithHoles", art::paintMapWithHoles, true}}) {
    SCOPED_TRACE(c.name);
    const Picture p = paintedOverLaid(c.paint);
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const bool inMap = x >= 1 && x <= 3 && y >= 1 && y <= 2;
        const char symbol = inMap ? Rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)] : ' ';
        if (symbol == '.' && c.holesCleared) {
          EXPECT_FALSE(p.plotted(x, y)) << x << "," << y;
          continue;
        }
        ASSERT_TRUE(p.plotted(x, y)) << x << "," << y;
        // A code symbol is the builder's to read: neither primitive paints or clears it.
        EXPECT_EQ(p.at(x, y), symbol == 'r' ? Red : Laid) << x << "," << y;
      }
  }
}

TEST(SetNamedPixels, SetsEachListedPixelShiftedToItsPlace) {
  const std::array<art::NamedPixel, 2> named = {{{0, 0, Red}, {2, 1, 0}}};
  Picture p(6, 5);
  art::setNamedPixels(p, named, 3, 2);
  EXPECT_EQ(p.plottedCount(), 2u);
  EXPECT_EQ(p.at(3, 2), Red);
  EXPECT_TRUE(p.plotted(5, 3)) << "black is plotted like any other colour";
  EXPECT_EQ(p.at(5, 3), 0u);
}

} // namespace
} // namespace zel
