#include <algorithm>

#include "art/ticker/caption_lines.h"

namespace zel::art::ticker {

// Each line is fitted to the columns its caption gives it. A line whose text cannot reach them
// keeps its rule width, and then the wider line sets the width and the narrower is centred.
std::vector<lettering::GlyphPlacement> composeCaption(const TickerCaptionText& caption) {
  std::vector<std::vector<Gap>> gaps;
  std::vector<int> widths;
  bool asTabled = true;
  for (size_t i = 0; i < caption.lines.size(); ++i) {
    const CaptionLineText& line = caption.lines[i];
    gaps.push_back(fitGaps(line.text, line.last - line.first + 1, caption.keptGaps[i]));
    widths.push_back(lineWidth(line.text, gaps.back()));
    asTabled = asTabled && widths.back() == line.last - line.first + 1;
  }
  const int width = *std::max_element(widths.begin(), widths.end());
  std::vector<lettering::GlyphPlacement> glyphs;
  for (size_t i = 0; i < caption.lines.size(); ++i) {
    const CaptionLineText& line = caption.lines[i];
    const int left = asTabled ? line.first : (width - widths[i]) / 2;
    for (const lettering::GlyphPlacement& g : placeLine(line.text, gaps[i], left, line.row)) glyphs.push_back(g);
  }
  return glyphs;
}

} // namespace zel::art::ticker
