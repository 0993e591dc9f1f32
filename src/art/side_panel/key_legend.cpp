#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"
#include "art/titles/caption_font.h"

namespace zel::art::side_panel {
namespace {

constexpr int LegendTop = 13, LegendBottom = 23;

const CharMap& digitMap(int digit) {
  static const CharMap* const maps[] = {&data::digit_0, &data::digit_1, &data::digit_2, &data::digit_3, &data::digit_4,
                                        &data::digit_5, &data::digit_6, &data::digit_7, &data::digit_8, &data::digit_9};
  return *maps[digit];
}

void drawCutLetter(Picture& p, char32_t letter, int left, int top) {
  const CaptionGlyph* glyph = findCaptionGlyph(letter);
  for (int row = 0; row <= 10; ++row)
    for (int c = 0; c < glyph->width; ++c)
      if (glyph->inked(row, c)) p.unset(left + c, top + row);
}

void drawCutDigit(Picture& p, int digit, int left, int top) {
  const CharMap& map = digitMap(digit);
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x)
      if (map.entry(x, y).kind == LegendEntry::Code) p.unset(left + x, top + y);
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
