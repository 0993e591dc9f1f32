#pragma once
// How a saying caption's text becomes its glyph places: the captions' own spacing table, line 1
// from its listed origin and cap row, line 2 centred under it by advance totals.

#include <optional>
#include <string_view>

#include "art/lettering/caption_setting.h"

namespace zel::art::sayings {

// The spacing of these captions (not the font's own), from the text table.
lettering::CaptionMetricTable sayingMetrics();

// Where a caption's lines stand: line 1's origin in thousandths and its cap row; line 2's cap row.
struct LinePlaces {
  int origin1;
  int capRow1;
  int capRow2;
};

// Sets one or two lines (line2 empty for one) and crops the caption to its glyphs. Gives nothing
// for a text with a character that the spacing table or the font lacks.
std::optional<lettering::CaptionLayout> letterSaying(std::string_view line1, std::string_view line2,
                                                     const LinePlaces& places);

// The captions in sprite order from the first saying caption.
int sayingCaptionCount();
LinePlaces sayingLinePlaces(int index);
lettering::CaptionLayout sayingCaptionLayout(int index);

} // namespace zel::art::sayings
