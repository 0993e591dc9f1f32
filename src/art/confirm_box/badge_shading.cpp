#include "art/confirm_box/badge_shading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

// The gloss lies inside both this circle and this ellipse, keeping clear of the rim.
constexpr double GlossRadius = 13.4;
constexpr double GlossEllipseCentreY = 30.0, GlossHalfWidth = 12.5, GlossHalfHeight = 12.0;
constexpr int CoverageSteps = 2000; // columns per pixel in the area integral

struct Span {
  double low, high; // empty when low >= high
};

Span circleSpan(double x, double radius) {
  const double dx = x - BadgeCentreX;
  if (std::abs(dx) >= radius) return {0, 0};
  const double h = std::sqrt(radius * radius - dx * dx);
  return {BadgeCentreY - h, BadgeCentreY + h};
}

Span glossSpan(double x) {
  const Span circle = circleSpan(x, GlossRadius);
  const double t = (x - BadgeCentreX) / GlossHalfWidth;
  if (std::abs(t) >= 1) return {0, 0};
  const double h = GlossHalfHeight * std::sqrt(1 - t * t);
  return {std::max(circle.low, GlossEllipseCentreY - h), std::min(circle.high, GlossEllipseCentreY + h)};
}

// Each shape is convex, so at every sub-column it covers one run of rows: integrate the part of
// that run inside each pixel across the pixel's width. A sub-column's run is found once for the
// whole pixel column; each pixel still sums its sub-columns in order, so its coverage comes out the
// same to the last bit as summing the pixel alone. Rows the run misses would add nothing.
template <class SpanAt>
void coverColumns(std::vector<BadgeCoverage>& cells, double BadgeCoverage::*shape, SpanAt spanAt) {
  for (int column = 0; column < BadgeSize; ++column) {
    const int px = BadgeLeft + column;
    std::array<double, BadgeSize> area{};
    for (int i = 0; i < CoverageSteps; ++i) {
      const double x = px - 0.5 + (i + 0.5) / CoverageSteps;
      const Span s = spanAt(x);
      if (!(s.low < s.high)) continue;
      const int first = std::max(0, static_cast<int>(std::floor(s.low)) - BadgeTop);
      const int last = std::min(BadgeSize - 1, static_cast<int>(std::ceil(s.high)) - BadgeTop);
      for (int row = first; row <= last; ++row) {
        const int py = BadgeTop + row;
        area[static_cast<size_t>(row)] += std::max(0.0, std::min(s.high, py + 0.5) - std::max(s.low, py - 0.5));
      }
    }
    for (int row = 0; row < BadgeSize; ++row)
      cells[static_cast<size_t>(row * BadgeSize + column)].*shape = area[static_cast<size_t>(row)] / CoverageSteps;
  }
}

// The row's glow share: the level in full over its span, a part of it at the feathered ends.
double glowShare(int x, int y) {
  const NumberTable& rows = data::badge_rows;
  const int r = y - rows.at(0, 0);
  if (rows.at(r, 3) != 2) return 0;
  const double level = rows.at(r, 4) / 255.0;
  if (x >= rows.at(r, 5) && x <= rows.at(r, 6)) return level;
  const NumberTable& f = data::badge_glow_feather;
  for (int i = 0; i < f.rows(); ++i)
    if (f.at(i, 0) == y && f.at(i, 1) == x) return level * f.at(i, 2) / 100.0;
  return 0;
}

double glossShare(int y, const BadgeCoverage& c) {
  const NumberTable& rows = data::badge_rows;
  const int r = y - rows.at(0, 0);
  if (rows.at(r, 3) != 1 || c.disc <= 0) return 0;
  return rows.at(r, 4) / 255.0 * std::min(1.0, c.gloss / c.disc);
}

} // namespace

BadgeCoverageMap::BadgeCoverageMap() : cells_(static_cast<size_t>(BadgeSize * BadgeSize)) {
  coverColumns(cells_, &BadgeCoverage::outer, [](double x) { return circleSpan(x, BadgeOuterRadius); });
  coverColumns(cells_, &BadgeCoverage::disc, [](double x) { return circleSpan(x, BadgeDiscRadius); });
  coverColumns(cells_, &BadgeCoverage::gloss, glossSpan);
}

const BadgeCoverage& BadgeCoverageMap::at(int x, int y) const {
  return cells_[static_cast<size_t>((y - BadgeTop) * BadgeSize + (x - BadgeLeft))];
}

// Deep blue at the top to bright cyan at the bottom, darker towards the left and right rims.
std::array<double, 3> badgeFill(int x, int y, const BadgeCoverage& c) {
  const double dy = y - BadgeCentreY;
  const double dyHalfWidth = std::clamp(dy, -14.0, 14.0); // the disc's first and last rows
  const double halfWidth = std::sqrt(BadgeDiscRadius * BadgeDiscRadius - dyHalfWidth * dyHalfWidth);
  const double dx = x - BadgeCentreX;
  const double u = std::min(1.0, (dx / halfWidth) * (dx / halfWidth));
  std::array<double, 3> fill = {0, std::min(255.0, 173 + 5.4 * dy) * (1 - 0.18 * u),
                                std::min(255.0, 216 + 2.6 * dy) * (1 - 0.075 * u)};
  const double white = glossShare(y, c) + glowShare(x, y);
  for (double& channel : fill) channel += white * (255 - channel);
  return fill;
}

} // namespace zel::art::confirm_box
