#include <vector>

#include "art/lettering/caption_setting.h"
#include "art/side_panel/panel_layout.h"
#include "art/side_panel/side_panel_parts.h"

namespace zel::art::side_panel {
namespace {

// The glyph columns of a slot's caption: its row of the columns table up to the first -1.
constexpr std::span<const int> glyphColumns(int slot) {
  const NumberTable& table = data::caption_columns;
  for (size_t r = 0; r * static_cast<size_t>(table.columns) < table.values.size(); ++r) {
    const std::span<const int> row = table.values.subspan(r * static_cast<size_t>(table.columns), static_cast<size_t>(table.columns));
    if (row[0] != slot) continue;
    size_t count = 1;
    while (count < row.size() && row[count] >= 0) ++count;
    return row.subspan(1, count - 1);
  }
  return {};
}

constexpr size_t glyphCount(std::string_view caption) {
  size_t count = 0;
  for (char c : caption) count += c != ' ';
  return count;
}

// Each caption has one listed column per glyph, so changing a caption's text without placing its
// glyphs does not build.
static_assert([] {
  for (const Command& c : Commands)
    if (glyphColumns(commandSlot(c.id)).size() != glyphCount(c.caption)) return false;
  return true;
}(), "a command's caption and its row of caption_columns disagree on the number of glyphs");

} // namespace

// Each caption's glyphs stand at the columns the design fixes rather than at the font's advances;
// their top stands on row T+15.
void drawCaption(Picture& p, const Command& command, int top) {
  const std::span<const int> columns = glyphColumns(commandSlot(command.id));
  std::vector<lettering::GlyphPlacement> glyphs;
  for (char c : command.caption)
    if (c != ' ') glyphs.push_back({static_cast<char32_t>(c), columns[glyphs.size()], top + 15});
  lettering::inkCaption(p, glyphs, paletteColour('W'));
}

} // namespace zel::art::side_panel
