#include "art/confirm_box/confirm_box_parts.h"
#include "art/lettering/caption_setting.h"

namespace zel::art::confirm_box {

namespace {

constexpr int PromptTop = 26;                     // the prompt's cap band
constexpr int AnswersLeft = 165, AnswersTop = 21; // the answers map's box, underlines included

} // namespace

// The prompt is the caption font's own glyphs, placed at the box's columns rather than at the
// font's spacing.
void drawPrompt(Picture& picture) {
  lettering::inkCaption(picture, lettering::placeCaption(data::prompt[0], PromptTop), BoxWhite);
}

void drawAnswers(Picture& picture) { paintMap(picture, data::answers, AnswersLeft, AnswersTop); }

} // namespace zel::art::confirm_box
