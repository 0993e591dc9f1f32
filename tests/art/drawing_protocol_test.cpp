// The drawing protocol every artwork builder keeps: it makes exactly its own sprites, each whole
// before the next in number order, plotted row by row from the top and left to right, each pixel
// at most once and every opaque pixel exactly once, black only where a picture must be see-through,
// and no drawing target left open. Building is the same whatever the random seed and however often.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

struct Range {
  SpriteId first, last;
};

struct BuilderCase {
  const char* name;
  void (*build)(Runtime&);
  std::vector<Range> sprites;
  int width = 0, height = 0; // the size of every sprite it makes, where that is fixed
  std::map<SpriteId, int> blackPlots = {}; // pixels plotted black so that they stay see-through
};

void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

const BuilderCase Builders[] = {
    {"Tiles", art::buildTiles,
     {{sprite::WallTile, sprite::WallTile}, {sprite::CrateTile, sprite::TargetTile}, {sprite::CrateOnTargetTile, sprite::CrateOnTargetTile}},
     sprite::TileSize, sprite::TileSize},
    {"SidePanel", art::buildSidePanel, {{sprite::SidePanel, sprite::SidePanel}}, sprite::SidePanelWidth, sprite::SidePanelHeight},
    {"StatusBar", art::buildStatusBar, {{sprite::StatusBar, sprite::StatusBar}}, sprite::StatusBarWidth, sprite::StatusBarHeight},
    {"SpareTitle", art::buildSpareTitle, {{sprite::SpareTitle, sprite::SpareTitle}}},
    {"Digits", art::buildDigits, {{sprite::FirstDigit, sprite::LastDigit}}, sprite::DigitWidth, sprite::DigitHeight},
    {"GaugeSegments", art::buildGaugeSegments, {{sprite::LevelsSegment, sprite::BonusSegment}}, sprite::SegmentWidth,
     sprite::SegmentHeight, {{sprite::DifficultySegment, 4}, {sprite::BonusSegment, 4}}},
    {"KeyMarker", art::buildKeyMarker, {{sprite::KeyMarker, sprite::KeyMarker}}, sprite::KeyMarkerSize, sprite::KeyMarkerSize},
    {"TickerCaptions", art::buildTickerCaptions, {{sprite::FirstTickerCaption, sprite::LastTickerCaption}}},
    {"LevelTitles", art::buildLevelTitles, {{sprite::FirstLevelTitle, sprite::LastLevelTitle}}},
    {"PlayerFrames", art::buildPlayerFrames, {{sprite::FirstFigureFrame, sprite::LastFigureFrame}}, sprite::FigureFrameSize,
     sprite::FigureFrameSize},
    {"CrossIcon", art::buildCrossIcon, {{sprite::CrossIcon, sprite::CrossIcon}}, sprite::CrossIconSize, sprite::CrossIconSize},
    {"SayingCaptions", art::buildSayingCaptions, {{sprite::FirstSayingCaption, sprite::CheckIcon}}},
    {"ConfirmBox", art::buildConfirmBox, {{sprite::ConfirmBox, sprite::ConfirmBox}}, sprite::ConfirmBoxWidth, sprite::ConfirmBoxHeight},
};

std::vector<SpriteId> spritesOf(const BuilderCase& c) {
  std::vector<SpriteId> ids;
  for (const Range& r : c.sprites)
    for (SpriteId id = r.first; id <= r.last; ++id) ids.push_back(id);
  return ids;
}

class BuilderProtocol : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(BuilderProtocol, PlotsEachSpriteWholeRowByRowOncePerPixel) {
  const BuilderCase& c = GetParam();
  testing::HeadlessRuntime built(3);
  std::vector<PlotRecord> plots;
  built.rt.plotRecorder = &plots;
  c.build(built.rt);

  const std::vector<SpriteId> expected = spritesOf(c);
  ASSERT_EQ(built.rt.spriteIds(), expected) << "its own sprites and no others";

  size_t at = 0;
  for (SpriteId id : expected) {
    SCOPED_TRACE("sprite " + std::to_string(id));
    const Sprite& s = *built.rt.sprite(id);
    EXPECT_TRUE(s.drawingFinished);
    if (c.width) {
      EXPECT_EQ(s.width, c.width);
      EXPECT_EQ(s.height, c.height);
    }
    int previous = -1, black = 0;
    size_t opaquePlots = 0;
    for (; at < plots.size() && plots[at].sprite == id; ++at) {
      const PlotRecord& p = plots[at];
      ASSERT_TRUE(p.x >= 0 && p.x < s.width && p.y >= 0 && p.y < s.height) << "off the sprite at " << p.x << "," << p.y;
      const int place = p.y * s.width + p.x;
      ASSERT_GT(place, previous) << "out of row order or twice at " << p.x << "," << p.y;
      previous = place;
      EXPECT_EQ(s.pixels[static_cast<size_t>(place)], p.colour) << "overwritten at " << p.x << "," << p.y;
      black += p.colour == 0;
      opaquePlots += p.colour != 0;
    }
    size_t opaque = 0;
    for (Colour pixel : s.pixels) opaque += pixel != 0;
    EXPECT_EQ(opaquePlots, opaque) << "every opaque pixel is plotted";
    const auto allowed = c.blackPlots.find(id);
    EXPECT_EQ(black, allowed == c.blackPlots.end() ? 0 : allowed->second) << "black plots";
  }
  EXPECT_EQ(at, plots.size()) << "a plot after its sprite was finished, or out of number order";

  // No drawing target is left open: a further plot reaches no sprite.
  plots.clear();
  built.rt.plotPixelColour(0, 0, packColour(255, 0, 0));
  EXPECT_TRUE(plots.empty());
}

TEST_P(BuilderProtocol, BuildsTheSameSpritesWhateverTheSeedAndHoweverOften) {
  const BuilderCase& c = GetParam();
  testing::HeadlessRuntime once(1), twice(77);
  c.build(once.rt);
  c.build(twice.rt);
  c.build(twice.rt);
  EXPECT_EQ(twice.rt.spriteIds(), once.rt.spriteIds());
  for (SpriteId id : spritesOf(c)) {
    ASSERT_TRUE(once.rt.spriteExists(id) && twice.rt.spriteExists(id)) << id;
    EXPECT_EQ(once.rt.sprite(id)->width, twice.rt.sprite(id)->width) << id;
    EXPECT_EQ(once.rt.sprite(id)->pixels, twice.rt.sprite(id)->pixels) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, BuilderProtocol, ::testing::ValuesIn(Builders),
                         [](const ::testing::TestParamInfo<BuilderCase>& info) { return std::string(info.param.name); });

// Every sprite number that sprites.h gives a builder is made by exactly one builder above, so a
// new builder cannot slip past the protocol.
TEST(BuilderProtocolTable, CoversEveryBuiltSprite) {
  std::map<SpriteId, int> makers;
  for (const BuilderCase& c : Builders)
    for (SpriteId id : spritesOf(c)) ++makers[id];
  for (const sprite::SpriteRange& r : sprite::SpriteOwners) {
    if (r.owner == "game") continue; // the star dots are drawn by the game, not by a builder
    for (SpriteId id = r.first; id <= r.last; ++id) EXPECT_EQ(makers[id], 1) << "sprite " << id << " of " << r.owner;
  }
  size_t owned = 0;
  for (const auto& [id, count] : makers) owned += !sprite::spriteOwner(id).empty();
  EXPECT_EQ(owned, makers.size()) << "a builder makes a sprite that sprites.h gives nobody";
}

} // namespace
} // namespace zel
