/*
 * Tests the level titles: the list's texts obey the lettering rules, quoted persons' author lines
 * match their titles, caption layouts fit the level box, and the built sprites are white ink
 * cropped to the edges of that layout. The list tests read levelTitle, decodeCaptionText and
 * levelTitleLayout directly. The sprite tests build the titles into a headless runtime and compare
 * pixels against the layout and captionInk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/titles/level_titles.h"
#include "platform/headless_host.h"
#include "headless_runtime.h"
#include "art/sprites.h"

namespace zel {
namespace {

using namespace art::lettering;
using namespace art::titles;

constexpr Colour White = packColour(255, 255, 255);

// Splits at every single space, so a leading, trailing or doubled space yields an empty word; the
// tests rely on that to detect bad spacing. For example, "AB C" gives "AB" then "C", and "A "
// gives "A" then "". Because the loop runs while start <= size, empty text still gives one empty
// word.
std::vector<std::u32string> wordsOf(const std::u32string& text) {
  std::vector<std::u32string> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(U' ', start);
    if (end == std::u32string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// ---------------------------------------------------------------------------------------------
// The list

TEST(LevelTitleList, TextsAreNamesWrittenByTheTitleRules) {
  std::set<std::string> seen;
  std::map<size_t, int> titlesByWordCount;
  int withUmlaut = 0, withHyphen = 0;
  for (int level = 1; level <= LevelTitleCount; ++level) {
    const LevelTitle& title = levelTitle(level);
    SCOPED_TRACE(title.text);
    EXPECT_TRUE(seen.insert(title.text).second) << "titles are all different";
    const std::u32string text = decodeCaptionText(title.text);
    EXPECT_GE(text.size(), 8u);
    EXPECT_LE(text.size(), 31u);
    for (char32_t c : text) {
      // Only capital letters other than Q, the Ö, the hyphen and the space may appear; any other
      // code point is reported by its number.
      const bool allowed = (c >= U'A' && c <= U'Z' && c != U'Q') || c == U'Ö' || c == U'-' || c == U' ';
      EXPECT_TRUE(allowed) << static_cast<uint32_t>(c);
    }
    const auto words = wordsOf(text);
    for (const auto& word : words) EXPECT_FALSE(word.empty()) << "single spaces, none at either end";
    ++titlesByWordCount[words.size()];
    // The comparison adds one for each title holding at least one Ö, however many it holds.
    withUmlaut += text.find(U'Ö') != std::u32string::npos;
    if (text.find(U'-') != std::u32string::npos) {
      ++withHyphen;
      // It joins a double given name: inside the first word, between letters.
      const size_t at = words.front().find(U'-');
      EXPECT_NE(at, std::u32string::npos);
      EXPECT_GT(at, 0u);
      // Requiring at + 1 < size keeps a letter after the hyphen, so the word neither starts nor
      // ends with it.
      EXPECT_LT(at + 1, words.front().size());
      // A hyphenated given name must be followed by at least one more word, the family name.
      EXPECT_GE(words.size(), 2u);
    }
    EXPECT_GE(title.phase, 0);
    EXPECT_LT(title.phase, 1000);
  }
  // The four counts add up to 100, one per title.
  EXPECT_EQ(titlesByWordCount, (std::map<size_t, int>{{1, 1}, {2, 75}, {3, 21}, {4, 3}}));
  EXPECT_EQ(withUmlaut, 3);
  EXPECT_EQ(withHyphen, 1);
}

// Only É is mapped to E; any other accented letter stays and would not match its title.
std::u32string withoutAccents(std::u32string text) {
  std::replace(text.begin(), text.end(), U'É', U'E');
  return text;
}

TEST(LevelTitleList, QuotedPersonsAreNamedAsTheirTitles) {
  // Ten author lines repeat their titles; one is given name and family name only; one carries an
  // accent that the title leaves out.
  int same = 0, shortened = 0, accented = 0;
  std::set<int> levels;
  for (const QuotedTitlePerson& person : quotedTitlePersons()) {
    SCOPED_TRACE(person.authorLine);
    levels.insert(person.level);
    const std::u32string title = decodeCaptionText(levelTitle(person.level).text);
    const std::u32string author = decodeCaptionText(person.authorLine);
    // An author line the ticker cannot letter stops the test here, before the comparisons.
    ASSERT_TRUE(setCaptionText(person.authorLine, 0)) << "the ticker can letter the author line";
    if (author == title) {
      ++same;
    } else if (withoutAccents(author) == title) {
      ++accented;
    } else {
      const auto words = wordsOf(title);
      // A shortened author line keeps only the first and last words of the title, so "A B C" must
      // appear as "A C".
      EXPECT_EQ(author, words.front() + U" " + words.back());
      ++shortened;
    }
  }
  EXPECT_EQ(levels, (std::set<int>{1, 6, 7, 8, 15, 55, 63, 65, 69, 70, 72, 77}));
  EXPECT_EQ(same, 10);
  EXPECT_EQ(shortened, 1);
  EXPECT_EQ(accented, 1);
}

TEST(LevelTitleList, TitlesFitTheLevelBoxAndTheCaptionsThatShareThem) {
  int narrowest = 1000, widest = 0;
  for (int level = 1; level <= LevelTitleCount; ++level) {
    SCOPED_TRACE(levelTitle(level).text);
    const CaptionLayout layout = levelTitleLayout(level);
    // The limit is 281 pixels.
    EXPECT_LE(layout.width, 281) << "the title ends before the coin";
    narrowest = std::min(narrowest, layout.width);
    widest = std::max(widest, layout.width);
    const bool hasMark = std::string(levelTitle(level).text).find("Ö") != std::string::npos;
    // Titles with an Ö are one row taller, since its dots need a row above the capitals.
    EXPECT_EQ(layout.height, hasMark ? 12 : 11);
  }
  EXPECT_EQ(levelTitleLayout(1).width, 62);
  EXPECT_EQ(narrowest, 62);
  EXPECT_EQ(levelTitleLayout(8).width, 229);
  EXPECT_EQ(widest, 229);
  EXPECT_EQ(levelTitleLayout(63).width, 146) << "line 2 of the ticker's item 36 holds this title";
}

TEST(LevelTitleList, QuotedPersonsTitlesAreAsWideAsTheTickersAuthorLines) {
  // Widths of the author lines as the ticker's quotation captions lay them out.
  const std::map<int, int> authorLineWidths = {{1, 62},    {6, 134},  {7, 101}, {15, 90},
                                               {55, 123},  {63, 146}, {65, 132}, {69, 109},
                                               {70, 104},  {72, 106}, {77, 98}};
  // Each listed level's title layout must be exactly as wide as that person's author line in the
  // ticker.
  for (auto [level, width] : authorLineWidths) EXPECT_EQ(levelTitleLayout(level).width, width) << level;
}

// ---------------------------------------------------------------------------------------------
// The sprites

struct BuiltTitles : testing::HeadlessRuntime {
  // Every test built on this fixture starts with all title sprites already built into the
  // fixture's runtime.
  BuiltTitles() { art::buildLevelTitles(rt); }
};

TEST(LevelTitleSprites, EachTitleIsWhiteInkCroppedToItsEdges) {
  BuiltTitles built;
  for (int level = 1; level <= LevelTitleCount; ++level) {
    SCOPED_TRACE(levelTitle(level).text);
    const Sprite& sprite = *built.rt.sprite(sprite::levelTitleSprite(level));
    EXPECT_TRUE(sprite.drawingFinished);
    const CaptionLayout layout = levelTitleLayout(level);
    ASSERT_EQ(sprite.width, layout.width);
    ASSERT_EQ(sprite.height, layout.height);
    std::vector<int> inkPerRow(static_cast<size_t>(sprite.height)), inkPerColumn(static_cast<size_t>(sprite.width));
    for (int y = 0; y < sprite.height; ++y)
      for (int x = 0; x < sprite.width; ++x) {
        const Colour c = sprite.pixels[static_cast<size_t>(y * sprite.width + x)];
        // Each pixel must be exactly white or exactly zero; any blended edge colour fails the
        // whole title at once.
        ASSERT_TRUE(c == White || c == 0u);
        inkPerRow[static_cast<size_t>(y)] += c == White;
        inkPerColumn[static_cast<size_t>(x)] += c == White;
      }
    // Ink in the first and last row and column shows that the sprite is cropped tightly to its ink
    // on all four sides.
    EXPECT_GT(inkPerRow.front(), 0);
    EXPECT_GT(inkPerRow.back(), 0);
    EXPECT_GT(inkPerColumn.front(), 0);
    EXPECT_GT(inkPerColumn.back(), 0);
    if (sprite.height == 12) {
      // Row 0 holds the two dots of each Ö and nothing else.
      const std::u32string text = decodeCaptionText(levelTitle(level).text);
      // When the sprite is 12 rows tall, its top row must hold exactly two ink pixels per Ö and
      // none from any other letter.
      EXPECT_EQ(inkPerRow.front(), 2 * static_cast<int>(std::count(text.begin(), text.end(), U'Ö')));
    }
  }
}

TEST(LevelTitleSprites, TheSpareTitleIsTheTitleOfLevelOneDrawnBeforeIt) {
  HeadlessHost host;
  Runtime rt(host);
  art::buildSpareTitle(rt);
  // Building the spare title alone must not create the level-one title sprite.
  ASSERT_FALSE(rt.spriteExists(sprite::FirstLevelTitle));
  // The sprite is copied so that the later builds cannot change what it is compared against.
  const Sprite spare = *rt.sprite(sprite::SpareTitle);
  EXPECT_EQ(spare.width, 62);
  EXPECT_EQ(spare.height, 11);
  EXPECT_EQ(std::count(spare.pixels.begin(), spare.pixels.end(), White), 201);
  art::buildLevelTitles(rt);
  EXPECT_EQ(rt.sprite(sprite::FirstLevelTitle)->pixels, spare.pixels);
  EXPECT_EQ(rt.sprite(sprite::FirstLevelTitle)->width, spare.width);
  // Building the spare title a second time, after the level titles exist, must give the same
  // pixels as the first build.
  art::buildSpareTitle(rt);
  EXPECT_EQ(rt.sprite(sprite::SpareTitle)->pixels, spare.pixels) << "building again gives the same picture";
}

TEST(LevelTitleSprites, ATintedTitleTurnsExactlyItsInkWhiteOnTheScreen) {
  for (int level : {8, 10, 63}) {
    SCOPED_TRACE(levelTitle(level).text);
    HeadlessHost host;
    Runtime rt(host);
    rt.initGraphics();
    rt.openGameWindow(1, 0, 0, ScreenWidth, ScreenHeight, " Zelmora", true);
    art::buildLevelTitles(rt);
    const Colour ground = packColour(90, 60, 30);
    rt.clearFrame(ground);
    // The sprite is drawn at full opacity with a white tint, so every ink pixel should land as
    // pure white.
    rt.showSpriteTinted(sprite::levelTitleSprite(level), 347, 620, 255, White);
    rt.presentFrame();
    const std::vector<uint32_t>& frame = host.lastFrame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(ScreenWidth * ScreenHeight));
    std::set<std::pair<int, int>> ink;
    // The expected ink is placed at the same screen offset, 347 and 620, as the drawn sprite.
    for (const InkPixel& p : captionInk(levelTitleLayout(level).glyphs)) ink.insert({347 + p.x, 620 + p.y});
    size_t white = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) {
        // The top byte is masked off, so only the red, green and blue channels are compared.
        const Colour c = frame[static_cast<size_t>(y * ScreenWidth + x)] & 0xFFFFFFu;
        if (ink.count({x, y})) {
          ++white;
          ASSERT_EQ(c, White) << x << "," << y;
        } else {
          ASSERT_EQ(c, ground) << x << "," << y;
        }
      }
    // Combined with the loop above, this shows that every ink pixel lies on screen and turned
    // white, and nothing else did.
    EXPECT_EQ(white, ink.size());
  }
}

} // namespace
} // namespace zel
