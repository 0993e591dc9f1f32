#include <algorithm>
#include <cmath>

#include "art/icons/cross_icon_parts.h"
#include "art/tone.h"

namespace zel::art::icons {

namespace {

// The two strokes, two pixels wide, run down to the right and down to the left between rows 4
// and 10; `reach` is the half width of a stroke measured along a row.
bool onStrokes(double sx, double sy, double reach, double top, double bottom) {
  if (sy < top || sy > bottom) return false;
  return std::abs(sx - (sy + 0.5)) <= reach || std::abs(sx - (15.5 - sy)) <= reach;
}

double strokeShare(int x, int y, double reach, double top, double bottom) {
  int inside = 0;
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) inside += onStrokes(x + (i + 0.5) / 6, y + (j + 0.5) / 6, reach, top, bottom);
  return inside / 36.0;
}

// Stroke pixels above a stroke's middle line take a touch of pink, those below stay white; the
// upper arms' ends are pinker.
Tone strokeShade(int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const bool onDown = std::abs(px - (py + 0.5)) <= 1, onUp = std::abs(px - (15.5 - py)) <= 1;
  // A trace of pink grows towards the lower right, even in the white middle.
  const double trace = std::max(0.01, 0.015 + 0.01 * (x - 7) + 0.008 * (y - 7));
  double pink = 1;
  if (onDown) pink = std::min(pink, py < px - 0.5 ? 0.55 : trace);
  if (onUp) pink = std::min(pink, py < 15.5 - px ? 0.55 : trace);
  if (y == 4) pink += 0.25;
  const Tone s = mix({255, 255, 255}, {230, 205, 194}, clampUnit(pink + 0.02 * (x - 8)));
  return {std::max(s.r, StrokeLevel + 2.0), std::max(s.g, StrokeLevel + 2.0), std::max(s.b, StrokeLevel + 2.0)};
}

constexpr Tone FringeTint = {242, 196, 182};

} // namespace

void drawCrossStrokes(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!picture.plotted(x, y) || crossRim(x, y)) continue;
      if (crossStroke(x, y)) {
        picture.set(x, y, packTone(strokeShade(x, y)));
        continue;
      }
      const double near = strokeShare(x, y, 1.6, 3.4, 11.6);
      if (near > 0) picture.set(x, y, packTone(mix(toneOf(picture.at(x, y)), FringeTint, 0.7 * near)));
    }
}

void keepOffStrokeLevel(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!picture.plotted(x, y) || crossStroke(x, y)) continue;
      const Colour c = picture.at(x, y);
      const int r = colourRed(c), g = colourGreen(c), b = colourBlue(c);
      if (std::min({r, g, b}) < StrokeLevel) continue;
      // Lower the weakest channel just below the level, so that the pixel keeps its hue.
      const int low = StrokeLevel - 1;
      if (b <= g && b <= r) picture.set(x, y, packColour(r, g, low));
      else if (g <= r) picture.set(x, y, packColour(r, low, b));
      else picture.set(x, y, packColour(low, g, b));
    }
}

} // namespace zel::art::icons
