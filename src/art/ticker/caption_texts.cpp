/*
 * Builds the ticker captions once from number tables and serves them by sprite id. Each caption
 * row gives sprite, size, and one or two lines with their top row and first and last columns. Kept
 * gaps for that sprite are attached per line. Then the lines whose text the tables name elsewhere
 * are filled in, from chosen texts or from the level titles' quoted persons.
 */
#include <algorithm>

#include "art/ticker/caption_lines.h"
#include "art/ticker/ticker_data.h"
#include "art/titles/level_titles.h"

namespace zel::art::ticker {

namespace {

std::u32string textOf(const CaptionText& caption) { return lettering::decodeCaptionText(caption.text); }

// The level titles' own wording of a person the ticker also quotes.
std::u32string titlePerson(int level) {
  // A level with a quoted person uses that person's author line; any other level falls back to its
  // title text.
  for (const titles::QuotedTitlePerson& p : titles::quotedTitlePersons())
    if (p.level == level) return lettering::decodeCaptionText(p.authorLine);
  return lettering::decodeCaptionText(titles::levelTitle(level).text);
}

// Fills the lines the caption table leaves empty from the chosen names and the title persons.
void fillChosenTexts(std::vector<TickerCaptionText>& captions) {
  auto line = [&](int sprite, int number) -> CaptionLineText& {
    auto it = std::find_if(captions.begin(), captions.end(), [&](const TickerCaptionText& c) { return c.sprite == sprite; });
    return it->lines[static_cast<size_t>(number - 1)];
  };
  // Chosen rows give sprite, line number and an index into chosen_texts; title rows give a level
  // number in that third column instead.
  for (int r = 0; r < data::chosen_lines.rows(); ++r)
    line(data::chosen_lines.at(r, 0), data::chosen_lines.at(r, 1)).text =
        textOf(data::chosen_texts[data::chosen_lines.at(r, 2)]);
  for (int r = 0; r < data::title_lines.rows(); ++r)
    line(data::title_lines.at(r, 0), data::title_lines.at(r, 1)).text = titlePerson(data::title_lines.at(r, 2));
}

std::vector<TickerCaptionText> readCaptionTexts() {
  std::vector<TickerCaptionText> captions;
  const NumberTable& t = data::captions;
  for (int r = 0; r < t.rows(); ++r) {
    TickerCaptionText c;
    c.sprite = t.at(r, 0);
    c.width = t.at(r, 1);
    c.height = t.at(r, 2);
    c.lines.push_back({textOf(data::line1_texts[r]), t.at(r, 3), t.at(r, 4), t.at(r, 5)});
    // A negative first column in the second-line slot marks a one-line caption; columns 6 to 8 are
    // the second line's row, first and last.
    if (t.at(r, 7) >= 0) c.lines.push_back({textOf(data::line2_texts[r]), t.at(r, 6), t.at(r, 7), t.at(r, 8)});
    // Fixed-gap rows give sprite, line number 1 or 2, glyph index and blank; every row for this
    // sprite is appended to its line's list.
    for (int k = 0; k < data::fixed_gaps.rows(); ++k)
      if (data::fixed_gaps.at(k, 0) == c.sprite)
        c.keptGaps[data::fixed_gaps.at(k, 1) - 1].push_back({data::fixed_gaps.at(k, 2), data::fixed_gaps.at(k, 3)});
    captions.push_back(std::move(c));
  }
  // Runs after every row is read, since a chosen text may target any caption.
  fillChosenTexts(captions);
  return captions;
}

} // namespace

const std::vector<TickerCaptionText>& tickerCaptionTexts() {
  // Function-local static: the tables are read on the first call and the same list is returned
  // afterwards.
  static const std::vector<TickerCaptionText> captions = readCaptionTexts();
  return captions;
}

// Returns null for a sprite no caption row names; with duplicate ids the first row wins.
const TickerCaptionText* findTickerCaptionText(SpriteId sprite) {
  for (const TickerCaptionText& c : tickerCaptionTexts())
    if (c.sprite == sprite) return &c;
  return nullptr;
}

} // namespace zel::art::ticker
