#include "art/confirm_box/badge_shading.h"

#include <algorithm>
#include <cmath>

#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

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

// Deep blue at the top to bright cyan at the bottom, darker towards the left and right rims.
Tone badgeFill(int x, int y, const BadgeCoverage& c) {
  const double dy = y - BadgeCentreY;
  const double dyHalfWidth = std::clamp(dy, -14.0, 14.0); // the disc's first and last rows
  const double halfWidth = std::sqrt(BadgeDiscRadius * BadgeDiscRadius - dyHalfWidth * dyHalfWidth);
  const double dx = x - BadgeCentreX;
  const double u = std::min(1.0, (dx / halfWidth) * (dx / halfWidth));
  const Tone fill = {0, std::min(255.0, 173 + 5.4 * dy) * (1 - 0.18 * u), std::min(255.0, 216 + 2.6 * dy) * (1 - 0.075 * u)};
  return mix(fill, Tone{255, 255, 255}, glossShare(y, c) + glowShare(x, y));
}

} // namespace zel::art::confirm_box
