#include <algorithm>
#include <cmath>
#include <vector>

#include "art/confirm_box/badge_shading.h"

namespace zel::art::confirm_box {

namespace {

// The gloss lies inside both this circle and this ellipse, keeping clear of the rim.
constexpr double GlossRadius = 13.4;
constexpr double GlossEllipseCentreY = 30.0, GlossHalfWidth = 12.5, GlossHalfHeight = 12.0;
constexpr int CoverageSteps = 2000; // sub-columns per pixel in the area integral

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

// `count` additions of 1 to `sum`, one after another, rounded as each would be. Below the next
// power of two every such sum is exact, so a stretch of them is one addition; only a step up to or
// across a power of two can round, and it is taken as itself.
double addOnes(double sum, int count) {
  while (count > 0) {
    if (sum >= 1.0) {
      int exponent = 0;
      std::frexp(sum, &exponent);
      const double exact = std::ceil(std::ldexp(1.0, exponent) - sum) - 1;
      const int stretch = static_cast<int>(std::min<double>(count, exact));
      if (stretch > 0) {
        sum += stretch;
        count -= stretch;
        continue;
      }
    }
    sum += 1.0;
    --count;
  }
  return sum;
}

// Each shape is convex, so at every sub-column it covers one run of rows: the part of that run
// inside each pixel, integrated across the pixel's width, is the pixel's coverage. Each pixel sums
// its sub-columns in order, so its coverage is the same to the last bit as a sum taken pixel by
// pixel; but a sub-column's run is found once for the whole pixel column, only the rows at its two
// ends are worked out one by one, and a row's stretch of sub-columns that cover it wholly (each
// adding exactly 1) is added in one go when the stretch ends.
class ColumnSums {
public:
  // Adds sub-column `i`, whose run of rows is `s`.
  void add(int i, Span s) {
    if (!(s.low < s.high)) {
      wholeRowsBecome(i, 0, -1);
      return;
    }
    // Spans lie at positive rows, where truncation is flooring.
    const int lowFloor = static_cast<int>(s.low);
    const int highCeiling = static_cast<int>(s.high) + (static_cast<int>(s.high) < s.high);
    // A row is covered wholly exactly when its pixel's top edge is at or below the run's start and
    // its bottom edge at or above the run's end; only then does its part come to exactly 1.
    const int first = lowFloor + 1 + (s.low > lowFloor + 0.5) - BadgeTop;
    const int last = highCeiling - 1 - (s.high < highCeiling - 0.5) - BadgeTop;
    wholeRowsBecome(i, std::max(first, 0), std::min(last, BadgeSize - 1));
    // The run starts in the row above the whole ones and ends in the row below them (one row when
    // the run is that short); rows further out it misses.
    addPart(s, first - 1);
    if (last + 1 != first - 1) addPart(s, last + 1);
  }

  // The coverage of each row's pixel once all sub-columns are in.
  double coverage(int row) {
    wholeRowsBecome(CoverageSteps, 0, -1);
    return area_[static_cast<size_t>(row)] / CoverageSteps;
  }

private:
  void addPart(Span s, int r) {
    if (r < 0 || r >= BadgeSize) return;
    const int py = BadgeTop + r;
    area_[static_cast<size_t>(r)] += std::max(0.0, std::min(s.high, py + 0.5) - std::max(s.low, py - 0.5));
  }

  // From sub-column `i` on, rows first to last are the wholly covered ones.
  void wholeRowsBecome(int i, int first, int last) {
    if (first > last) first = 0, last = -1;
    if (first == wholeFirst_ && last == wholeLast_) return;
    for (int r = 0; r < BadgeSize; ++r) {
      const bool was = r >= wholeFirst_ && r <= wholeLast_, is = r >= first && r <= last;
      const size_t at = static_cast<size_t>(r);
      if (was && !is) area_[at] = addOnes(area_[at], i - wholeSince_[at]);
      if (is && !was) wholeSince_[at] = i;
    }
    wholeFirst_ = first;
    wholeLast_ = last;
  }

  std::array<double, BadgeSize> area_{};
  std::array<int, BadgeSize> wholeSince_{}; // where each row's stretch of whole covers began
  int wholeFirst_ = 0, wholeLast_ = -1;
};

// Where each sub-column lies within its pixel, worked out once.
const std::array<double, CoverageSteps>& subColumnOffsets() {
  static const std::array<double, CoverageSteps> offsets = [] {
    std::array<double, CoverageSteps> o{};
    for (int i = 0; i < CoverageSteps; ++i) o[static_cast<size_t>(i)] = (i + 0.5) / CoverageSteps;
    return o;
  }();
  return offsets;
}

template <class SpanAt>
void coverColumns(std::vector<BadgeCoverage>& cells, double BadgeCoverage::*shape, SpanAt spanAt) {
  const auto& offsets = subColumnOffsets();
  for (int column = 0; column < BadgeSize; ++column) {
    const double left = BadgeLeft + column - 0.5;
    ColumnSums sums;
    for (int i = 0; i < CoverageSteps; ++i) sums.add(i, spanAt(left + offsets[static_cast<size_t>(i)]));
    for (int row = 0; row < BadgeSize; ++row)
      cells[static_cast<size_t>(row * BadgeSize + column)].*shape = sums.coverage(row);
  }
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

} // namespace zel::art::confirm_box
