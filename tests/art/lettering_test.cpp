// The lettering service: the caption font, the setting of captions, the digits standing alone and
// the large caption font.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/lettering/caption_font.h"
#include "art/lettering/caption_glyphs.h"
#include "art/lettering/caption_setting.h"
#include "art/lettering/digit_box.h"
#include "art/lettering/large_caption_font.h"
#include "art/lettering/lettering_data.h"
#include "art/sayings/saying_lettering.h"
#include "platform/headless_host.h"

namespace zel {
namespace {

using namespace art::lettering;

// ---------------------------------------------------------------------------------------------
// The glyph table

// The font's characters in its order, as caption_font.h lists them.
const std::u32string FontOrder = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÖÉ0123456789©²,.-=+?!;'&()";

// Index i here is the index used by InkCounts and by captionGlyphDrawings below, so a reordered
// font fails here first.
TEST(CaptionFont, ListsItsCharactersInItsOrder) {
  const auto& characters = captionFontCharacters();
  // Asserted before the loop, so an added or dropped character is reported once and FontOrder is
  // never indexed past its end.
  ASSERT_EQ(FontOrder.size(), characters.size());
  for (size_t i = 0; i < characters.size(); ++i) EXPECT_EQ(characters[i], FontOrder[i]) << i;
}

// Inked pixels of every glyph, in the font's order.
const int InkCounts[] = {
    30, 32, 18, 26, 26, 21, 25, 26, 11, 21, 28, 21, 41, 26, 24, 24, 27, 31, 24, 17, 24, 21, 39, 22, 21, 18,
    26, 28, 24, 11, 24, 27, 21, 24, 27, 16, 30, 27, 42, 15, 3,  1,  3,  10, 11, 16, 10, 5,  2,  28, 12, 12,
};

// Three sources must agree for each glyph: the text map it is drawn from, the bitmap the font
// holds, and the fixed counts in InkCounts.
TEST(CaptionFont, EveryGlyphIsInkedWhereItsMapInTheTextIs) {
  const auto drawings = captionGlyphDrawings();
  ASSERT_EQ(drawings.size(), FontOrder.size());
  ASSERT_EQ(std::size(InkCounts), FontOrder.size());
  for (size_t i = 0; i < drawings.size(); ++i) {
    const GlyphDrawing& drawing = drawings[i];
    // The code point is traced as a number, so each failure inside the loop names the glyph it
    // comes from.
    SCOPED_TRACE(static_cast<uint32_t>(drawing.character));
    EXPECT_EQ(drawing.character, FontOrder[i]);
    const CaptionGlyph* glyph = findCaptionGlyph(drawing.character);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->width, drawing.map.width);
    EXPECT_EQ(glyph->rows(), drawing.map.height);
    int inked = 0;
    for (int y = 0; y < drawing.map.height; ++y)
      for (int x = 0; x < drawing.map.width; ++x) {
        // Map row y is glyph row firstRow + y; for É, whose firstRow is -3, map row 0 is glyph row
        // -3, where its accent is.
        EXPECT_EQ(glyph->inked(glyph->firstRow + y, x), drawing.map.code(x, y) == 1) << x << "," << y;
        // Ink is counted by the '#' symbol while inked() is compared against code 1, so the
        // inkCount check below holds only if both readings of the map mark the same pixels.
        inked += drawing.map.symbol(x, y) == '#';
      }
    EXPECT_EQ(glyph->inkCount(), inked);
    EXPECT_EQ(glyph->inkCount(), InkCounts[i]);
  }
}

// Each row of raised_glyphs is a code point and its first row; each row of digit_cells is a code
// point and its digit cell start.
TEST(CaptionFont, GlyphsStandOnTheBandWhereTheTextsTablesPutThem) {
  std::set<char32_t> raised, digits;
  const art::NumberTable& raisedGlyphs = data::raised_glyphs;
  for (int r = 0; r < raisedGlyphs.rows(); ++r) {
    const auto c = static_cast<char32_t>(raisedGlyphs.at(r, 0));
    raised.insert(c);
    ASSERT_NE(findCaptionGlyph(c), nullptr) << r;
    EXPECT_EQ(findCaptionGlyph(c)->firstRow, raisedGlyphs.at(r, 1));
    // Row 0 is the top of the band, so a raised glyph has a negative first row.
    EXPECT_LT(raisedGlyphs.at(r, 1), 0) << "a raised glyph starts above the band";
  }
  EXPECT_EQ(raised, (std::set<char32_t>{U'Ö', U'É', U'©', U'²'}));
  const art::NumberTable& digitCells = data::digit_cells;
  for (int r = 0; r < digitCells.rows(); ++r) {
    const auto c = static_cast<char32_t>(digitCells.at(r, 0));
    digits.insert(c);
    ASSERT_NE(findCaptionGlyph(c), nullptr) << r;
    // digitCellStart is an optional compared with an int, which is equal only when it holds that
    // same value.
    EXPECT_EQ(findCaptionGlyph(c)->digitCellStart, digitCells.at(r, 1));
  }
  EXPECT_EQ(digits, (std::set<char32_t>{U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9'}));
  // Every other glyph starts on the band's top row and has no digit cell; only the tails reach
  // below the band.
  const std::map<char32_t, int> tails = {{U'Q', 12}, {U',', 11}, {U';', 11}};
  // Any glyph not in the tables starts on row 0 with no digit cell, and ends on row 10, the band's
  // bottom, unless it is one of the three tails.
  for (char32_t c : FontOrder) {
    SCOPED_TRACE(static_cast<uint32_t>(c));
    const CaptionGlyph& glyph = *findCaptionGlyph(c);
    if (!raised.count(c)) {
      EXPECT_EQ(glyph.firstRow, 0);
    }
    if (!digits.count(c)) {
      EXPECT_FALSE(glyph.digitCellStart.has_value());
    }
    EXPECT_EQ(glyph.lastRow, tails.count(c) ? tails.at(c) : 10);
  }
}

// A glyph with ink in its first and last columns has no blank margin, so its width is tight and
// setting can rely on it; every glyph must also cover rows 0 to 10.
TEST(CaptionFont, EveryGlyphIsInkedInItsFirstAndLastColumnAndFillsTheBand) {
  for (char32_t c : captionFontCharacters()) {
    SCOPED_TRACE(static_cast<uint32_t>(c));
    const CaptionGlyph& glyph = *findCaptionGlyph(c);
    bool first = false, last = false;
    for (int r = glyph.firstRow; r <= glyph.lastRow; ++r) {
      first |= glyph.inked(r, 0);
      last |= glyph.inked(r, glyph.width - 1);
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(last);
    EXPECT_LE(glyph.firstRow, 0);
    EXPECT_GE(glyph.lastRow, 10);
    // inked() must answer false outside the bitmap, one row above the first and one column past
    // the last, instead of reading beyond its rows.
    EXPECT_FALSE(glyph.inked(glyph.firstRow - 1, 0));
    EXPECT_FALSE(glyph.inked(0, glyph.width));
  }
}

// Lowercase letters, accented lowercase, the space, U+FFFD and NUL all have no glyph; setting
// deals with spaces by their advance alone.
TEST(CaptionFont, CharactersOutsideTheTablesFindNoGlyph) {
  for (char32_t c : {U'a', U'z', U'ö', U'é', U' ', U'"', U'*', U'/', U'ß', U'\uFFFD', U'\0'})
    EXPECT_EQ(findCaptionGlyph(c), nullptr) << static_cast<uint32_t>(c);
}

// digitCellStart is left out of the comparison, so a digit can share a letter's bitmap while still
// having a cell of its own.
bool sameBitmap(const CaptionGlyph& a, const CaptionGlyph& b) {
  return a.width == b.width && a.firstRow == b.firstRow && a.rowBits == b.rowBits;
}

TEST(CaptionFont, DigitsShareShapesWithLettersAndKeepTheirCell) {
  EXPECT_TRUE(sameBitmap(*findCaptionGlyph(U'O'), *findCaptionGlyph(U'0')));
  EXPECT_TRUE(sameBitmap(*findCaptionGlyph(U'S'), *findCaptionGlyph(U'5')));
  EXPECT_TRUE(sameBitmap(*findCaptionGlyph(U'I'), *findCaptionGlyph(U'1')));
  EXPECT_FALSE(sameBitmap(*findCaptionGlyph(U'O'), *findCaptionGlyph(U'Q')));
  // The 1 stands two columns into its cell, the 3 reaches one column before it.
  EXPECT_EQ(findCaptionGlyph(U'1')->digitCellStart, -2);
  // The 3 starts one column before its cell and is 7 wide, the only glyph wider than its digit
  // cell.
  EXPECT_EQ(findCaptionGlyph(U'3')->digitCellStart, 1);
  for (char32_t d : {U'0', U'2', U'4', U'5', U'6', U'7', U'8', U'9'}) EXPECT_EQ(findCaptionGlyph(d)->digitCellStart, 0);
  for (char32_t c : {U'I', U'O', U'S', U'©'}) EXPECT_FALSE(findCaptionGlyph(c)->digitCellStart.has_value());
  EXPECT_EQ(findCaptionGlyph(U'3')->width, 7) << "the only glyph wider than its digit cell";
}

// The inked pixels of a glyph as (row, column) pairs.
std::set<std::pair<int, int>> inkOf(char32_t c) {
  // Pairs are (row, column), so the set orders by row first and its first and last entries give
  // the top and bottom inked rows, which may be negative for raised glyphs.
  std::set<std::pair<int, int>> ink;
  const CaptionGlyph& glyph = *findCaptionGlyph(c);
  for (int r = glyph.firstRow; r <= glyph.lastRow; ++r)
    for (int col = 0; col < glyph.width; ++col)
      if (glyph.inked(r, col)) ink.insert({r, col});
  return ink;
}

// Runs of ink given as {row, first column, last column}.
std::set<std::pair<int, int>> runs(std::initializer_list<std::array<int, 3>> list) {
  std::set<std::pair<int, int>> ink;
  // Runs are inclusive at both ends: {5, 0, 5} adds the six pixels (5, 0) to (5, 5).
  for (auto [row, from, to] : list)
    for (int c = from; c <= to; ++c) ink.insert({row, c});
  return ink;
}

// Comparing sets makes the order of the runs irrelevant and lets overlapping runs collapse, so
// each expected shape is given as the runs that are easiest to read.
TEST(CaptionFont, GlyphsMatchTheirDescriptionsByRuns) {
  // The © as a ring of runs with a C inside, and letters as the status bar's lettering uses them.
  EXPECT_EQ(inkOf(U'©'), runs({{-1, 4, 7}, {10, 4, 7}, {0, 2, 3}, {0, 8, 9}, {9, 2, 3}, {9, 8, 9},
                               {1, 1, 1}, {2, 1, 1}, {7, 1, 1}, {8, 1, 1}, {1, 10, 10}, {2, 10, 10},
                               {7, 10, 10}, {8, 10, 10}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0},
                               {3, 11, 11}, {4, 11, 11}, {5, 11, 11}, {6, 11, 11}, {2, 4, 6}, {8, 4, 6},
                               {3, 3, 3}, {4, 3, 3}, {6, 3, 3}, {7, 3, 3}}));
  EXPECT_EQ(inkOf(U'V'), runs({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0},
                               {0, 5, 5}, {1, 5, 5}, {2, 5, 5}, {3, 5, 5}, {4, 5, 5}, {5, 5, 5},
                               {6, 1, 1}, {7, 1, 1}, {6, 4, 4}, {7, 4, 4}, {8, 2, 3}, {9, 2, 3}, {10, 2, 2}}));
  EXPECT_EQ(inkOf(U'S'), runs({{0, 1, 5}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 5},
                               {6, 5, 5}, {7, 5, 5}, {8, 5, 5}, {9, 5, 5}, {10, 0, 4}}));
  // The ? has its hook down to row 7, two clear rows, and its dot on row 10.
  EXPECT_EQ(inkOf(U'?'), runs({{0, 0, 3}, {1, 4, 4}, {2, 4, 4}, {3, 4, 4}, {4, 4, 4}, {5, 4, 4},
                               {6, 0, 4}, {7, 1, 1}, {10, 1, 1}}));
  EXPECT_EQ(inkOf(U'2'), runs({{0, 1, 4}, {1, 0, 0}, {1, 5, 5}, {2, 5, 5}, {3, 5, 5}, {4, 5, 5}, {5, 0, 5},
                               {6, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 1, 5}}));
}

TEST(CaptionFont, MarksTailsAndSignsStandOnTheirRows) {
  // The marks stand inside the band: the hyphen on row 6, the equals bars on rows 4 and 6, the
  // full stop on the bottom row 10; the comma's and semicolon's tails reach row 11.
  EXPECT_EQ(inkOf(U'-'), runs({{6, 0, 2}}));
  EXPECT_EQ(inkOf(U'='), runs({{4, 0, 4}, {6, 0, 4}}));
  EXPECT_EQ(inkOf(U','), runs({{9, 0, 0}, {10, 0, 0}, {11, 0, 0}}));
  EXPECT_EQ(inkOf(U';'), runs({{5, 1, 1}, {9, 1, 1}, {10, 1, 1}, {11, 0, 1}}));
  EXPECT_EQ(inkOf(U'.'), runs({{10, 0, 0}}));
  const CaptionGlyph& plus = *findCaptionGlyph(U'+');
  // Row 5, column 2 is the centre of the plus and is left unlinked; at row 8 the vertical stroke
  // is in column 1, not 2.
  EXPECT_FALSE(plus.inked(5, 2)) << "the crossing stays clear";
  EXPECT_TRUE(plus.inked(8, 1));
  EXPECT_FALSE(plus.inked(8, 2));
  // É: the accent on row -3, rows -2 and -1 clear. Ö: the dots on row -1 above the bar's ends.
  const CaptionGlyph& eAcute = *findCaptionGlyph(U'É');
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(eAcute.inked(-3, c), c == 1 || c == 2);
    EXPECT_FALSE(eAcute.inked(-2, c));
    EXPECT_FALSE(eAcute.inked(-1, c));
    EXPECT_EQ(findCaptionGlyph(U'Ö')->inked(-1, c), c == 1 || c == 4);
  }
  // The superscript two's ink spans rows -5 to 2.
  auto two = inkOf(U'²');
  // The top row -5 and the 10 rows of the band give the superscript two's height of 16 rows when
  // set alone.
  EXPECT_EQ(two.begin()->first, -5);
  EXPECT_EQ(two.rbegin()->first, 2);
  EXPECT_EQ(inkOf(U'Q').rbegin()->first, 12);
  EXPECT_TRUE(findCaptionGlyph(U'V')->inked(10, 2));
  EXPECT_TRUE(findCaptionGlyph(U'T')->inked(10, 3));
  EXPECT_TRUE(findCaptionGlyph(U'Y')->inked(10, 3));
  // The sum is 1 only when exactly one of (4, 5) and (5, 5) is inked.
  EXPECT_EQ(inkOf(U'L').count({5, 5}) + inkOf(U'L').count({4, 5}), 1u) << "L's right stroke starts on row 5";
}

// Bytes that are not valid UTF-8 become U+FFFD: a lead byte 0xC3 with nothing after it, and a lone
// 0xFF, each give one replacement character.
TEST(CaptionFont, TextsDecodeFromUtf8) {
  EXPECT_EQ(decodeCaptionText("KURT GÖDEL"), std::u32string(U"KURT GÖDEL"));
  EXPECT_EQ(decodeCaptionText("© 2024 É²"), std::u32string(U"© 2024 É²"));
  EXPECT_EQ(decodeCaptionText("A\xC3"), std::u32string(U"A\uFFFD"));
  EXPECT_EQ(decodeCaptionText("\xFF" "B"), std::u32string(U"\uFFFDB"));
}

// ---------------------------------------------------------------------------------------------
// Setting

std::vector<int> columnsOf(const CaptionLayout& layout, int row = 0) {
  // Each line's glyphs share one row, so filtering by row picks out one line; 0 is the row of a
  // single line, or of the first line when nothing is raised.
  std::vector<int> columns;
  for (const GlyphPlacement& g : layout.glyphs)
    if (g.row == row) columns.push_back(g.column);
  return columns;
}

// phase is in thousandths of a column, and width and height are those of the cropped layout.
struct OneLineExample {
  const char* text;
  int phase;
  std::vector<int> columns;
  int width, height;
};

TEST(CaptionSetting, OneLineCaptionsPlaceTheirGlyphsByTheFractionalPen) {
  // From phase 940 the R falls on column 7, from 770 on column 8: the starting fraction moves
  // where floor() rounds each pen position.
  const OneLineExample examples[] = {
      {"GREETINGS TO", 940, {0, 7, 15, 23, 28, 36, 39, 47, 55, 66, 74}, 80, 11},
      {"GREETINGS TO", 770, {0, 8, 16, 23, 29, 37, 40, 48, 56, 67, 75}, 81, 11},
      // Only the fraction of the phase counts.
      {"GREETINGS TO", 2940, {0, 7, 15, 23, 28, 36, 39, 47, 55, 66, 74}, 80, 11},
      {"GREETINGS TO", -60, {0, 7, 15, 23, 28, 36, 39, 47, 55, 66, 74}, 80, 11},
  };
  for (const OneLineExample& e : examples) {
    SCOPED_TRACE(std::string(e.text) + " at " + std::to_string(e.phase));
    // setCaptionText returns an empty result for text it refuses, so it is asserted before use.
    auto layout = setCaptionText(e.text, e.phase);
    ASSERT_TRUE(layout);
    EXPECT_EQ(columnsOf(*layout), e.columns);
    EXPECT_EQ(layout->width, e.width);
    EXPECT_EQ(layout->height, e.height);
  }
}

// The phases cover the whole fractional range; cropping to the ink takes the phase away, so Q is
// 13 rows (0 to 12), Ö 12 (-1 to 10), É 14 (-3 to 10) and the comma 12 (0 to 11).
TEST(CaptionSetting, ASingleGlyphIsExactlyAsLargeAsItsBitmapAtEveryPhase) {
  struct Case {
    const char* text;
    int width, height;
  };
  for (Case c : {Case{"I", 1, 11}, Case{"M", 11, 11}, Case{"Q", 6, 13}, Case{"Ö", 6, 12}, Case{"É", 6, 14},
                 Case{"©", 12, 12}, Case{"²", 4, 16}, Case{",", 1, 12}})
    for (int phase : {0, 1, 499, 500, 999}) {
      auto layout = setCaptionText(c.text, phase);
      ASSERT_TRUE(layout) << c.text;
      EXPECT_EQ(layout->width, c.width) << c.text << " at " << phase;
      EXPECT_EQ(layout->height, c.height) << c.text << " at " << phase;
      ASSERT_EQ(layout->glyphs.size(), 1u);
      EXPECT_EQ(layout->glyphs[0].column, 0);
    }
}

// The band row is minus the lowest first row among the glyphs and the height runs to the lowest
// last row: for E=MC² the ² starts at -5, so the band is on row 5 and the height is 5 + 10 + 1 =
// 16; for QUIT the Q's tail gives 0 + 12 + 1 = 13.
TEST(CaptionSetting, MarksAboveMoveTheBandDownAndTailsAddRowsBelow) {
  struct Case {
    const char* text;
    int bandRow, height;
  };
  for (Case c : {Case{"KURT GÖDEL", 1, 12}, Case{"© 2024", 1, 12}, Case{"E=MC²", 5, 16}, Case{"ÉTÉ", 3, 14},
                 Case{"QUIT", 0, 13}, Case{"YES, NO", 0, 12}, Case{"A; B", 0, 12}, Case{"PLAIN", 0, 11}}) {
    auto layout = setCaptionText(c.text, 300);
    ASSERT_TRUE(layout) << c.text;
    for (const GlyphPlacement& g : layout->glyphs) EXPECT_EQ(g.row, c.bandRow) << c.text;
    EXPECT_EQ(layout->height, c.height) << c.text;
  }
}

TEST(CaptionSetting, LettersFollowEachOtherByTheirAdvances) {
  // After R the T starts 6 or 7 columns on, so that R's foot and T's bar share a column at most;
  // after I the next glyph starts 2 or 3 columns on. Both gaps occur over the phases.
  std::set<int> afterR, afterI;
  // All 1000 phases are tried, so both possible gaps of each pair have to appear.
  for (int phase = 0; phase < 1000; ++phase) {
    auto rt = *setCaptionText("RT", phase);
    afterR.insert(rt.glyphs[1].column - rt.glyphs[0].column);
    auto is = *setCaptionText("IS", phase);
    afterI.insert(is.glyphs[1].column - is.glyphs[0].column);
    // The shared column never holds a pixel of both: the foot is on row 10, the bar on row 0.
    EXPECT_EQ(captionInk(rt.glyphs).size(), 31u + 17u);
  }
  EXPECT_EQ(afterR, (std::set<int>{6, 7}));
  EXPECT_EQ(afterI, (std::set<int>{2, 3}));
}

// The space has no glyph, so only its advance of 4680 thousandths, 4.68 columns, is added to the
// line's advance for each one.
TEST(CaptionSetting, EverySpaceAddsTheSpacesAdvance) {
  auto one = *setCaptionLine(U"A B", 0);
  auto two = *setCaptionLine(U"A  B", 0);
  auto three = *setCaptionLine(U"A   B", 0);
  EXPECT_EQ(two.advanceWidth - one.advanceWidth, 4680);
  EXPECT_EQ(three.advanceWidth - two.advanceWidth, 4680);
  EXPECT_EQ(two.glyphs[1].column, 17); // floor(7.95 + 9.36 - 0.04)
  // floor(7.95 + 14.04 - 0.04) = floor(21.95) = 21, the next step after the 17 above.
  EXPECT_EQ(three.glyphs[1].column, 21);
}

TEST(CaptionSetting, ALineAtANegativePenRoundsItsColumnsDown) {
  // Pen -2.5: A at floor(-2.5) = -3, T at floor(-2.5 + 7.95 - 1.07) = 4.
  auto line = setCaptionLine(U"AT", -2500);
  ASSERT_TRUE(line);
  ASSERT_EQ(line->glyphs.size(), 2u);
  EXPECT_EQ(line->glyphs[0].column, -3);
  EXPECT_EQ(line->glyphs[1].column, 4);
  // The advance width is the sum of the advances, 7.95 for A and 6.57 for T, whatever the starting
  // pen.
  EXPECT_EQ(line->advanceWidth, 7950 + 6570);
  // T's offset takes it left of a pen at zero.
  EXPECT_EQ(setCaptionLine(U"T", 0)->glyphs[0].column, -2);
  EXPECT_EQ(setCaptionLine(U"T", 1070)->glyphs[0].column, 0);
}

TEST(CaptionSetting, TwoCentredLinesStartAtNegativePens) {
  // Centre 0: "A" starts at -3.975 (A on column -4), "AB" at -7.905 (A on -8, B on 0).
  auto layout = setCaptionText("A", "AB", 0, 0);
  ASSERT_TRUE(layout);
  // Cropping moves the leftmost ink, the second line's A on column -8, to column 0, so every
  // column goes up by 8: -4 becomes 4, and -8 and 0 become 0 and 8.
  EXPECT_EQ(columnsOf(*layout, 0), std::vector<int>{4});
  EXPECT_EQ(columnsOf(*layout, 19), (std::vector<int>{0, 8}));
  EXPECT_EQ(layout->width, 14);
  // The second line's band is on row 19, and its 11 rows give 30.
  EXPECT_EQ(layout->height, 30);
}

TEST(CaptionSetting, TwoLinesAreCentredAndPitchedByTheRowPhase) {
  auto first = setCaptionLine(U"AUTOMATICALLY SAVE", 0);
  auto second = setCaptionLine(U"YOUR SCORE AND LEVEL", 0);
  EXPECT_EQ(first->advanceWidth, 134680);
  EXPECT_EQ(second->advanceWidth, 145020);
  const std::vector<int> narrowColumns = {5, 13, 19, 27, 35, 48, 55, 63, 66, 72, 80, 88, 96, 108, 116, 124, 132};
  struct Case {
    int rowPhase, secondRow, height;
  };
  // Row phases up to 439 put the second line on row 19 and from 440 on row 20, one row lower and
  // one row taller; the column phase of 470 stays the same across the cases.
  for (Case c : {Case{300, 19, 30}, Case{0, 19, 30}, Case{439, 19, 30}, Case{440, 20, 31}, Case{500, 20, 31},
                 Case{999, 20, 31}}) {
    SCOPED_TRACE(c.rowPhase);
    auto layout = setCaptionText("AUTOMATICALLY SAVE", "YOUR SCORE AND LEVEL", 470, c.rowPhase);
    ASSERT_TRUE(layout);
    // The wider line's 145.02 columns of advance set the width: its first glyph starts on column 0
    // and its last L ends on column 142.
    EXPECT_EQ(layout->width, 143);
    EXPECT_EQ(layout->height, c.height);
    // The narrower line is centred inside the wider one, so its columns start at 5 and stay the
    // same whatever the row phase.
    EXPECT_EQ(columnsOf(*layout, 0), narrowColumns);
    auto wide = columnsOf(*layout, c.secondRow);
    ASSERT_EQ(wide.size(), 17u);
    EXPECT_EQ(wide.front(), 0);
    EXPECT_EQ(wide.back() + findCaptionGlyph(U'L')->width - 1, 142);
  }
}

TEST(CaptionSetting, TwoLinesOfOneTextStandAlike) {
  for (int phase : {0, 333, 940}) {
    // Both lines are centred on the same point with the same phase, so equal text must get equal
    // columns; with row phase 700 the second line is on row 20.
    auto layout = *setCaptionText("NOTHING IS IMPOSSIBLE", "NOTHING IS IMPOSSIBLE", phase, 700);
    auto top = columnsOf(layout, 0), bottom = columnsOf(layout, 20);
    EXPECT_EQ(top, bottom);
    EXPECT_EQ(top.front(), 0);
  }
  // A tail below the second line adds its rows; a tail below the first changes nothing.
  EXPECT_EQ(setCaptionText("AB", "QUIZ", 100, 100)->height, 32);
  EXPECT_EQ(setCaptionText("AB", "QUIZ", 100, 600)->height, 33);
  EXPECT_EQ(setCaptionText("QUIZ", "AB", 100, 600)->height, 31);
  EXPECT_EQ(setCaptionText("SO, IT IS", "RENÉ", 100, 600)->height, 31);
}

TEST(CaptionSetting, UnsettableTextsAreRefused) {
  // Refused: an empty or all-space text, lowercase letters, a leading or trailing space, a
  // character with no glyph, and broken UTF-8.
  for (const char* text : {"", " ", "lower", "A ", " A", "A*B", "A\xC3"}) EXPECT_FALSE(setCaptionText(text, 0)) << text;
  // A caption is one or two lines; an empty second line, three lines or no lines give no layout.
  EXPECT_FALSE(setCaptionText("A", "", 0, 0));
  const std::u32string three[] = {U"A", U"B", U"C"};
  EXPECT_FALSE(setCaption(three, 0));
  EXPECT_FALSE(setCaption(std::span<const std::u32string>{}, 0));
  EXPECT_FALSE(setCaptionLine(U"Ab", 0));
}

// The saying captions space their own way, by a table of their own.
CaptionLayout sayingLine(std::u32string_view text, int origin) {
  // With another metrics table, each character must have a metric in it as well as a glyph;
  // cropCaption then moves the ink to column 0 and row 0.
  auto line = setCaptionLine(text, origin, art::sayings::sayingMetrics());
  EXPECT_TRUE(line);
  return cropCaption(line->glyphs);
}

TEST(CaptionSetting, AnotherSpacingTableSetsItsOwnColumns) {
  auto greetings = sayingLine(U"GREETINGS TO", 137);
  EXPECT_EQ(columnsOf(greetings), (std::vector<int>{0, 8, 16, 23, 28, 36, 39, 47, 55, 66, 74}));
  EXPECT_EQ(greetings.width, 80);
  // E and T share column 28; the pixel both ink there is one pixel.
  EXPECT_EQ(captionInk(greetings.glyphs).size(), 251u);

  auto formula = sayingLine(U"E=MC²", 780);
  // The ² starts 5 rows above the band, so the line's glyphs stand on row 5; the width of 39 is
  // the ² at column 35 and 4 wide.
  EXPECT_EQ(columnsOf(formula, 5), (std::vector<int>{0, 8, 15, 28, 35}));
  EXPECT_EQ(formula.width, 39);
  EXPECT_EQ(formula.height, 16);
  // J has a glyph in the font but no metric in that table.
  ASSERT_TRUE(findCaptionGlyph(U'J'));
  ASSERT_FALSE(findCaptionMetric(art::sayings::sayingMetrics(), U'J'));
  EXPECT_FALSE(setCaptionLine(U"GREETINGS TO J", 0, art::sayings::sayingMetrics()));
}

TEST(CaptionSetting, GivenColumnsAreCroppedToTheGlyphs) {
  // Glyphs placed at listed columns: © then 2 0 1 4, the digits a row below the sign's top.
  auto layout = cropCaption({{U'©', 10, 5}, {U'2', 28, 5}, {U'0', 36, 5}, {U'1', 46, 5}, {U'4', 52, 5}});
  EXPECT_EQ(layout.width, 48);
  EXPECT_EQ(layout.height, 12);
  EXPECT_EQ(layout.glyphs[0], (GlyphPlacement{U'©', 0, 1}));
  EXPECT_EQ(layout.glyphs[4], (GlyphPlacement{U'4', 42, 1}));
  // With no glyphs the width is 0.
  EXPECT_EQ(cropCaption({}).width, 0);
}

TEST(CaptionSetting, CaptionsAreDrawnOnePlotPerInkPixelInReadingOrder) {
  HeadlessHost host;
  Runtime rt(host);
  std::vector<PlotRecord> plots;
  // Each plot the runtime makes is appended to plots while plotRecorder points at the vector, so
  // the plots can be counted and put in order.
  rt.plotRecorder = &plots;
  // At this phase R's foot and T's bar share a column without meeting, and E's and T's bars meet
  // in one pixel, which is plotted once.
  auto layout = *setCaptionText("ART LET", 40);
  // Asserted so that the count below, which depends on this phase's columns, is not checked at
  // another spacing.
  ASSERT_EQ(layout.glyphs[2].column, layout.glyphs[1].column + 6) << "R and T share a column";
  ASSERT_EQ(layout.glyphs[5].column, layout.glyphs[4].column + 5) << "E and T share a column";
  buildCaptionSprite(rt, 77, layout);
  // Ink counts of A, R, T, L, E and T, less the one pixel that E and T share; the space plots
  // nothing.
  const int expected = 30 + 31 + 17 + 21 + 26 + 17 - 1;
  ASSERT_EQ(plots.size(), static_cast<size_t>(expected));
  for (size_t i = 0; i < plots.size(); ++i) {
    EXPECT_EQ(plots[i].sprite, 77);
    EXPECT_EQ(plots[i].colour, packColour(255, 255, 255));
    ASSERT_LT(plots[i].x, layout.width);
    ASSERT_LT(plots[i].y, layout.height);
    if (i > 0) {
      // Strictly rising order, by row and then by column, also shows that no pixel is plotted
      // twice.
      EXPECT_TRUE(plots[i - 1].y < plots[i].y || (plots[i - 1].y == plots[i].y && plots[i - 1].x < plots[i].x));
    }
  }
  const Sprite* sprite = rt.sprite(77);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, layout.width);
  // No glyph in ART LET is raised or has a tail, so the sprite keeps the band's 11 rows.
  EXPECT_EQ(sprite->height, 11);
  // The count of white pixels equals the count of plots, which confirms that the shared pixel was
  // written once.
  EXPECT_EQ(std::count(sprite->pixels.begin(), sprite->pixels.end(), packColour(255, 255, 255)), expected);
}

TEST(CaptionSetting, FixedColumnsPlaceEachGlyphWhereListedAndSpacesTakeNone) {
  // One column for each character that is not a space: "OK, GO" has five, and the space takes no
  // column.
  const int columns[] = {3, 11, 20, 22, 30};
  EXPECT_EQ(placeCaption({"OK, GO", columns}, 7),
            (std::vector<GlyphPlacement>{{U'O', 3, 7}, {U'K', 11, 7}, {U',', 20, 7}, {U'G', 22, 7}, {U'O', 30, 7}}));
  const int tooFew[] = {3, 11, 20, 22};
  // A count of columns that does not match the characters gives an empty placement rather than a
  // partial one.
  EXPECT_TRUE(placeCaption({"OK, GO", tooFew}, 7).empty());
  EXPECT_TRUE(placeCaption({"OK", columns}, 7).empty()) << "a column too many";
  EXPECT_TRUE(placeCaption({"OK", {}}, 7).empty()) << "a caption set by its spacing lists no columns";
}

// ---------------------------------------------------------------------------------------------
// Digits standing alone

TEST(DigitBox, HoldsEveryDigitWholeAndNothingOutside) {
  // The scan runs one pixel beyond the box on each side; those pixels must be blank, and the total
  // ink must equal the caption glyph's count, so nothing is cut off at the box edge.
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    int ink = 0;
    for (int y = -1; y <= DigitBoxHeight; ++y)
      for (int x = -1; x <= DigitBoxWidth; ++x) {
        const bool inked = digitBoxInked(d, x, y);
        if (x < 0 || y < 0 || x >= DigitBoxWidth || y >= DigitBoxHeight) {
          EXPECT_FALSE(inked) << x << "," << y;
        }
        ink += inked;
      }
    EXPECT_EQ(ink, findCaptionGlyph(static_cast<char32_t>(U'0' + d))->inkCount()) << "no ink cut off";
  }
  // The 1 stands in column 3 and only the 3 reaches column 0; there is no digit 10.
  for (int y = 0; y < DigitBoxHeight; ++y) {
    EXPECT_TRUE(digitBoxInked(1, 3, y));
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(digitBoxInked(d, 0, y), d == 3 && (y == 0 || y == 6 || y == 10)) << d;
  }
  // Numbers outside 0 to 9 give no ink rather than reading another digit.
  EXPECT_FALSE(digitBoxInked(10, 3, 0));
  EXPECT_FALSE(digitBoxInked(-1, 3, 0));
}

// ---------------------------------------------------------------------------------------------
// The large caption font

TEST(LargeCaptionFont, CapitalsFollowTheirStrokeRules) {
  struct Case {
    char32_t letter;
    int width;
  };
  for (const Case& c :
       {Case{U'Z', 10}, {U'E', 9}, {U'L', 10}, {U'M', 18}, {U'O', 10}, {U'R', 11}, {U'A', 10}, {U'Y', 10}, {U'N', 10}}) {
    // The bottom row is topRow plus the map's height less one, so every capital ends on row 17
    // whatever its height.
    const LargeGlyph* g = findLargeGlyph(c.letter);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width(), c.width);
    EXPECT_EQ(g->topRow + g->map->height - 1, 17) << "every glyph ends on cap row 17";
  }
  const art::CharMap& r = *findLargeGlyph(U'R')->map;
  // These are the R's own map coordinates: its map row 17 has nothing plotted, and at row 16
  // columns 9 and 10 hold the symbols 'g' and 'b'.
  for (int x = 0; x < r.width; ++x) EXPECT_FALSE(r.plotted(x, 17)) << "the R's row 17 is blank";
  EXPECT_EQ(r.symbol(9, 16), 'g');
  EXPECT_EQ(r.symbol(10, 16), 'b');
  const art::CharMap& o = *findLargeGlyph(U'O')->map;
  for (int x = 0; x < o.width; ++x)
    for (int y : {8, 9}) EXPECT_NE(o.symbol(x, y), 'X');
  // Z and L keep the free ends and partings of the letters given: straight runs two pixels thick.
  for (char32_t c : {U'Z', U'L'}) {
    const art::CharMap& m = *findLargeGlyph(c)->map;
    for (int x = 0; x < m.width; ++x)
      EXPECT_NE(m.symbol(x, 8), 'X') << "parted at mid-height";
  }
  // The large font holds only the capitals it needs, so Q has no glyph.
  EXPECT_EQ(findLargeGlyph(U'Q'), nullptr);
}

TEST(LargeCaptionFont, LaysOutTheYesNoAnswerWithItsFixedGaps) {
  const auto line = layoutLargeText(U"Yes / No");
  ASSERT_TRUE(line.has_value());
  std::vector<int> columns;
  // The layout's columns are relative to the line's start; adding 166 gives the absolute columns,
  // and six glyphs come from eight characters because the spaces take none.
  for (const auto& g : *line) columns.push_back(166 + g.column);
  EXPECT_EQ(columns, (std::vector<int>{166, 178, 187, 205, 228, 240}));
  // The large font has no '!', so the whole text is refused and no partial line is returned.
  EXPECT_FALSE(layoutLargeText(U"ZELMORA!").has_value());
  EXPECT_FALSE(layoutLargeText(U"ZEL MORA").has_value()) << "a space the font has no gap for";
}

} // namespace
} // namespace zel
