/*
 * Decides the cross icon's shape: which pixels lie inside its outline, which of them form the rim,
 * and which belong to the X. outlineRun reads the outline table, where each row gives a first row,
 * a last row, a first column and a last column. crossOutlined and crossRim are both built on it.
 * crossIconPicture paints the disc and rim, then the strokes, lowers the other pixels below the
 * stroke level and finally sets the fixed pixels.
 */
#include "art/icons/cross_icon.h"

#include "art/icons/icon_pictures.h"
#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art::icons {

namespace {

// The outline table's run of columns for a row; rows outside it have none (first > last).
struct Run {
  int first = 0, last = -1;
};
// The first table row whose range holds y wins. A table row (3, 5, 2, 13) gives y=4 the columns 2
// to 13.
Run outlineRun(int y) {
  const NumberTable& t = data::crossOutline;
  for (int r = 0; r < t.rows(); ++r)
    if (y >= t.at(r, 0) && y <= t.at(r, 1)) return {t.at(r, 2), t.at(r, 3)};
  return {};
}

// The box of the X table within the icon.
constexpr int StrokeBoxLeft = 4, StrokeBoxTop = 4;

} // namespace

bool crossOutlined(int x, int y) {
  const Run run = outlineRun(y);
  // The default run, from 0 to -1, holds no x.
  return x >= run.first && x <= run.last;
}

bool crossRim(int x, int y) {
  if (!crossOutlined(x, y)) return false;
  const Run run = outlineRun(y);
  // Row 14 has a rim two pixels deep on each side, and the bottom row is rim all the way across.
  const int depth = y == 14 ? 2 : 1;
  return y == sprite::CrossIconSize - 1 || x < run.first + depth || x > run.last - depth;
}

bool crossStroke(int x, int y) {
  const CharMap& m = data::crossX;
  const int mx = x - StrokeBoxLeft, my = y - StrokeBoxTop;
  // The X table sits 4 pixels in from the left and top, so pixel (6,5) reads cell (2,1). Code 1
  // marks a stroke.
  return mx >= 0 && my >= 0 && mx < m.width && my < m.height && m.code(mx, my) == 1;
}

void keepOffStrokeLevel(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!picture.plotted(x, y) || crossStroke(x, y)) continue;
      const Colour c = picture.at(x, y);
      const int r = colourRed(c), g = colourGreen(c), b = colourBlue(c);
      // A pixel that already has a channel under the level is left alone.
      if (std::min({r, g, b}) < StrokeLevel) continue;
      // Lower the weakest channel just below the level, so that the pixel keeps its hue.
      const int low = StrokeLevel - 1;
      // Ties go to blue, then green. For (200,150,150), blue drops to StrokeLevel-1.
      if (b <= g && b <= r) picture.set(x, y, packColour(r, g, low));
      else if (g <= r) picture.set(x, y, packColour(r, low, b));
      else picture.set(x, y, packColour(low, g, b));
    }
}

namespace {

void paintDiscAndRim(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (crossOutlined(x, y)) picture.set(x, y, packTone(crossRim(x, y) ? crossRimShade(x, y) : crossDiscShade(x, y)));
}

void setCrossNamedPixels(Picture& picture) {
  setNamedPixels(picture, data::rimPixels);
  setNamedPixels(picture, data::discPixels);
  setNamedPixels(picture, data::xWhitePixels);
  setNamedPixels(picture, data::xStrokePixels);
  setNamedPixels(picture, data::xFringePixels);
}

} // namespace

Picture crossIconPicture() {
  Picture picture(sprite::CrossIconSize, sprite::CrossIconSize);
  paintDiscAndRim(picture);
  paintCrossStrokes(picture);
  // This runs after the strokes are drawn, so the fixed pixels set after it are not lowered.
  keepOffStrokeLevel(picture);
  setCrossNamedPixels(picture);
  return picture;
}

} // namespace zel::art::icons
