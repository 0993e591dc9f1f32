#include "art/confirm_box/badge_shading.h"

#include <algorithm>
#include <cmath>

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

// Each shape is convex, so at every column it covers one run of rows: integrate the part of that
// run inside the pixel across the pixel's width.
template <class SpanAt> double coverage(int px, int py, SpanAt spanAt) {
  double area = 0;
  for (int i = 0; i < CoverageSteps; ++i) {
    const double x = px - 0.5 + (i + 0.5) / CoverageSteps;
    const Span s = spanAt(x);
    area += std::max(0.0, std::min(s.high, py + 0.5) - std::max(s.low, py - 0.5));
  }
  return area / CoverageSteps;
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

BadgeCoverage badgeCoverage(int x, int y) {
  return {coverage(x, y, [](double cx) { return circleSpan(cx, BadgeOuterRadius); }),
          coverage(x, y, [](double cx) { return circleSpan(cx, BadgeDiscRadius); }), coverage(x, y, glossSpan)};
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
