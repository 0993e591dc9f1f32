#include <vector>

#include "art/confirm_box/confirm_box_parts.h"
#include "art/titles/caption_font.h"
#include "art/titles/caption_setting.h"

namespace zel::art::confirm_box {

namespace {

constexpr int AnswersLeft = 165, AnswersTop = 21; // the answers map's box, underlines included

} // namespace

// The prompt is the caption font's own glyphs, placed at the box's columns rather than at the
// font's spacing.
void drawPrompt(Picture& picture) {
  std::vector<GlyphPlacement> glyphs;
  const NumberTable& t = data::prompt_glyphs;
  for (int r = 0; r < t.rows(); ++r) glyphs.push_back({static_cast<char32_t>(t.at(r, 0)), t.at(r, 1), t.at(r, 2)});
  for (const InkPixel& p : captionInk(glyphs)) picture.set(p.x, p.y, BoxWhite);
}

void drawAnswers(Picture& picture) { paintMap(picture, data::answers, AnswersLeft, AnswersTop); }

} // namespace zel::art::confirm_box
