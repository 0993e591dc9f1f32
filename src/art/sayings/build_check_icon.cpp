// The check icon: a glossy green sphere lit from the upper left with a white tick across it.

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "art/art_data.h"
#include "art/builders.h"
#include "art/pixel_noise.h"
#include "art/sayings/sayings_data.h"
#include "art/sprites.h"

namespace zel::art {

namespace sayings {

namespace {

constexpr double DiscX = 15.0, DiscY = 14.7, DiscRadius = 15.2;
constexpr int HighlightX = 13, HighlightY = 10;

using PixelSet = std::set<std::pair<int, int>>;

double fromDiscCentre(int x, int y) { return std::hypot(x + 0.5 - DiscX, y + 0.5 - DiscY); }
double fromHighlight(int x, int y) { return std::hypot(x - HighlightX, y - HighlightY); }

// The glow's mean colours by whole distance, read between the listed distances.
Tone glowAt(double distance) {
  static const std::vector<RampStop> stops = [] {
    const NumberTable& glow = data::check_glow;
    std::vector<RampStop> list;
    for (int row = 0; row < glow.rows(); ++row)
      list.push_back({static_cast<double>(row), toneOf(Rgb{glow.at(row, 1), glow.at(row, 2), glow.at(row, 3)})});
    return list;
  }();
  return ramp(stops, distance);
}

// Beyond the glow every green keeps one hue (red about half of green, blue a little over a fifth)
// and only its brightness changes: body green in the middle and along the upper rim, shade over
// the right third and the lower left, deep shade just inside the rim there.
Tone bodyTone(int x, int y) {
  const double u = (x + 0.5 - DiscX) / DiscRadius, v = (y + 0.5 - DiscY) / DiscRadius;
  const double rc = std::hypot(u, v);
  const double shade = std::max(clampUnit((u - 0.15) / 0.3), clampUnit((v - u - 0.45) / 0.4));
  const double deep = shade * clampUnit((rc - 0.76) / 0.12);
  double green = 189.0 - 22.0 * shade - 31.0 * deep;
  // Light thrown back from below: a crescent a few pixels inside the lower rim, right of the middle.
  const double inside = DiscRadius - fromDiscCentre(x, y);
  if (y >= 23 && x >= 13 && x <= 22 && inside >= 2.0 && inside <= 5.0)
    green += 20.0 * (1.0 - std::abs(inside - 3.5) / 1.5) * (1.0 - std::abs(x - 17.5) / 5.0);
  return {green * (0.475 + 0.03 * v), green, green * (0.222 - 0.01 * u)};
}

Tone sphereTone(int x, int y) {
  const double d = fromHighlight(x, y);
  return mix(glowAt(d), bodyTone(x, y), clampUnit((d - 6.5) / 2.5));
}

// The outermost ring darkens with the share of the pixel that the circle covers; the top is the
// light side, the bottom and the right the dark ones.
Tone rimTone(int x, int y) {
  const double dx = x + 0.5 - DiscX, dy = y + 0.5 - DiscY, rc = std::hypot(dx, dy);
  const double up = std::max(0.0, -dy / rc), down = std::max(0.0, dy / rc);
  const double left = std::max(0.0, -dx / rc), right = std::max(0.0, dx / rc);
  const double sum = up + down + left + right;
  const Tone side = {(71 * up + 27 * down + 47 * left + 35 * right) / sum, (151 * up + 59 * down + 103 * left + 79 * right) / sum,
                     (33 * up + 13 * down + 24 * left + 21 * right) / sum};
  const double cover = clampUnit(DiscRadius - rc + 0.5);
  return mix({0, 1, 0}, side, std::pow(cover, 1.4));
}

bool onRim(int x, int y) { return fromDiscCentre(x, y) >= DiscRadius - 1.0; }

PixelSet strokePixels() {
  PixelSet stroke;
  for (const NamedPixel& p : data::check_stroke) stroke.insert({p.x, p.y});
  return stroke;
}

bool besideAny(const PixelSet& set, int x, int y) {
  return set.count({x - 1, y}) || set.count({x + 1, y}) || set.count({x, y - 1}) || set.count({x, y + 1});
}

// One pixel around the stroke, blended from white into the green on each side of it. The long
// arm runs along x + y = 30..32, the short one along x - y = -9..-6.
Tone strokeEdgeTone(int x, int y) {
  const int s = x + y, t = x - y;
  if (t >= 14) return s <= 31 ? Tone{140, 214, 102} : (s == 32 ? Tone{180, 228, 143} : Tone{133, 206, 96});
  if (s >= 33) return t <= -5 ? Tone{192, 233, 142} : Tone{201, 238, 163};
  if (t < -9) return s >= 30 ? Tone{148, 211, 86} : Tone{148, 219, 85};
  if (t <= -6) return Tone{186, 233, 155}; // the short arm's cut end
  if (t <= -3 && s < 29) return s <= 24 ? Tone{165, 227, 130} : Tone{157, 223, 88};
  return {236, 249, 240};
}

// One pixel further out: a deeper, less blue green under the stroke, as a slight shadow, and a
// yellow-green line on the inner side that parts it from the paler glow.
Tone strokeOutlineTone(int x, int y) {
  const int s = x + y, t = x - y;
  const bool inner = s < 30 && t > -10 && t < 15;
  if (inner) return mix({104, 207, 35}, {190, 231, 71}, clampUnit(1.0 - (fromHighlight(x, y) - 2.0) / 7.0));
  const double along = clampUnit((t + 10.0) / 26.0);
  return mix({66, 167, 20}, {103, 206, 26}, 0.5 + 0.5 * std::sin(along * 3.14159));
}

Picture composeCheckIcon() {
  Picture picture(sprite::CheckIconSize, sprite::CheckIconSize);
  const PixelSet stroke = strokePixels();
  PixelSet edge;
  for (int r = 0; r < data::check_runs.rows(); ++r)
    for (int x = data::check_runs.at(r, 1); x <= data::check_runs.at(r, 2); ++x) {
      const int y = data::check_runs.at(r, 0);
      if (!stroke.count({x, y}) && besideAny(stroke, x, y)) edge.insert({x, y});
    }
  for (int r = 0; r < data::check_runs.rows(); ++r) {
    const int y = data::check_runs.at(r, 0);
    for (int x = data::check_runs.at(r, 1); x <= data::check_runs.at(r, 2); ++x) {
      Tone tone = onRim(x, y) ? rimTone(x, y) : sphereTone(x, y);
      if (edge.count({x, y})) tone = strokeEdgeTone(x, y);
      else if (!stroke.count({x, y}) && besideAny(edge, x, y)) tone = strokeOutlineTone(x, y);
      Colour colour = packOpaqueTone(onRim(x, y) ? tone : grainedLinear(tone, x, y));
      // Pure white belongs to the stroke and the highlight's middle alone.
      if (colour == packColour(255, 255, 255)) colour = packColour(254, 255, 250);
      picture.set(x, y, colour);
    }
  }
  setNamedPixels(picture, data::check_stroke);
  setNamedPixels(picture, data::check_highlight);
  setNamedPixels(picture, data::check_rim_dark);
  return picture;
}

} // namespace

} // namespace sayings

void buildCheckIcon(Runtime& rt) { emitPicture(rt, sprite::CheckIcon, sayings::composeCheckIcon()); }

} // namespace zel::art
