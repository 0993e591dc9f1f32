// The pixel noise the pictures are drawn with: each kind keeps within the reach its name and
// comment promise, uses the whole of it, and the generator is the published splitmix64.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "art/pixel_noise.h"

namespace zel {
namespace {

using art::Tone;

constexpr Tone Mid = {128, 128, 128};

TEST(PixelNoise, SplitMixRandomIsTheSplitMix64Sequence) {
  // The first outputs of splitmix64 from seed 0, as its author publishes them.
  art::SplitMixRandom r(0);
  EXPECT_EQ(r.next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(r.next(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(r.next(), 0x06C45D188009454Full);
  art::SplitMixRandom u(7);
  for (int i = 0; i < 1000; ++i) {
    const double v = u.between(-2.0, 3.0);
    ASSERT_GE(v, -2.0);
    ASSERT_LT(v, 3.0);
  }
}

TEST(PixelNoise, PixelHashDependsOnPlaceAndSaltOnly) {
  EXPECT_EQ(art::pixelHashSplitMix(5, 9, 3), art::pixelHashSplitMix(5, 9, 3));
  EXPECT_NE(art::pixelHashSplitMix(5, 9, 3), art::pixelHashSplitMix(6, 9, 3));
  EXPECT_NE(art::pixelHashSplitMix(5, 9, 3), art::pixelHashSplitMix(5, 10, 3));
  EXPECT_NE(art::pixelHashSplitMix(5, 9, 3), art::pixelHashSplitMix(5, 9, 4));
}

// Every step a kind of noise gives over a 64 by 64 field of places must be exactly the steps from
// -reach to reach: none outside, none missing.
TEST(PixelNoise, EachKindKeepsToItsReachAndUsesAllOfIt) {
  struct Case {
    std::string name;
    std::function<double(int x, int y)> step;
    int reach;
  };
  const Case cases[] = {
      {"grainStepShiftMultiply", [](int x, int y) { return art::grainStepShiftMultiply(1003, x, y, y % 3); }, 3},
      {"grainedLinear red", [](int x, int y) { return art::grainedLinear(Mid, x, y).r - 128; }, 2},
      {"grainedLinear blue, reach 3", [](int x, int y) { return art::grainedLinear(Mid, x, y, 3).b - 128; }, 3},
      {"grainedLinear at negative places", [](int x, int y) { return art::grainedLinear(Mid, -x, -y).g - 128; }, 2},
      {"grainedLinearTapered red", [](int x, int y) { return art::grainedLinearTapered(Mid, x, y).r - 128; }, 3},
      {"grainedLinearTapered green", [](int x, int y) { return art::grainedLinearTapered(Mid, x, y).g - 128; }, 2},
      {"grainedLinearTapered blue", [](int x, int y) { return art::grainedLinearTapered(Mid, x, y).b - 128; }, 1},
      {"grainedLinearNeutral", [](int x, int y) { return colourRed(art::grainedLinearNeutral(packColour(128, 128, 128), x, y)) - 128; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<double> steps;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) steps.insert(c.step(x, y));
    std::set<double> wanted;
    for (int s = -c.reach; s <= c.reach; ++s) wanted.insert(s);
    EXPECT_EQ(steps, wanted);
  }
}

TEST(PixelNoise, JitterStaysWithinOneAndReachesBothEnds) {
  double low = 1, high = -1;
  for (uint32_t seed : {1003u, 1004u})
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 32; ++x) {
        const double j = art::jitterMultiplyShift(seed, x, y);
        ASSERT_GE(j, -1.0);
        ASSERT_LE(j, 1.0);
        low = std::min(low, j);
        high = std::max(high, j);
      }
  EXPECT_LT(low, -0.95);
  EXPECT_GT(high, 0.95);
}

TEST(PixelNoise, NeutralGrainKeepsGreysGreyAndHoldsChannelsAtTheirEnds) {
  std::set<Colour> greys, ends;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      greys.insert(art::grainedLinearNeutral(packColour(100, 100, 100), x, y));
      ends.insert(art::grainedLinearNeutral(packColour(0, 255, 0), x, y));
    }
  EXPECT_EQ(greys, (std::set<Colour>{packColour(99, 99, 99), packColour(100, 100, 100), packColour(101, 101, 101)}));
  EXPECT_EQ(ends, (std::set<Colour>{packColour(0, 254, 0), packColour(0, 255, 0), packColour(1, 255, 1)}));
}

} // namespace
} // namespace zel
