#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/lettering/caption_font.h"
#include "art/sprites.h"
#include "art/ticker/caption_lines.h"
#include "art/ticker/ticker_data.h"
#include "headless_runtime.h"

namespace zel {
namespace {

using namespace art::lettering;

namespace data = art::ticker::data;

constexpr Colour White = packColour(255, 255, 255);

// The caption sprites as the runtime holds them after the builder has run.
class TickerCaptions : public testing::BuiltOnce<art::buildTickerCaptions> {
protected:
  static bool lit(SpriteId id, int x, int y) {
    const Sprite* s = rt().sprite(id);
    return x >= 0 && y >= 0 && x < s->width && y < s->height && rt().spritePixel(id, x, y) != 0;
  }
  // The lit pixels of rows first..last.
  static std::set<std::pair<int, int>> litIn(SpriteId id, int first, int last) {
    std::set<std::pair<int, int>> pixels;
    const Sprite* s = rt().sprite(id);
    for (int y = std::max(first, 0); y <= std::min(last, s->height - 1); ++y)
      for (int x = 0; x < s->width; ++x)
        if (lit(id, x, y)) pixels.insert({x, y});
    return pixels;
  }
};

struct TabledLine {
  int row, first, last;
};
struct TabledCaption {
  SpriteId sprite;
  int width, height;
  std::vector<TabledLine> lines;
};

// The caption table as the text gives it.
std::vector<TabledCaption> tabledCaptions() {
  std::vector<TabledCaption> captions;
  for (int r = 0; r < data::captions.rows(); ++r) {
    const auto v = data::captions.row(r);
    TabledCaption c{v[0], v[1], v[2], {{v[3], v[4], v[5]}}};
    if (v[7] >= 0) c.lines.push_back({v[6], v[7], v[8]});
    captions.push_back(c);
  }
  return captions;
}

// The blank columns the lettering allows between two glyphs: -1 is a shared column.
std::pair<int, int> allowedGap(char32_t left, char32_t right, bool wordSpace) {
  if (wordSpace) return {4, 7};
  if (left >= U'0' && left <= U'9' && right >= U'0' && right <= U'9') return {2, 5};
  if (right == U',' || right == U';') return {0, 1};
  const bool shares = (right == U'T' && (left == U'C' || left == U'E' || left == U'R' || left == U'T')) ||
                      (left == U'T' && right == U'.');
  return {shares ? -1 : 0, 5};
}

struct FoundGlyph {
  char32_t character;
  int column;
  int gap; // blank columns before it; 0 for the first
};

bool glyphFits(const std::set<std::pair<int, int>>& ink, const CaptionGlyph& g, int column, int row) {
  for (int r = g.firstRow; r <= g.lastRow; ++r)
    for (int c = 0; c < g.width; ++c)
      if (g.inked(r, c) && !ink.count({column + c, row + r})) return false;
  return true;
}

// Reads the glyphs of `text` out of the lit pixels of one line, each at the nearest column the
// allowed gaps give; stops short where a glyph is missing.
std::vector<FoundGlyph> readLine(const std::set<std::pair<int, int>>& ink, const std::u32string& text, int first, int row) {
  std::vector<FoundGlyph> found;
  int end = first - 1; // the last column of the glyph before
  bool space = false;
  for (char32_t ch : text) {
    if (ch == U' ') {
      space = true;
      continue;
    }
    const CaptionGlyph* g = findCaptionGlyph(ch);
    if (!g) return found;
    std::pair<int, int> range{0, 0};
    if (!found.empty()) range = allowedGap(found.back().character, ch, space);
    bool placed = false;
    for (int gap = range.first; gap <= range.second && !placed; ++gap)
      if (glyphFits(ink, *g, end + 1 + gap, row)) {
        found.push_back({ch, end + 1 + gap, found.empty() ? 0 : gap});
        end = end + 1 + gap + g->width - 1;
        placed = true;
      }
    if (!placed) return found;
    space = false;
  }
  return found;
}

std::set<std::pair<int, int>> inkOf(const std::vector<FoundGlyph>& glyphs, int row) {
  std::set<std::pair<int, int>> ink;
  for (const FoundGlyph& f : glyphs) {
    const CaptionGlyph* g = findCaptionGlyph(f.character);
    for (int r = g->firstRow; r <= g->lastRow; ++r)
      for (int c = 0; c < g->width; ++c)
        if (g->inked(r, c)) ink.insert({f.column + c, row + r});
  }
  return ink;
}

size_t glyphCount(const std::u32string& text) { return text.size() - std::count(text.begin(), text.end(), U' '); }

// ---------------------------------------------------------------------------------------------
// Every caption against its table row.

TEST_F(TickerCaptions, EachCaptionHasItsTabledSizeInWhiteWithInkOnAllFourEdges) {
  const auto captions = tabledCaptions();
  ASSERT_EQ(captions.size(), 139u);
  for (const TabledCaption& c : captions) {
    SCOPED_TRACE("sprite " + std::to_string(c.sprite));
    const Sprite* s = rt().sprite(c.sprite);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, c.width);
    EXPECT_EQ(s->height, c.height);
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) {
        const Colour p = rt().spritePixel(c.sprite, x, y);
        if (p == 0) continue;
        EXPECT_EQ(p, White) << x << "," << y;
        top = top || y == 0;
        bottom = bottom || y == s->height - 1;
        left = left || x == 0;
        right = right || x == s->width - 1;
      }
    EXPECT_TRUE(top && bottom && left && right);
  }
}

TEST_F(TickerCaptions, EachLineIsItsTextsGlyphsAtItsTabledColumnsWithGapsInRange) {
  for (const TabledCaption& c : tabledCaptions()) {
    SCOPED_TRACE("sprite " + std::to_string(c.sprite));
    const art::ticker::TickerCaptionText* text = art::ticker::findTickerCaptionText(c.sprite);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const TabledLine& line = c.lines[i];
      // A line's band: from three rows over its capitals (accents) to two under them (tails),
      // never into the other line.
      const int from = i == 0 ? 0 : c.lines[0].row + 12;
      const int to = i + 1 < c.lines.size() ? c.lines[i + 1].row - 4 : c.height - 1;
      const auto ink = litIn(c.sprite, from, to);
      ASSERT_FALSE(ink.empty());
      int first = c.width, last = -1;
      for (const auto& [x, y] : ink) first = std::min(first, x), last = std::max(last, x);
      EXPECT_EQ(first, line.first) << "line " << i + 1;
      EXPECT_EQ(last, line.last) << "line " << i + 1;
      const auto glyphs = readLine(ink, text->lines[i].text, line.first, line.row);
      EXPECT_EQ(glyphs.size(), glyphCount(text->lines[i].text)) << "line " << i + 1 << " reads as far as glyph " << glyphs.size();
      EXPECT_EQ(inkOf(glyphs, line.row), ink) << "line " << i + 1 << " holds exactly its glyphs";
    }
    if (c.lines.size() == 2) {
      // Nothing between the lines but an accent three rows over the second line's capitals.
      for (int y = c.lines[0].row + 12; y < c.lines[1].row; ++y)
        if (y != c.lines[1].row - 3) {
          EXPECT_TRUE(litIn(c.sprite, y, y).empty()) << "row " << y;
        }
    }
  }
}

TEST_F(TickerCaptions, LinesStandOnTheirRowsWithMarksOutsideTheCapitals) {
  for (const TabledCaption& c : tabledCaptions()) {
    SCOPED_TRACE("sprite " + std::to_string(c.sprite));
    const std::u32string& line1 = art::ticker::findTickerCaptionText(c.sprite)->lines[0].text;
    if (c.lines.size() == 1) {
      // A plain line fills rows 0 to 10; one led by the copyright sign stands a row lower.
      const bool signed_ = line1.front() == U'©';
      EXPECT_EQ(c.lines[0].row, signed_ ? 1 : 0);
      if (!signed_) {
        EXPECT_EQ(c.height, 11);
      }
      continue;
    }
    EXPECT_EQ(c.lines[0].row, 0);
    EXPECT_EQ(c.lines[1].row, c.height == 30 ? 19 : 20);
    const bool hangs = line1.find_first_of(U",;") != std::u32string::npos;
    EXPECT_EQ(!litIn(c.sprite, 11, 11).empty(), hangs) << "row 11 holds only a hanging comma or semicolon";
    const std::u32string& line2 = art::ticker::findTickerCaptionText(c.sprite)->lines[1].text;
    const bool accented = line2.find(U'É') != std::u32string::npos;
    EXPECT_EQ(!litIn(c.sprite, c.lines[1].row - 3, c.lines[1].row - 3).empty(), accented);
    EXPECT_FALSE(litIn(c.sprite, c.lines[1].row, c.lines[1].row).empty());
    EXPECT_TRUE(litIn(c.sprite, c.lines[1].row - 2, c.lines[1].row - 1).empty());
  }
}

// ---------------------------------------------------------------------------------------------
// Captions with something of their own.

struct PixelRun {
  int row, first, last;
};
struct SpecialCase {
  SpriteId sprite;
  std::vector<PixelRun> litRuns;   // each run's pixels all lit
  std::vector<PixelRun> blankRuns; // each run's pixels all blank
  std::vector<PixelRun> rowInk;    // the whole ink of a row: columns first..last, nothing else
};

TEST_F(TickerCaptions, SpecialCasesHoldTheirGivenColumns) {
  const std::vector<SpecialCase> cases = {
      // 113: the name line's Q drops its tail two rows under the capitals.
      {113, {}, {}, {{31, -1, -1}, {32, -1, -1}}},
      // 116: the digit 1 alone in column 0, the zeros at 6-11 and 14-19, T and R touching.
      {116, {{0, 0, 0}, {10, 0, 0}, {0, 7, 10}, {0, 15, 18}, {0, 40, 46}, {0, 47, 51}}, {{0, 1, 5}, {5, 12, 13}}, {}},
      // 120 and 143: the sign alone in row 0; the year's digits at their columns.
      {120, {{1, 19, 22}, {1, 26, 26}, {1, 31, 31}, {1, 48, 54}, {6, 56, 56}, {1, 67, 72}, {6, 79, 84}, {1, 88, 91}, {1, 97, 97}, {11, 97, 97}, {6, 103, 108}},
       {{6, 73, 78}, {6, 85, 86}, {6, 93, 96}, {6, 98, 102}},
       {{0, 4, 7}}},
      {143, {{6, 18, 23}, {1, 27, 30}, {1, 36, 36}, {11, 36, 36}, {6, 42, 47}}, {{6, 12, 17}, {6, 32, 35}, {6, 37, 41}}, {{0, 4, 7}}},
      // 169 and 170: the accent over the É, alone in row 17.
      {169, {}, {}, {{17, 46, 47}}},
      {170, {}, {}, {{17, 59, 60}}},
  };
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE("sprite " + std::to_string(c.sprite));
    for (const PixelRun& r : c.litRuns)
      for (int x = r.first; x <= r.last; ++x) EXPECT_TRUE(lit(c.sprite, x, r.row)) << x << "," << r.row;
    for (const PixelRun& r : c.blankRuns)
      for (int x = r.first; x <= r.last; ++x) EXPECT_FALSE(lit(c.sprite, x, r.row)) << x << "," << r.row;
    for (const PixelRun& r : c.rowInk) {
      const auto ink = litIn(c.sprite, r.row, r.row);
      if (r.first >= 0) {
        std::set<std::pair<int, int>> expected;
        for (int x = r.first; x <= r.last; ++x) expected.insert({x, r.row});
        EXPECT_EQ(ink, expected) << "row " << r.row;
      } else {
        EXPECT_FALSE(ink.empty()) << "row " << r.row;
      }
    }
  }
}

TEST_F(TickerCaptions, TheQTailIsTheOnlyInkUnderTheCapitals) {
  const SpriteId handle = sprite::tickerItemSprite(13);
  EXPECT_EQ(litIn(handle, 31, 31).size(), 2u);
  EXPECT_EQ(litIn(handle, 32, 32).size(), 1u);
  const SpriteId year = sprite::tickerItemSprite(20);
  EXPECT_EQ(litIn(year, 12, 12).size(), 2u);
  EXPECT_EQ(litIn(year, 13, 13).size(), 1u);
}

// Line 2 of a caption as a picture of its own: the lit pixels relative to the line's first column.
std::set<std::pair<int, int>> secondLine(const Runtime& rt, SpriteId id, int row) {
  std::set<std::pair<int, int>> ink;
  const Sprite* s = rt.sprite(id);
  int first = s->width;
  for (int y = row - 3; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x)
      if (rt.spritePixel(id, x, y) != 0) first = std::min(first, x);
  for (int y = row - 3; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x)
      if (rt.spritePixel(id, x, y) != 0) ink.insert({x - first, y - row});
  return ink;
}

TEST_F(TickerCaptions, OneTextAtOneWidthIsOneDrawing) {
  // Lines of the same text and width, wherever they stand, are the same pixels.
  std::map<std::pair<std::u32string, int>, std::pair<SpriteId, std::set<std::pair<int, int>>>> drawings;
  int shared = 0;
  for (const TabledCaption& c : tabledCaptions()) {
    const auto* text = art::ticker::findTickerCaptionText(c.sprite);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      const int row = c.lines[i].row;
      std::set<std::pair<int, int>> ink;
      if (i == 1) {
        ink = secondLine(rt(), c.sprite, row);
      } else {
        for (const auto& [x, y] : litIn(c.sprite, 0, c.lines.size() == 2 ? c.lines[1].row - 4 : c.height - 1))
          ink.insert({x - c.lines[0].first, y});
      }
      const auto key = std::make_pair(text->lines[i].text, c.lines[i].last - c.lines[i].first);
      const auto [at, fresh] = drawings.try_emplace(key, c.sprite, ink);
      if (!fresh) {
        ++shared;
        EXPECT_EQ(at->second.second, ink) << "sprite " << c.sprite << " line " << i + 1 << " against sprite " << at->second.first;
      }
    }
  }
  EXPECT_GE(shared, 80);
  // Line 2 of item 36 and the author line of item 135 name one person in one drawing.
  EXPECT_EQ(secondLine(rt(), sprite::tickerItemSprite(36), 20), secondLine(rt(), sprite::tickerItemSprite(135), 19));
}

} // namespace
} // namespace zel
