#include "art/lettering/caption_font.h"
#include "art/lettering/digit_box.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

constexpr int LegendTop = 13, LegendBottom = 23;

void drawCutLetter(Picture& p, char32_t letter, int left, int top) {
  const lettering::CaptionGlyph* glyph = lettering::findCaptionGlyph(letter);
  for (int row = 0; row <= 10; ++row)
    for (int c = 0; c < glyph->width; ++c)
      if (glyph->inked(row, c)) p.unset(left + c, top + row);
}

void drawCutDigit(Picture& p, int digit, int left, int top) {
  for (int y = 0; y < lettering::DigitBoxHeight; ++y)
    for (int x = 0; x < lettering::DigitBoxWidth; ++x)
      if (lettering::digitBoxInked(digit, x, y)) p.unset(left + x, top + y);
}

// The legend is cut out of a white plate, so the screen behind the panel shows through the letters.
// A place row: slot, letter column, digit cell column (-1 for none), plate left and right column.
void drawCutLegend(Picture& p, std::string_view legend, std::span<const int> place, int top) {
  for (int y = top + LegendTop; y <= top + LegendBottom; ++y)
    for (int x = place[3]; x <= place[4]; ++x) p.set(x, y, paletteColour('W'));
  drawCutLetter(p, static_cast<char32_t>(legend[0]), place[1], top + LegendTop);
  if (place[2] >= 0) drawCutDigit(p, legend[1] - '0', place[2], top + LegendTop);
}

// The ESC legend is drawn as a picture of its own; every other legend is a letter and at most one
// digit, set at the columns of its slot's place row.
constexpr bool isEscLegend(std::string_view legend) { return legend == "ESC"; }

constexpr bool legendsFitTheirPlaces() {
  const NumberTable& places = data::legend_places;
  for (const Command& c : Commands) {
    if (isEscLegend(c.legend)) continue;
    bool placed = false;
    for (size_t i = 0; i < places.values.size(); i += static_cast<size_t>(places.columns)) {
      if (places.values[i] != commandSlot(c.id)) continue;
      const bool hasDigit = places.values[i + 2] >= 0;
      placed = c.legend.size() == (hasDigit ? 2u : 1u) && (!hasDigit || (c.legend[1] >= '0' && c.legend[1] <= '9'));
    }
    if (!placed) return false;
  }
  return true;
}
static_assert(legendsFitTheirPlaces(), "a command's key legend does not fit its slot's row of legend_places");

} // namespace

void drawKeyLegend(Picture& p, const Command& command, int top) {
  if (isEscLegend(command.legend)) {
    setNamedPixels(p, data::esc_lightened, 0, top);
    paintMapWithHoles(p, data::esc_legend, 24, top + 14);
    return;
  }
  const NumberTable& places = data::legend_places;
  for (int r = 0; r < places.rows(); ++r)
    if (places.at(r, 0) == commandSlot(command.id)) drawCutLegend(p, command.legend, places.row(r), top);
}

} // namespace zel::art::side_panel
