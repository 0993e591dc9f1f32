#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_data.h"
#include "art/builders.h"
#include "art/pixel_noise.h"
#include "art/sprites.h"
#include "art/ticker/ticker_data.h"
#include "art/tone.h"

namespace zel::art {

namespace ticker {

namespace {

constexpr int HeartsWidth = 105, HeartsHeight = 20;
constexpr int HeartWidth = 23, HeartPitch = 41, HeartBody = 17;
enum MaskCode { Heart = 1, Notch = 2, Shadow = 3, Point = 4 };

bool inHeart(int x, int y) {
  if (x < 0 || y < 0 || x >= HeartWidth || y >= HeartBody) return false;
  const int code = data::heart_mask.code(x, y);
  return data::heart_mask.entry(x, y).kind == LegendEntry::Code && (code == Heart || code == Notch);
}

// The body's ramp from the highlight outwards.
Tone bodyColour(int x, int y) {
  static const std::vector<RampStop> stops = [] {
    std::vector<RampStop> list;
    for (const NamedPixel& p : data::heart_body_ramp) list.push_back({static_cast<double>(p.x), toneOf(p.colour)});
    return list;
  }();
  return ramp(stops, 10.0 * std::hypot(x - 3.0, (y - 4.0) * 1.15));
}

// The point's orange, brightest at its tip.
Tone pointColour(int x, int y) {
  const auto& p = data::heart_point;
  const double t = std::clamp((y - p[0].y - std::abs(x - p[0].x) * 0.8) / double(p[1].y - p[0].y), 0.0, 1.0);
  return mix(toneOf(p[0].colour), toneOf(p[1].colour), t);
}

Tone heartColour(int x, int y) {
  const auto& rim = data::heart_rim;
  Tone c = bodyColour(x, y);
  if (x >= rim[0].x && x <= rim[1].x && y >= 4 && y <= 8) // the light caught on the right edge
    c = mix(c, mix(toneOf(rim[0].colour), toneOf(rim[1].colour), (x - rim[0].x + (y - 4) * 0.1) / (rim[1].x - rim[0].x + 0.4)), 0.3 + 0.2 * (x - rim[0].x));
  if (y >= 13 && std::abs(x - 11) <= y - 13) c = mix(c, pointColour(x, y), 0.5 + 0.5 * (y - 13) / 3.0);
  // Pixels on the edge blend towards the outline grey.
  const bool edge = !inHeart(x - 1, y) || !inHeart(x + 1, y) || !inHeart(x, y - 1) || !inHeart(x, y + 1);
  if (edge) c = mix(c, toneOf(data::heart_greys[0].colour), 0.35 + 0.01 * ((x + y) % 5));
  return c;
}

Tone shadowColour(int x, int y) {
  const auto& s = data::heart_shadow;
  const Tone end = toneOf(s[0].colour), dark = toneOf(s[1].colour), soft = toneOf(s[2].colour);
  if (y == s[1].y) {
    const double reach = x <= s[1].x ? s[1].x - s[0].x : HeartWidth - 3 - s[1].x;
    return mix(dark, end, std::min(1.0, std::abs(x - s[1].x) / reach));
  }
  // Rows 17 and 19 stay near one soft grey, a touch lighter towards the ends.
  return mix(soft, end, std::min(1.0, std::abs(x - s[2].x) / 10.0) * 0.8);
}

// A grain of a unit or two per channel, so that neighbouring pixels of one tone still differ, as
// in a rendered picture; the anchor pixels keep their exact colours.
Tone grained(Tone c, int x, int y) {
  const bool anchor = (x == 3 && y == 4) || (x == data::heart_shadow[1].x && y == data::heart_shadow[1].y);
  return anchor ? c : grainedLinearTapered(c, x, y);
}

Colour heartPixel(int x, int y, int code) {
  switch (code) {
  case Notch: return data::heart_greys[1].colour;
  case Shadow: return packToneEachChannelOpaque(grained(shadowColour(x, y), x, y));
  case Point: return data::heart_point[y == data::heart_point[2].y ? 2 : 3].colour;
  default: return packToneEachChannelOpaque(grained(heartColour(x, y), x, y));
  }
}

// Three identical hearts, 41 columns apart.
Picture composeHearts() {
  Picture hearts(HeartsWidth, HeartsHeight);
  for (int y = 0; y < data::heart_mask.height; ++y)
    for (int x = 0; x < data::heart_mask.width; ++x) {
      if (data::heart_mask.entry(x, y).kind != LegendEntry::Code) continue;
      const Colour c = heartPixel(x, y, data::heart_mask.code(x, y));
      for (int copy = 0; copy < 3; ++copy) hearts.set(x + copy * HeartPitch, y, c);
    }
  return hearts;
}

} // namespace

} // namespace ticker

void buildHearts(Runtime& rt) { emitPicture(rt, sprite::Hearts, ticker::composeHearts()); }

} // namespace zel::art
