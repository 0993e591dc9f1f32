#include "art/icons/cross_icon_parts.h"
#include "art/icons/icons_data.h"
#include "art/sprites.h"

namespace zel::art::icons {

namespace {

// The outline table's run of columns for a row; rows outside it have none (first > last).
struct Run {
  int first = 0, last = -1;
};
Run outlineRun(int y) {
  const NumberTable& t = data::cross_outline;
  for (int r = 0; r < t.rows(); ++r)
    if (y >= t.at(r, 0) && y <= t.at(r, 1)) return {t.at(r, 2), t.at(r, 3)};
  return {};
}

// The box of the X table within the icon.
constexpr int StrokeBoxLeft = 4, StrokeBoxTop = 4;

} // namespace

bool crossOutlined(int x, int y) {
  const Run run = outlineRun(y);
  return x >= run.first && x <= run.last;
}

bool crossRim(int x, int y) {
  if (!crossOutlined(x, y)) return false;
  const Run run = outlineRun(y);
  const int depth = y == 14 ? 2 : 1;
  return y == sprite::CrossIconSize - 1 || x < run.first + depth || x > run.last - depth;
}

bool crossStroke(int x, int y) {
  const CharMap& m = data::cross_x;
  const int mx = x - StrokeBoxLeft, my = y - StrokeBoxTop;
  return mx >= 0 && my >= 0 && mx < m.width && my < m.height && m.code(mx, my) == 1;
}

} // namespace zel::art::icons
