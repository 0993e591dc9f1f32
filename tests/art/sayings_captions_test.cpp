/*
 * Checks the saying captions built by art::buildSayingCaptions against tables of sizes, glyph
 * columns, rows and white counts. The fixture reads the built sprites and gathers inked pixels row
 * by row. parseColumns turns a listed line into glyph placements, and inkOf renders them through
 * captionInk, so each listed line must match the caption font's ink exactly. Further tests check
 * the raised small two of the formula caption and two captions whose second lines agree one column
 * apart. Others cover role lines set from other origins, that second-line names keep below the
 * baseline clear, and how letterSaying centres line two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/lettering/caption_font.h"
#include "art/sayings/saying_lettering.h"
#include "art/sayings/saying_texts.h"
#include "art/sprites.h"
#include "headless_runtime.h"

namespace zel {
namespace {

using namespace art::lettering;

constexpr Colour White = packColour(255, 255, 255);

// The captions as the runtime holds them after the builder has run.
class SayingCaptions : public testing::BuiltOnce<art::buildSayingCaptions> {
protected:
  // Any non-zero pixel counts as ink, since the captions hold only transparent and white pixels.
  static bool inked(SpriteId id, int x, int y) { return rt().spritePixel(id, x, y) != 0; }
  // The inked pixels of rows first..last.
  static std::set<std::pair<int, int>> inkOfRows(SpriteId id, int first, int last) {
    // Rows past the sprite's height are cut off by the loop condition, so callers may give a last
    // row beyond the bottom.
    std::set<std::pair<int, int>> ink;
    const Sprite* s = rt().sprite(id);
    for (int y = first; y <= last && y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (inked(id, x, y)) ink.insert({x, y});
    return ink;
  }
};

// Glyph places written as the caption tables write them: "B 0, I 8, S 11; V 23, ...".
std::vector<GlyphPlacement> parseColumns(const std::string& list, int capRow) {
  std::vector<GlyphPlacement> glyphs;
  std::string text = list, item;
  for (char& c : text)
    if (c == ';') c = ','; // words part at semicolons, glyphs at commas
  std::istringstream in(text);
  while (std::getline(in, item, ',')) {
    std::istringstream words(item);
    std::string name, word;
    int column = 0;
    while (words >> word) {
      // A token starting with a digit sets the column, and other tokens join with spaces into the
      // glyph's name. For example, "equals sign 8" gives the name "equals sign" and column 8.
      if (std::isdigit(static_cast<unsigned char>(word[0]))) column = std::stoi(word);
      else name += (name.empty() ? "" : " ") + word;
    }
    // A one-letter name stands for itself, and the three spelled-out names map to their
    // characters. Any other name stays 0 and fails the EXPECT_NE, though its placement is still
    // pushed.
    char32_t character = name.size() == 1 ? static_cast<char32_t>(name[0]) : 0;
    if (name == "comma") character = U',';
    if (name == "equals sign") character = U'=';
    if (name == "small two") character = U'\u00B2';
    EXPECT_NE(character, 0u) << name;
    glyphs.push_back({character, column, capRow});
  }
  return glyphs;
}

// Keeps only the positions captionInk returns, so the result compares directly with inkOfRows.
std::set<std::pair<int, int>> inkOf(const std::vector<GlyphPlacement>& glyphs) {
  std::set<std::pair<int, int>> ink;
  for (const InkPixel& p : captionInk(glyphs)) ink.insert({p.x, p.y});
  return ink;
}

// Runs of inked columns in rows first..last, split at blank columns.
int columnRuns(const std::set<std::pair<int, int>>& ink) {
  // Counts a new run wherever a column does not follow the one before. previous starts at -2 so
  // that column 0 opens a run; for example, columns {0, 1, 2, 5, 6} give 2, and empty ink gives 0.
  std::set<int> columns;
  for (const auto& [x, y] : ink) columns.insert(x);
  int runs = 0, previous = -2;
  for (int x : columns) {
    runs += x != previous + 1;
    previous = x;
  }
  return runs;
}

// One caption's expected shape. A zero in totalWhite or line1Runs means that count is not checked.
struct CaptionCase {
  int number; // as the caption tables number it
  int width, height;
  const char* line1;  // glyph columns of line 1
  const char* line2;  // glyph columns of line 2 where the words are fixed, else null
  int line2Row;       // -1: one line
  int line1White;     // white pixels of line 1
  int totalWhite;     // where every line is given, else 0
  int line1Runs;      // column runs of line 1 where listed, else 0
};

// Pasted from the caption tables: sizes, glyph columns, rows, white counts and column runs.
const CaptionCase Cases[] = {
    {242, 141, 13, "B 0, I 8, S 11; V 23, I 31, V 34, I 42, T 43; Q 56, U 64, I 71; B 79, E 87, N 94, E 102; V 114, I 121, V 124, I 132, T 134", nullptr, -1, 401, 401, 0},
    {243, 112, 11, "N 0, I 8, L 10; D 23, E 31, S 38, P 46, E 54, R 61, A 69, N 77, D 85, U 93, M 101", nullptr, -1, 362, 362, 0},
    {244, 136, 11, "P 0, E 8, R 15; A 28, S 35, P 43, E 51, R 58, A 66; A 79, D 87; A 99, S 107, T 114, R 122, A 130", nullptr, -1, 434, 434, 0},
    {245, 210, 11, "T 0, H 8, E 15; T 26, R 34, U 42, T 48, H 56; S 69, H 77, A 84, L 92, L 100; M 112, A 125, K 133, E 141; Y 153, O 161, U 169; F 182, R 188, E 197, E 204", nullptr, -1, 604, 604, 0},
    {246, 117, 13, "V 0, I 8, N 11, C 19, I 25, T 27; Q 40, U 48, I 55; S 63, E 71; V 83, I 90, N 93, C 101, I 108, T 110", nullptr, -1, 320, 320, 0},
    {247, 196, 11, "A 0, U 8, T 14; V 27, I 34, A 37, M 45; I 63, N 66, V 74, E 82, N 89, I 97, A 99, M 107; A 125, U 133, T 140; F 152, A 159, C 167, I 174, A 177, M 185", nullptr, -1, 588, 588, 0},
    {248, 106, 11, "T 0, O 8; E 20, R 27, R 35; I 48, S 51; H 63, U 71, M 79, A 92, N 100", nullptr, -1, 311, 311, 0},
    {249, 93, 11, "M 0, U 13, C 21, H 28; I 40, N 43; L 56, I 63, T 65, T 72, L 79, E 87", nullptr, -1, 259, 259, 0},
    {250, 98, 11, "M 0, E 13, M 20, E 33, N 40, T 47, O 55; M 68, O 81, R 89, I 97", nullptr, -1, 308, 308, 0},
    {251, 111, 11, "N 0, O 8, T 15, H 23, I 31, N 33, G 41; I 54, N 57; E 69, X 76, C 83, E 90, S 97, S 105", nullptr, -1, 332, 332, 0},
    {252, 99, 30, "N 0, O 8, S 16, C 24, E 31; T 42, E 50; I 61, P 64, S 72, U 80, M 88", nullptr, 19, 285, 0, 12},
    {253, 129, 31, "E 0, V 7, E 15, R 22, Y 30, T 37, H 45, I 53, N 56, G 64; H 76, A 84, P 92, P 100, E 108, N 115, S 123", "F 22, O 29, R 37; A 50; R 62, E 70, A 77, S 85, O 93, N 101", 20, 410, 677, 17},
    {254, 161, 30, "A 0, L 8, A 16, S 24, comma 31; T 38, H 46, E 54; F 65, L 72, E 80, E 87, T 93, I 101, N 103, G 111; Y 124, E 132, A 139, R 147, S 155", "S 48, L 55, I 63, P 66; A 79, W 87, A 100, Y 107", 19, 482, 682, 20},
    {255, 66, 11, "T 0, I 8, M 11, E 24; F 36, L 42, I 50, E 53, S 60", nullptr, -1, 198, 198, 0},
    {256, 196, 11, "A 0, S 8; Y 20, O 28, U 36; S 49, O 56, W 64; S 82, O 90; W 103, I 116, L 118, L 126; Y 139, O 146, U 154; R 167, E 175, A 182, P 190", nullptr, -1, 530, 530, 0},
    {257, 114, 31, "A 0; W 12, O 25, R 33, D 41; I 54, S 57; E 69, N 76, O 84, U 92, G 100, H 108", "F 5, O 12, R 20; A 33; W 46, I 58, S 61, E 69; M 81, A 94, N 102", 20, 336, 639, 13},
    {258, 208, 11, "T 0, H 8, E 16; R 28, E 36, S 43, U 51, L 58, T 65; V 77, A 85, L 93, I 101, D 104, A 112, T 118, E 126, S 133; T 145, H 153, E 160; D 172, E 180, E 187, D 194, S 202", nullptr, -1, 615, 615, 0},
    {259, 150, 31, "T 0, O 7, M 15, O 28, R 36, R 44, O 52, W 60; W 78, E 91; B 103, E 111, L 118, I 125, E 128, V 135, E 143, comma 149", "B 31, U 38, T 45; N 58, O 65, T 72; T 84, O 91, D 99, A 107, Y 115", 20, 462, 720, 16},
    {260, 197, 30, "L 0, E 8, T 13; U 26, S 34; D 46, R 54, I 62, N 65, K 73, comma 80; F 88, O 94, R 102; W 115, E 128; M 140, U 153, S 161, T 168; D 180, I 188, E 191", nullptr, 19, 546, 0, 21},
    {261, 198, 31, "W 0, A 13, R 21, S 28, comma 36; T 42, H 50, E 58; H 70, O 78, R 85, R 93, O 101, R 109; O 122, F 130; M 141, O 154, T 161, H 169, E 177, R 184, S 192", nullptr, 20, 597, 0, 22},
    {262, 169, 13, "H 0, O 8, N 16, O 24, U 32, R 40; T 52, O 59; T 71, H 78, E 86; V 98, A 106, N 114, Q 122, U 130, I 137, S 140, H 148, E 156, D 163", nullptr, -1, 506, 506, 0},
    {263, 196, 31, "B 0, Y 8; T 19, H 27, E 35; F 47, A 54, V 61, O 69, U 77, R 85; O 98, F 106; T 117, H 124, E 132; H 144, E 152, A 159, V 167, E 175, N 182, S 190", nullptr, 20, 566, 0, 22},
    {264, 188, 30, "T 0, H 8, E 16; G 28, O 35, D 43, S 51; S 64, E 72, E 79; V 91, I 98, R 101, T 108, U 116, O 124, U 132, S 140; D 152, E 160, E 167, D 174, S 182", nullptr, 19, 548, 0, 22},
    {265, 39, 16, "E 0, equals sign 8, M 15, C 28, small two 35", nullptr, -1, 110, 110, 0},
    {266, 57, 31, "C 0, O 7, V 15, E 23, R 30; B 43, Y 51", nullptr, 20, 173, 0, 7},
    {267, 145, 30, "G 0, R 8, A 16, P 24, H 32, I 40, C 42, S 49; E 62, L 69, E 77, M 84, E 97, N 104, T 111, S 119; B 131, Y 139", nullptr, 19, 449, 0, 18},
    {268, 80, 30, "G 0, R 8, E 16, E 23, T 28, I 36, N 39, G 47, S 55; T 66, O 74", nullptr, 19, 251, 0, 10},
    {269, 116, 30, "S 0, P 8, E 16, C 23, I 29, A 32, L 40; T 52, H 59, A 67, N 75, K 83, S 91; T 102, O 110", nullptr, 19, 346, 0, 13},
    {270, 116, 31, "S 0, P 8, E 16, C 23, I 29, A 32, L 40; T 52, H 59, A 67, N 75, K 83, S 91; T 102, O 110", nullptr, 20, 346, 0, 13},
    {271, 145, 31, "G 0, R 8, A 16, P 24, H 32, I 40, C 42, S 49; E 62, L 69, E 77, M 84, E 97, N 104, T 111, S 119; B 131, Y 139", nullptr, 20, 449, 0, 18},
    {272, 145, 31, "G 0, R 8, A 16, P 24, H 32, I 40, C 43, S 50; E 62, L 69, E 77, M 84, E 97, N 104, T 111, S 119; B 131, Y 139", nullptr, 20, 449, 0, 18},
};

// Captions are numbered consecutively from the first case's number, so 242 maps to
// FirstSayingCaption and 265 to FirstSayingCaption + 23.
SpriteId spriteOf(const CaptionCase& c) { return sprite::FirstSayingCaption + (c.number - Cases[0].number); }

TEST_F(SayingCaptions, EveryCaptionIsWhiteExactlyItsSizeAndLetteredAtTheListedColumns) {
  // The cases must cover every sprite id from FirstSayingCaption to LastSayingLettering inclusive,
  // so a caption without a row here fails.
  ASSERT_EQ(std::size(Cases), static_cast<size_t>(sprite::LastSayingLettering - sprite::FirstSayingCaption + 1));
  for (const CaptionCase& c : Cases) {
    SCOPED_TRACE(c.number);
    const SpriteId id = spriteOf(c);
    const Sprite* s = rt().sprite(id);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->width, c.width);
    ASSERT_EQ(s->height, c.height);
    int white = 0;
    for (Colour p : s->pixels) {
      EXPECT_TRUE(p == 0 || p == White);
      white += p == White;
    }
    // No margin: every edge of the sprite holds ink.
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 0; x < c.width; ++x) top |= inked(id, x, 0), bottom |= inked(id, x, c.height - 1);
    for (int y = 0; y < c.height; ++y) left |= inked(id, 0, y), right |= inked(id, c.width - 1, y);
    EXPECT_TRUE(top && bottom && left && right);

    // Caption 265 has its capitals start on row 5, as the formula test checks, so its line-1
    // glyphs are placed from row 5; every other caption starts at row 0.
    const int capRow = c.number == 265 ? 5 : 0;
    const int line1Last = c.line2Row < 0 ? c.height - 1 : c.line2Row - 1;
    const auto line1 = inkOfRows(id, 0, line1Last);
    EXPECT_EQ(line1, inkOf(parseColumns(c.line1, capRow)));
    EXPECT_EQ(static_cast<int>(line1.size()), c.line1White);
    if (c.line1Runs) {
      EXPECT_EQ(columnRuns(line1), c.line1Runs);
    }
    if (c.totalWhite) {
      EXPECT_EQ(white, c.totalWhite);
    }
    // One-line captions have nothing more to check.
    if (c.line2Row < 0) continue;

    // Line 2 begins on its listed row, and nothing but a comma's tail lies between the lines.
    EXPECT_TRUE(inkOfRows(id, 12, c.line2Row - 1).empty());
    EXPECT_FALSE(inkOfRows(id, c.line2Row, c.line2Row).empty());
    EXPECT_EQ(c.height, c.line2Row + 11);
    const auto line2 = inkOfRows(id, c.line2Row, c.height - 1);
    if (c.line2) {
      EXPECT_EQ(line2, inkOf(parseColumns(c.line2, c.line2Row)));
    }
    // Centred by advance totals: the blank margins beside line 2 differ by at most two columns.
    const int first = line2.begin()->first;
    int last = 0;
    for (const auto& [x, y] : line2) last = std::max(last, x);
    EXPECT_LE(std::abs(first - (c.width - 1 - last)), 2) << first << " " << last;
  }
}

TEST_F(SayingCaptions, TheFormulaRaisesTheSmallTwoAboveTheCapitals) {
  const SpriteId formula = sprite::FirstSayingCaption + 23;
  // The small two, row by row: columns 36-37; 35 and 38; 38; 38; 35-38; 35; 35; 36-38.
  const std::vector<std::vector<int>> two = {{36, 37}, {35, 38}, {38}, {38}, {35, 36, 37, 38}, {35}, {35}, {36, 37, 38}};
  // From column 35 on, rows 0 to 7 must show exactly the listed two and every lower row must be
  // blank. Left of column 35 only rows 0 to 4 are checked, and they must be blank.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 39; ++x) {
      const bool inTwo = y < 8 && x >= 35 && std::find(two[static_cast<size_t>(y)].begin(), two[static_cast<size_t>(y)].end(), x) != two[static_cast<size_t>(y)].end();
      if (x >= 35) {
        EXPECT_EQ(inked(formula, x, y), inTwo) << x << "," << y;
      } else if (y < 5) {
        EXPECT_FALSE(inked(formula, x, y)) << "capitals start on row 5: " << x << "," << y;
      }
    }
  // The equals sign's bars lie on rows 9 and 11, either side of the capitals' middle row.
  for (int x = 8; x <= 12; ++x) {
    EXPECT_TRUE(inked(formula, x, 9));
    EXPECT_FALSE(inked(formula, x, 10));
    EXPECT_TRUE(inked(formula, x, 11));
  }
  EXPECT_TRUE(inked(formula, 0, 15));
}

TEST_F(SayingCaptions, BothQuotationsOfOneAuthorSetHisNameAlike) {
  // Captions 261 and 263 by the case numbering; rows 20 to 30 are their second lines, since both
  // have line2Row 20 and height 31.
  const SpriteId wars = sprite::FirstSayingCaption + 19, favour = sprite::FirstSayingCaption + 21;
  std::set<std::pair<int, int>> shifted;
  // Moves every pixel of 261's second line one column left before comparing.
  for (const auto& [x, y] : inkOfRows(wars, 20, 30)) shifted.insert({x - 1, y});
  EXPECT_FALSE(shifted.empty());
  EXPECT_EQ(shifted, inkOfRows(favour, 20, 30));
}

TEST_F(SayingCaptions, RoleLinesSetFromOtherOriginsAgreeWhereTheGlyphsFallAlike) {
  const SpriteId graphics = sprite::FirstSayingCaption + 25, thanks = sprite::FirstSayingCaption + 27;
  // 267 and 271 list the same line-1 columns, so they must match. 272 sets C at 43 and S at 50
  // instead of 42 and 49, so it must differ. 269 and 270 list identical columns.
  EXPECT_EQ(inkOfRows(graphics, 0, 11), inkOfRows(graphics + 4, 0, 11));
  EXPECT_NE(inkOfRows(graphics, 0, 11), inkOfRows(graphics + 5, 0, 11));
  EXPECT_EQ(inkOfRows(thanks, 0, 11), inkOfRows(thanks + 1, 0, 11));
}

TEST(SayingTexts, ChosenNamesKeepEveryCaptionsSize) {
  // A name with a Q or a comma would reach below the baseline and make its caption taller.
  for (const art::sayings::SayingText& text : art::sayings::sayingTexts()) {
    // Only texts with a second line are checked. Each of its characters must be a space or a glyph
    // the caption font has.
    if (!text.line2) continue;
    SCOPED_TRACE(text.line2);
    for (char32_t c : decodeCaptionText(text.line2)) {
      EXPECT_TRUE(c != U'Q' && c != U',');
      EXPECT_TRUE(c == U' ' || findCaptionGlyph(c));
    }
  }
}

TEST(SayingLettering, LineTwoIsCentredByAdvanceTotalsNotByInk) {
  // "FOR A REASON" under "EVERYTHING HAPPENS" from origin 0.780: the pen of line 2 starts half
  // the difference of the totals (130.380 and 86.750) further on, at 22.595.
  const auto layout = art::sayings::letterSaying("EVERYTHING HAPPENS", "FOR A REASON", {780, 0, 20});
  ASSERT_TRUE(layout);
  const auto line2 = setCaptionLine(U"FOR A REASON", 22595, art::sayings::sayingMetrics());
  ASSERT_TRUE(line2);
  std::vector<GlyphPlacement> second(layout->glyphs.end() - static_cast<long>(line2->glyphs.size()), layout->glyphs.end());
  for (size_t i = 0; i < second.size(); ++i) {
    EXPECT_EQ(second[i].column, line2->glyphs[i].column);
    EXPECT_EQ(second[i].row, 20);
  }
  EXPECT_FALSE(art::sayings::letterSaying("J", "", {0, 0, -1})) << "J has no spacing of its own here";
}

} // namespace
} // namespace zel
