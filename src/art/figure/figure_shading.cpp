#include "art/figure/figure_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/figure/figure_data.h"
#include "art/figure/frame_data.h"
#include "art/pixel_noise.h"

namespace zel::art::figure {

namespace {

// A class's ramp: its stops evenly spaced from 0 to 1.
Rgb alongRamp(const NumberTable& table, double t) {
  std::vector<RampStop> stops;
  for (int s = 0; s < table.rows(); ++s) stops.push_back({static_cast<double>(s), toneOf(Rgb{table.at(s, 0), table.at(s, 1), table.at(s, 2)})});
  return rgbRoundedNearest(ramp(stops, std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1)));
}

// The seed of a frame's variations: its sprite number, so that every frame varies its own way.
uint32_t seedOf(int frame) { return static_cast<uint32_t>(sprite::figureFrameSprite(frame)); }

// A small, fixed variation per position. It depends on the distance from the frame's middle
// rather than on the side, so that a row drawn symmetric stays symmetric.
double jitter(int frame, int x, int y) { return jitterMultiplyShift(seedOf(frame), std::min(x, mirrorX(x)), y); }

bool isHair(char c) { return c == 'W' || c == 'w' || c == 'g' || c == 'd'; }
bool isSkin(char c) { return c == 'S' || c == 's' || c == 'Y'; }
bool isSuit(char c) { return c == 'b' || c == 'B'; }

enum class Material { Hair, Skin, Suit };

// What an outline pixel encloses: the material of most of the non-outline pixels around it.
Material enclosedMaterial(const ClassGrid& grid, int x, int y) {
  for (int radius = 1; radius <= 3; ++radius) {
    int hair = 0, skin = 0, suit = 0;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const char c = grid.at(x + dx, y + dy);
        hair += isHair(c);
        skin += isSkin(c);
        suit += isSuit(c);
      }
    if (hair + skin + suit == 0) continue;
    if (skin > hair && skin >= suit) return Material::Skin;
    if (suit > hair && suit > skin) return Material::Suit;
    return Material::Hair;
  }
  return Material::Hair;
}

// The centre of the light on the head: the upper middle of the hair, a little forward in the
// side view, where the face is.
struct Light {
  double x, y;
};
Light lightOf(int frame) {
  if (frame <= SideStepTwo) return {30.0, 11.0};
  return {24.5, 12.0};
}

// Where a pixel lies on its class's ramp, and how warm the rim of the hair makes it.
struct Place {
  double t;      // 0 darkest .. 1 lightest
  double jitter; // -1 .. 1
  int warmth;    // added to red, taken from blue
};

Place placeOf(int frame, const ClassGrid& grid, int x, int y) {
  const char cls = grid.at(x, y);
  int same = 0, open = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const char c = grid.at(x + dx, y + dy);
      same += c == cls;
      open += c == '.';
    }
  const Light light = lightOf(frame);
  const double distance = std::hypot(x - light.x, (y - light.y) * 1.2);
  const double lit = std::clamp(1.0 - distance / 40.0, 0.0, 1.0);
  const double j = jitter(frame, x, y);
  const double t = std::clamp(0.2 + 0.35 * same / 8.0 + 0.35 * lit - 0.15 * open / 8.0 + 0.1 * j, 0.0, 1.0);
  // The rim of the hair takes a faint warm, beige tint, its middle stays neutral; so do the
  // outermost back hair of the side view and the hair hanging over the back of the suit.
  int warmth = distance > 18.0 ? static_cast<int>(std::min(8.0, (distance - 18.0) / 2.0)) : 0;
  if (frame <= SideStepTwo && x <= 3) warmth = 7;
  if (frame >= BackStanding && frame <= BackStepTwo && y >= 31) warmth = 7;
  return {t, j, warmth};
}

// The outline darkens towards black, tinted after what it encloses.
Rgb outlineShade(const ClassGrid& grid, int x, int y, double t) {
  const int v = 2 + static_cast<int>(std::lround(t * 36.0));
  switch (enclosedMaterial(grid, x, y)) {
  case Material::Skin: return {v, v * 2 / 5, v / 8};
  case Material::Suit: return {v / 10, v * 2 / 5, v};
  default: return {v + (v > 4 ? 1 : 0), v, v - (v > 4 ? 1 : 0)};
  }
}

// The white of the hair is pure white inside and mostly so at its edges.
Rgb whiteShade(const ClassGrid& grid, int x, int y, double j) {
  const bool inside = grid.at(x - 1, y) == 'W' && grid.at(x + 1, y) == 'W' && grid.at(x, y - 1) == 'W' &&
                      grid.at(x, y + 1) == 'W';
  if (inside || j > -0.3) return {255, 255, 255};
  const int v = 236 + static_cast<int>(std::lround((j + 1.0) * 20.0));
  return {v, v, v};
}

Rgb tintedGrey(const NumberTable& ramp, const Place& at) {
  const Rgb c = alongRamp(ramp, at.t);
  return {c.r + at.warmth, c.g, c.b - at.warmth};
}

Rgb classShade(char cls, const ClassGrid& grid, int x, int y, const Place& at) {
  switch (cls) {
  case '#': return outlineShade(grid, x, y, at.t);
  case 'W': return whiteShade(grid, x, y, at.jitter);
  case 'w': return tintedGrey(data::light_grey_ramp, at);
  case 'g': return tintedGrey(data::mid_grey_ramp, at);
  case 'd': return tintedGrey(data::dark_grey_ramp, at);
  case 'b': return alongRamp(data::light_blue_ramp, at.t);
  case 'B': return alongRamp(data::dark_blue_ramp, at.t);
  case 'Y': return alongRamp(data::yellow_ramp, at.t);
  case 'S': return alongRamp(data::light_warm_ramp, at.t);
  default: return alongRamp(data::dark_warm_ramp, at.t);
  }
}

// The side view is never symmetric, so there every pixel may take its own slight variation; it
// keeps the shading from breaking into flat bands.
Rgb grained(int frame, int x, int y, char cls, Rgb c) {
  if (frame > SideStepTwo || cls == 'W') return c;
  auto channel = [&](int v, int k) { return std::clamp(v + grainStepShiftMultiply(seedOf(frame), x, y, k), 0, 255); };
  const Rgb varied{channel(c.r, 0), channel(c.g, 1), channel(c.b, 2)};
  return classifyFigureColour(varied) == cls && varied != Rgb{} ? varied : c;
}

// A colour within the pixel's class: lighter inside a region and near the light, darker at the
// edges of the figure and of each region, after the class's ramp.
Rgb shade(int frame, const ClassGrid& grid, int x, int y) {
  const char cls = grid.at(x, y);
  Rgb c = classShade(cls, grid, x, y, placeOf(frame, grid, x, y));
  if (classifyFigureColour(c) != cls) c = rgbOf(paletteColour(cls)); // the class's own colour
  return grained(frame, x, y, cls, c);
}

} // namespace

void drawShading(Picture& picture, int frame, const ClassGrid& grid) {
  for (int y = 0; y < FrameSize; ++y)
    for (int x = 0; x < FrameSize; ++x)
      if (grid.at(x, y) != '.') picture.set(x, y, packRgb(shade(frame, grid, x, y)));
}

} // namespace zel::art::figure
