// The picture every builder composes in: which pixels are plotted, what they hold, and the order in
// which they are handed on, over sizes whose rows start and end anywhere in a word of marks.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "art/picture.h"

namespace zel {
namespace {

using art::Picture;

struct Plot {
  int x, y;
  Colour colour;
  bool operator==(const Plot&) const = default;
};

// Sets and unsets pixels in an order that is the same every run, black among the colours.
void scatter(Picture& p, uint32_t seed) {
  uint32_t r = seed;
  const auto next = [&r] { return r = r * 1664525u + 1013904223u; };
  const int area = p.width() * p.height();
  for (int k = 0; k < area; ++k) {
    const int x = static_cast<int>(next() >> 8) % p.width(), y = static_cast<int>(next() >> 8) % p.height();
    const uint32_t roll = next() >> 24;
    if (roll < 40) p.unset(x, y);
    else p.set(x, y, roll < 60 ? 0 : next());
  }
}

std::vector<Plot> plottedByLookup(const Picture& p) {
  std::vector<Plot> plots;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.plotted(x, y)) plots.push_back({x, y, p.at(x, y)});
  return plots;
}

TEST(Picture, VisitsEveryPlottedPixelOnceRowByRowWhereverRowsMeetWords) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {1, 130}, {63, 3}, {64, 2}, {65, 3}, {130, 5}, {7, 19}, {200, 1}};
  for (const auto& s : sizes) {
    for (uint32_t seed : {1u, 77u}) {
      SCOPED_TRACE(::testing::Message() << s.width << " by " << s.height << ", seed " << seed);
      Picture p(s.width, s.height);
      scatter(p, seed);
      std::vector<Plot> visited;
      p.visitPlotted([&](int x, int y, Colour c) { visited.push_back({x, y, c}); });
      const std::vector<Plot> expected = plottedByLookup(p);
      EXPECT_EQ(visited, expected);
      EXPECT_EQ(p.plottedCount(), expected.size());
      // Partly plotted: both plotted and unplotted stretches are walked.
      if (s.width * s.height > 1) {
        EXPECT_GT(expected.size(), 0u);
        EXPECT_LT(expected.size(), static_cast<size_t>(s.width * s.height));
      }
    }
  }
}

TEST(Picture, NothingOutsideIsPlottedOrWritten) {
  Picture p(65, 2);
  const int outside[][2] = {{-1, 0}, {65, 0}, {0, -1}, {0, 2}, {64, -1}, {-1, 1}};
  for (const auto& o : outside) p.set(o[0], o[1], 0x123456);
  EXPECT_EQ(p.plottedCount(), 0u);
  EXPECT_EQ(p, Picture(65, 2)) << "a plot outside spilled into the picture";
  p.set(64, 0, 7);
  for (const auto& o : outside) EXPECT_FALSE(p.plotted(o[0], o[1])) << o[0] << "," << o[1];
  EXPECT_TRUE(p.plotted(64, 0));
  EXPECT_FALSE(p.plotted(0, 1)) << "the pixel after a row's last shares its word, not its mark";
}

TEST(Picture, AnUnsetPixelIsAsNeverPlottedAndBlackIsAColour) {
  Picture p(70, 3), untouched(70, 3);
  p.set(63, 0, 0);
  p.set(64, 0, 0xFF0000);
  p.set(5, 2, 0);
  EXPECT_TRUE(p.plotted(63, 0)) << "black is plotted like any colour";
  EXPECT_EQ(p.plottedCount(), 3u);
  p.unset(63, 0);
  p.unset(64, 0);
  p.unset(5, 2);
  EXPECT_EQ(p, untouched);
  EXPECT_EQ(p.at(64, 0), 0u);
}

} // namespace
} // namespace zel
