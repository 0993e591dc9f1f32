#include "art/sayings/saying_lettering.h"

#include <vector>

#include "art/sayings/saying_texts.h"
#include "art/sayings/sayings_data.h"

namespace zel::art::sayings {

lettering::CaptionMetricTable sayingMetrics() {
  // Built on the first call from the spacing table's rows (character, then two metric values) and
  // kept for every later call.
  static const std::vector<lettering::CaptionMetric> metrics = [] {
    std::vector<lettering::CaptionMetric> table;
    for (int r = 0; r < data::spacing.rows(); ++r)
      table.push_back({static_cast<char32_t>(data::spacing.at(r, 0)), data::spacing.at(r, 1), data::spacing.at(r, 2)});
    return table;
  }();
  return metrics;
}

namespace {

// Copies each placement of a set line, gives it the cap row and appends it in line order.
void placeOnRow(std::vector<lettering::GlyphPlacement>& glyphs, const lettering::CaptionLine& line, int row) {
  for (lettering::GlyphPlacement placement : line.glyphs) {
    placement.row = row;
    glyphs.push_back(placement);
  }
}

} // namespace

std::optional<lettering::CaptionLayout> letterSaying(std::string_view line1, std::string_view line2,
                                                     const LinePlaces& places) {
  const auto first = lettering::setCaptionLine(lettering::decodeCaptionText(line1), places.origin1, sayingMetrics());
  if (!first) return std::nullopt;
  std::vector<lettering::GlyphPlacement> glyphs;
  placeOnRow(glyphs, *first, places.capRow1);
  if (!line2.empty()) {
    const std::u32string text = lettering::decodeCaptionText(line2);
    const auto probe = lettering::setCaptionLine(text, 0, sayingMetrics());
    if (!probe) return std::nullopt;
    // Centred by advance totals, not by ink; the totals are whole hundredths, so half their
    // difference is a whole number of thousandths.
    const int origin2 = places.origin1 + (first->advanceWidth - probe->advanceWidth) / 2;
    placeOnRow(glyphs, *lettering::setCaptionLine(text, origin2, sayingMetrics()), places.capRow2);
  }
  return lettering::cropCaption(std::move(glyphs));
}

int sayingCaptionCount() { return data::line_places.rows(); }

LinePlaces sayingLinePlaces(int index) {
  return {data::line_places.at(index, 0), data::line_places.at(index, 1), data::line_places.at(index, 2)};
}

lettering::CaptionLayout sayingCaptionLayout(int index) {
  const SayingText& text = sayingTexts()[static_cast<size_t>(index)];
  return letterSaying(text.line1, text.line2 ? text.line2 : "", sayingLinePlaces(index))
      .value_or(lettering::CaptionLayout{});
}

} // namespace zel::art::sayings
