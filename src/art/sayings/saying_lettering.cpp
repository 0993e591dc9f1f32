#include "art/sayings/saying_lettering.h"

#include <vector>

#include "art/sayings/saying_texts.h"
#include "art/sayings/sayings_data.h"

namespace zel::art::sayings {

CaptionMetricTable sayingMetrics() {
  static const std::vector<CaptionMetric> metrics = [] {
    std::vector<CaptionMetric> table;
    for (int r = 0; r < data::spacing.rows(); ++r)
      table.push_back({static_cast<char32_t>(data::spacing.at(r, 0)), data::spacing.at(r, 1), data::spacing.at(r, 2)});
    return table;
  }();
  return metrics;
}

namespace {

void placeOnRow(std::vector<GlyphPlacement>& glyphs, const CaptionLine& line, int row) {
  for (GlyphPlacement placement : line.glyphs) {
    placement.row = row;
    glyphs.push_back(placement);
  }
}

} // namespace

std::optional<CaptionLayout> letterSaying(std::string_view line1, std::string_view line2, const LinePlaces& places) {
  const auto first = setCaptionLine(decodeCaptionText(line1), places.origin1, sayingMetrics());
  if (!first) return std::nullopt;
  std::vector<GlyphPlacement> glyphs;
  placeOnRow(glyphs, *first, places.capRow1);
  if (!line2.empty()) {
    const std::u32string text = decodeCaptionText(line2);
    const auto probe = setCaptionLine(text, 0, sayingMetrics());
    if (!probe) return std::nullopt;
    // Centred by advance totals, not by ink; the totals are whole hundredths, so half their
    // difference is a whole number of thousandths.
    const int origin2 = places.origin1 + (first->advanceWidth - probe->advanceWidth) / 2;
    placeOnRow(glyphs, *setCaptionLine(text, origin2, sayingMetrics()), places.capRow2);
  }
  return cropCaption(std::move(glyphs));
}

int sayingCaptionCount() { return data::line_places.rows(); }

LinePlaces sayingLinePlaces(int index) {
  return {data::line_places.at(index, 0), data::line_places.at(index, 1), data::line_places.at(index, 2)};
}

CaptionLayout sayingCaptionLayout(int index) {
  const SayingText& text = sayingTexts()[static_cast<size_t>(index)];
  return letterSaying(text.line1, text.line2 ? text.line2 : "", sayingLinePlaces(index)).value_or(CaptionLayout{});
}

} // namespace zel::art::sayings
