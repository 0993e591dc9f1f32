#include <cmath>

#include "art/icons/cross_icon_parts.h"
#include "art/tone.h"

namespace zel::art::icons {

namespace {

// The rim is a shadow close to the panel's grey, so that the icon's edge melts into the button.
constexpr Tone RimGrey = {88, 85, 81};

Tone rimRight(int y) {
  static const RampStop stops[] = {{0, {93, 80, 77}},  {2, {99, 58, 55}},  {4, {106, 35, 33}},
                                   {6, {88, 47, 44}},  {7, {81, 52, 49}},  {9, {84, 50, 47}},
                                   {11, {83, 49, 46}}, {13, {86, 64, 60}}, {14, {90, 70, 66}}};
  return ramp(stops, y);
}

Tone crossRimShade(int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  if (y == 15) return mix(RimGrey, {71, 70, 66}, clampUnit(1 - std::abs(px - 8.1) / 3.6));
  if (x >= 8) return x == 11 && y == 14 ? mix(RimGrey, {120, 40, 36}, 0.15) : rimRight(y);
  if (y == 14) return mix(RimGrey, {78, 76, 72}, x == 4 ? 0.3 : 0.5);
  // The left side darkens towards its middle and lightens a little at the top.
  const double middle = std::exp(-std::pow((py - 7.5) / 1.4, 2));
  const Tone side = mix({92, 89, 85}, {84, 81, 77}, y / 13.0);
  return mix(mix(side, {96, 90, 87}, 0.6 * clampUnit((2.5 - y) / 2.5)), {75, 71, 68}, middle);
}

constexpr Tone StrongRed = {186, 6, 3};
constexpr Tone GlowOrange = {226, 116, 0};
constexpr Tone GlossPink = {234, 176, 176};

// The orange glow of the middle and lower half; it fades quickly towards the bottom edge.
Tone innerDisc(double px, double py) {
  const Tone red = {StrongRed.r + (8 - px) * 0.6, StrongRed.g, StrongRed.b};
  const double dx = px - 7.8, dy = py - 9.3, sy = dy < 0 ? 3.6 : 2.3;
  return mix(red, GlowOrange, 0.85 * std::exp(-(dx * dx / (2 * 5.0 * 5.0) + dy * dy / (2 * sy * sy))));
}

// The dark edge inside the rim: darkest at the top, back to a strong red at the bottom.
Tone discEdge(double py) {
  const double v = (py - 7.5) / 7.5;
  return v < 0 ? mix({176, 4, 3}, {140, 5, 5}, -v) : mix({176, 4, 3}, {192, 5, 2}, v);
}

// The gloss across the top third: its strength and half width on rows 1 to 4.
Tone withGloss(Tone s, int y, double px) {
  static const double strength[] = {0, 0.55, 1.0, 0.78, 0.22};
  static const double halfWidth[] = {0, 2.2, 3.6, 4.6, 4.0};
  if (y < 1 || y > 4) return s;
  const double across = clampUnit((halfWidth[y] + 0.5 - std::abs(px - 8)) / 1.5);
  return mix(s, GlossPink, strength[y] * across);
}

Tone crossDiscShade(int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const double e = std::hypot((px - 8) / 7.0, (py - 7.5) / 7.5);
  Tone s = mix(innerDisc(px, py), discEdge(py), smoothStep(0.70, 0.97, e));
  s = withGloss(s, y, px);
  // The light leans a little to the left.
  s = {s.r + 1.2 * (8 - px), s.g + 0.3 * (px - 8), s.b};
  // The top row meets the rim: a dark greyish red.
  return y == 0 ? mix(s, RimGrey, 0.45) : s;
}

} // namespace

void drawDiscAndRim(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (crossOutlined(x, y)) picture.set(x, y, packTone(crossRim(x, y) ? crossRimShade(x, y) : crossDiscShade(x, y)));
}

} // namespace zel::art::icons
