#include <algorithm>
#include <vector>

#include "art/confirm_box/confirm_box_parts.h"

namespace zel::art::confirm_box {

namespace {

// The plate and its recess are each one unbroken run per row. The box's painters ask about every
// pixel, several times over, so each table is turned once into its run for every row.
class RowRuns {
public:
  explicit RowRuns(const NumberTable& runs) {
    if (runs.rows() == 0) return;
    firstY_ = runs.at(0, 0);
    int lastY = runs.at(0, 1);
    for (int r = 0; r < runs.rows(); ++r) {
      firstY_ = std::min(firstY_, runs.at(r, 0));
      lastY = std::max(lastY, runs.at(r, 1));
    }
    spans_.assign(static_cast<size_t>(std::max(0, lastY - firstY_ + 1)), Span{});
    // Listed from the last run to the first, so that for a row two runs hold the first one stays.
    for (int r = runs.rows() - 1; r >= 0; --r)
      for (int y = runs.at(r, 0); y <= runs.at(r, 1); ++y)
        spans_[static_cast<size_t>(y - firstY_)] = {runs.at(r, 2), runs.at(r, 3)};
  }

  bool contains(int x, int y) const {
    if (y < firstY_ || y - firstY_ >= static_cast<int>(spans_.size())) return false;
    const Span& s = spans_[static_cast<size_t>(y - firstY_)];
    return x >= s.first && x <= s.last;
  }

private:
  struct Span {
    int first = 1, last = 0; // empty unless a run holds the row
  };
  int firstY_ = 0;
  std::vector<Span> spans_;
};

} // namespace

bool inSilhouette(int x, int y) {
  static const RowRuns runs(data::silhouette);
  return runs.contains(x, y);
}

bool inRecess(int x, int y) {
  static const RowRuns runs(data::recess);
  return runs.contains(x, y);
}

} // namespace zel::art::confirm_box
