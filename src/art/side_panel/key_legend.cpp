#include "art/lettering/caption_font.h"
#include "art/lettering/digit_box.h"
#include "art/side_panel/panel_elements.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_data.h"

namespace zel::art::side_panel {
namespace {

constexpr int LegendTop = 13, LegendBottom = 23;

void cutLetter(Picture& p, char32_t letter, int left, int top) {
  const lettering::CaptionGlyph* glyph = lettering::findCaptionGlyph(letter);
  for (int row = 0; row <= 10; ++row)
    for (int c = 0; c < glyph->width; ++c)
      if (glyph->inked(row, c)) p.unset(left + c, top + row);
}

void cutDigit(Picture& p, int digit, int left, int top) {
  for (int y = 0; y < lettering::DigitBoxHeight; ++y)
    for (int x = 0; x < lettering::DigitBoxWidth; ++x)
      if (lettering::digitBoxInked(digit, x, y)) p.unset(left + x, top + y);
}

// The legend is cut out of a white plate, so the screen behind the panel shows through the letters.
void drawCutLegend(Picture& p, std::span<const int> place, int top) {
  for (int y = top + LegendTop; y <= top + LegendBottom; ++y)
    for (int x = place[5]; x <= place[6]; ++x) p.set(x, y, White);
  cutLetter(p, static_cast<char32_t>(place[1]), place[2], top + LegendTop);
  if (place[3] >= 0) cutDigit(p, place[3], place[4], top + LegendTop);
}

} // namespace

void drawKeyLegend(Picture& p, int slot, int top) {
  if (slot == 9) {
    setNamedPixels(p, data::esc_lightened, 0, top);
    paintMapWithHoles(p, data::esc_legend, 24, top + 14);
    return;
  }
  const NumberTable& places = data::legend_places;
  for (int r = 0; r < places.rows(); ++r)
    if (places.at(r, 0) == slot) drawCutLegend(p, places.row(r), top);
}

} // namespace zel::art::side_panel
