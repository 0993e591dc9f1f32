#include <cmath>
#include <vector>

#include "art/confirm_box/badge_shading.h"
#include "art/confirm_box/confirm_box_parts.h"
#include "art/tone.h"

namespace zel::art::confirm_box {

namespace {

// The question mark and its shadow stand off the badge's mirror line, so what is quoted there
// is not copied to the other side.
bool inQuestionZone(int x, int y) { return y >= 22 && y <= 41 && x >= 46 && x <= 59; }
int mirrorX(int x) { return 2 * BadgeLeft + BadgeSize - 1 - x; }

// The plate's grey darkened by the ring's outer circle, with the blue fill laid on by the disc's
// coverage; the ring's black adds nothing.
Colour ringAndFill(int x, int y, const BadgeCoverage& c) {
  return packOpaqueTone(coverOverBlack(toneOf(BoxInterior), 1 - c.outer, badgeFill(x, y, c), c.disc));
}

void drawQuestionMark(Picture& picture) {
  const NumberTable& edge = data::question_edge;
  for (int i = 0; i < edge.rows(); ++i) {
    const int x = edge.at(i, 0), y = edge.at(i, 1);
    picture.set(x, y, packTone(mix(toneOf(picture.at(x, y)), toneOf(BoxWhite), edge.at(i, 2) / 100.0)));
  }
  const NumberTable& white = data::question_white;
  for (int i = 0; i < white.rows(); ++i)
    for (int x = white.at(i, 1); x <= white.at(i, 2); ++x) picture.set(x, white.at(i, 0), BoxWhite);
  // The shadow's colours are final, even where the glyph's edge lies over it.
  setNamedPixels(picture, data::question_shadow);
}

// Quoted colours stand exactly; outside the question mark a quoted pixel's mirror takes the same
// colour, so the two sides stay within one step of each other.
void drawQuotedColours(Picture& picture, std::span<const NamedPixel> quoted) {
  for (const NamedPixel& p : quoted)
    if (!inQuestionZone(p.x, p.y)) picture.set(mirrorX(p.x), p.y, p.colour);
  setNamedPixels(picture, quoted);
}

} // namespace

void drawQuestionBadge(Picture& picture) {
  const BadgeCoverageMap coverage;
  for (int y = BadgeTop; y < BadgeTop + BadgeSize; ++y)
    for (int x = BadgeLeft; x < BadgeLeft + BadgeSize; ++x) picture.set(x, y, ringAndFill(x, y, coverage.at(x, y)));
  setNamedPixels(picture, data::badge_near_black);
  drawQuestionMark(picture);

  std::vector<NamedPixel> quoted(std::begin(data::badge_ring_greys), std::end(data::badge_ring_greys));
  quoted.insert(quoted.end(), std::begin(data::badge_named), std::end(data::badge_named));
  const NumberTable& rows = data::badge_rows;
  for (int r = 0; r < rows.rows(); ++r)
    quoted.push_back({rows.at(r, 7), rows.at(r, 0), packColour(rows.at(r, 8), rows.at(r, 9), rows.at(r, 10))});
  drawQuotedColours(picture, quoted);
  // Two ring pixels are wholly dark on one side only: their mirrors' quoted greys must not reach them.
  setNamedPixels(picture, data::badge_near_black);
}

} // namespace zel::art::confirm_box
