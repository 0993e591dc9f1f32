#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "art/tiles/tile_pictures.h"
#include "art/tiles/tile_random.h"
#include "art/tiles/wall_tile_data.h"

namespace zel::tiles {

namespace {

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool contains(const std::vector<WallPoint>& list, int x, int y) {
  return std::any_of(list.begin(), list.end(), [&](const WallPoint& p) { return p.x == x && p.y == y; });
}

bool wallPlotted(int x, int y) {
  for (const WallSpan& s : WallCuts)
    if (s.y == y && x >= s.first && x <= s.last) return false;
  return true;
}

// Smooth noise along an edge: random knots every `spacing` pixels, joined by smoothstep curves.
class EdgeWave {
public:
  EdgeWave(uint64_t seed, int spacing) : spacing_(spacing) {
    TileRandom r(seed);
    for (double& k : knots_) k = r.between(-1.0, 1.0);
  }
  double at(double t) const {
    const double s = t / spacing_;
    const int i = static_cast<int>(std::floor(s));
    const double f = s - i, w = f * f * (3 - 2 * f);
    return knots_[static_cast<size_t>(i)] * (1 - w) + knots_[static_cast<size_t>(i + 1)] * w;
  }

private:
  int spacing_;
  std::array<double, 32> knots_{};
};

double jitter(int x, int y, uint64_t salt, double amplitude) {
  return amplitude * (static_cast<double>(pixelHash(x, y, salt) % 2001) / 1000.0 - 1.0);
}

double segmentDistance(double px, double py, const WallStroke& s) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  double t = ((px - s.x0) * dx + (py - s.y0) * dy) / (dx * dx + dy * dy);
  t = std::clamp(t, 0.0, 1.0);
  const double ex = px - (s.x0 + t * dx), ey = py - (s.y0 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// The hammered face: lumps stretched along a line that falls gently to the right, each lighter at
// its top than at its bottom, parted by thin dark creases.
class FaceRelief {
public:
  FaceRelief() {
    TileRandom r(0x57A11);
    for (int gy = -1; gy <= 7; ++gy)
      for (int gx = -1; gx <= 7; ++gx)
        lumps_.push_back({WallFaceFirst + gx * 6.5 + r.between(0.5, 6.0), WallFaceFirst + gy * 6.0 + r.between(0.5, 5.5),
                          r.between(-6.0, 6.0)});
  }

  double at(double x, double y) const {
    double best = 1e9, second = 1e9;
    const Lump* nearest = nullptr;
    for (const Lump& l : lumps_) {
      const double dx = x - l.x, dy = y - l.y;
      const double along = dx * 0.92 + dy * 0.39, across = -dx * 0.39 + dy * 0.92;
      const double d = std::sqrt((along / 1.45) * (along / 1.45) + (across / 0.9) * (across / 0.9));
      if (d < best) {
        second = best;
        best = d;
        nearest = &l;
      } else if (d < second) {
        second = d;
      }
    }
    double v = nearest->level - 1.3 * (y - nearest->y); // lit from above
    const double gap = second - best;
    if (gap < 0.9) v -= 7.0 * (1.0 - gap / 0.9);
    return v;
  }

private:
  struct Lump {
    double x, y, level;
  };
  std::vector<Lump> lumps_;
};

double patchLift(int x, int y) {
  double lift = 0;
  for (const WallPatch& p : WallLightPatches) {
    const double cx = (p.left + p.right) / 2, cy = (p.top + p.bottom) / 2;
    const double rx = (p.right - p.left) / 2 + 1, ry = (p.bottom - p.top) / 2 + 1;
    const double q = ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry);
    if (q < 1) lift = std::max(lift, p.lift * (1 - q * q));
  }
  return lift;
}

double faceIntent(int x, int y, const FaceRelief& relief) {
  double v = 131.0 + (x <= 18 ? 3.0 : x <= 21 ? 1.5 : 0.0);
  v += relief.at(x, y) + jitter(x, y, 31, 2.0) + patchLift(x, y);
  for (const WallStroke& c : WallCreases) {
    const double d = segmentDistance(x, y, c);
    if (d <= c.width / 2) v = std::min(v, 104.0 + jitter(x, y, 32, 3.0) + 5.0 * d);
  }
  return v;
}

// Splits `pixels` over the levels by their weights, the largest remainders rounded up, every level
// at least once and none as often as one percent of the tile (the palette alone reaches that).
void spreadOver(std::vector<int>& tones, const std::vector<int>& levels, const std::vector<double>& weights, int pixels) {
  constexpr int MostOffPalette = 24;
  std::vector<int> counts(levels.size(), 0);
  std::vector<bool> full(levels.size(), false);
  while (true) {
    int left = pixels;
    double total = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
      if (full[i]) left -= MostOffPalette;
      else total += weights[i];
    }
    std::vector<std::pair<double, size_t>> remainders;
    int handed = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
      if (full[i]) {
        counts[i] = MostOffPalette;
        continue;
      }
      const double share = left * weights[i] / total;
      counts[i] = std::max(1, static_cast<int>(std::floor(share)));
      handed += counts[i];
      remainders.push_back({share - std::floor(share), i});
    }
    std::stable_sort(remainders.begin(), remainders.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (size_t k = 0; handed < left; ++k, ++handed) ++counts[remainders[k % remainders.size()].second];
    bool capped = false;
    for (size_t i = 0; i < levels.size(); ++i)
      if (!full[i] && counts[i] > MostOffPalette) full[i] = capped = true;
    if (!capped) break;
  }
  for (size_t i = 0; i < levels.size(); ++i) tones.insert(tones.end(), static_cast<size_t>(counts[i]), levels[i]);
}

} // namespace

std::vector<int> wallToneList(const std::vector<double>& intendedTones) {
  // Within each band the levels off the palette are as common as the picture's intended tones
  // make them, so that handing tones out by rank moves each pixel as little as it can.
  std::array<double, 256> density{};
  for (double t : intendedTones)
    for (int v = 0; v < 256; ++v) density[static_cast<size_t>(v)] += std::max(0.0, 1.0 - std::abs(v - t) / 3.0);
  std::vector<int> tones;
  for (const WallToneBand& band : WallToneBands) {
    int rest = band.pixels;
    std::vector<int> levels;
    std::vector<double> weights;
    for (int v = band.first; v <= band.last; ++v) {
      auto p = std::find_if(WallPalette.begin(), WallPalette.end(), [v](const WallTone& t) { return t.v == v; });
      if (p != WallPalette.end()) {
        tones.insert(tones.end(), static_cast<size_t>(p->pixels), v);
        rest -= p->pixels;
      } else if (!contains(WallUnusedTones, v)) {
        levels.push_back(v);
        // The band above the face's ceiling is short of pixels meant for it; leaning its spare
        // pixels towards the face's light patches keeps the bright bevel lines from being lifted.
        const double lean = (v >= 150 && v <= WallFaceCeiling) ? 3.5 : 1.0;
        weights.push_back(0.2 + lean * density[static_cast<size_t>(v)]);
      }
    }
    spreadOver(tones, levels, weights, rest);
  }
  std::sort(tones.begin(), tones.end());
  return tones;
}

namespace {

bool isFrameFarDot(int x, int y) {
  return (x == 43 && y <= 16 && contains(WallFrameFarDots, y)) || (y == 43 && x <= 16 && contains(WallFrameFarDots, x));
}

// The face's intended tones, with its nine 13 by 13 blocks brought to their levels (the left
// third a little lighter) by shifts that blend smoothly from block to block.
std::array<std::array<double, 39>, 39> faceIntents() {
  const FaceRelief relief;
  std::array<std::array<double, 39>, 39> face{};
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 39; ++x) face[y][x] = faceIntent(x + WallFaceFirst, y + WallFaceFirst, relief);
  for (int round = 0; round < 4; ++round) {
    double shift[3][3];
    for (int by = 0; by < 3; ++by)
      for (int bx = 0; bx < 3; ++bx) {
        double sum = 0;
        for (int y = 13 * by; y < 13 * by + 13; ++y)
          for (int x = 13 * bx; x < 13 * bx + 13; ++x) sum += face[y][x];
        shift[by][bx] = (bx == 0 ? (by == 2 ? 133.0 : 135.0) : 132.0) - sum / 169.0;
      }
    for (int y = 0; y < 39; ++y)
      for (int x = 0; x < 39; ++x) {
        const double gx = std::clamp((x - 6.0) / 13.0, 0.0, 2.0), gy = std::clamp((y - 6.0) / 13.0, 0.0, 2.0);
        const int ix = std::min(1, static_cast<int>(gx)), iy = std::min(1, static_cast<int>(gy));
        const double fx = gx - ix, fy = gy - iy;
        face[y][x] += (shift[iy][ix] * (1 - fx) + shift[iy][ix + 1] * fx) * (1 - fy) +
                      (shift[iy + 1][ix] * (1 - fx) + shift[iy + 1][ix + 1] * fx) * fy;
      }
  }
  // Keep the face between the dark bevel and the light bevel's bright lines.
  for (auto& row : face)
    for (double& t : row) t = std::clamp(t, 101.0, double(WallFaceCeiling));
  return face;
}

} // namespace

TilePicture makeWallTile() {
  const auto face = faceIntents();
  const EdgeWave outline(0x0E1, 7), topWave(0x0E2, 6), leftWave(0x0E3, 6), darkWave(0x0E4, 9);

  struct Intent {
    int x, y;
    double tone;
  };
  std::vector<Intent> intents;
  TilePicture picture;

  // The dark bevel's lines hold the corner's dark pixels too; the rest of each line makes up for
  // them so that the line keeps its tone.
  std::array<double, 5> darkLineBase{};
  {
    std::array<int, 5> count{}, dark{};
    std::array<double, 5> darkSum{};
    for (int y = 0; y < TileSize; ++y)
      for (int x = 0; x < TileSize; ++x) {
        const bool inFace = x >= WallFaceFirst && x <= WallFaceLast && y >= WallFaceFirst && y <= WallFaceLast;
        if (!wallPlotted(x, y) || inFace || x + y <= 50) continue;
        const size_t line = static_cast<size_t>(std::min(49 - x, 49 - y));
        ++count[line];
        if (contains(WallDarkCorner, x, y)) ++dark[line], darkSum[line] += 56;
        else if (x >= WallSpotFirstColumn && y >= WallSpotFirstRow && y <= WallSpotLastRow) ++dark[line], darkSum[line] += 66;
        for (const WallNamedTone& t : WallNamedTones)
          if (t.x == x && t.y == y) ++dark[line], darkSum[line] += t.v;
      }
    for (size_t d = 0; d < 5; ++d)
      darkLineBase[d] = (WallDarkLineTone[d] * count[d] - darkSum[d]) / (count[d] - dark[d]);
  }

  // First the intended tone of each pixel from its place in the picture ...
  for (int y = 0; y < TileSize; ++y)
    for (int x = 0; x < TileSize; ++x) {
      if (!wallPlotted(x, y)) continue;
      auto named = std::find_if(WallNamedTones.begin(), WallNamedTones.end(),
                                [&](const WallNamedTone& t) { return t.x == x && t.y == y; });
      if (named != WallNamedTones.end()) {
        picture.set(x, y, packColour(named->v, named->v, 0));
        continue;
      }
      const bool inFace = x >= WallFaceFirst && x <= WallFaceLast && y >= WallFaceFirst && y <= WallFaceLast;
      double tone;
      if (contains(WallDarkCorner, x, y)) {
        tone = 56 + jitter(x, y, 41, 6);
      } else if (x >= WallSpotFirstColumn && y >= WallSpotFirstRow && y <= WallSpotLastRow) {
        tone = 66 + jitter(x, y, 42, 5);
      } else if (contains(WallCornerEdges, x, y)) {
        tone = 68 + jitter(x, y, 43, 5);
      } else if (inFace && isFrameFarDot(x, y)) {
        tone = 194 + jitter(x, y, 44, 12);
      } else if (inFace) {
        tone = face[static_cast<size_t>(y - WallFaceFirst)][static_cast<size_t>(x - WallFaceFirst)];
      } else if (x + y <= 50) { // light bevel
        const int line = std::min(x, y);
        const bool top = y <= x;
        const int along = top ? x : y;
        if (line == 0) {
          tone = WallLightGapTone[0] - 7 + 14 * outline.at(along) + jitter(x, y, 45, 1.5);
        } else if (line <= 4) {
          const bool rib = contains(top ? WallTopRibs : WallLeftRibs, along);
          tone = (rib ? WallLightRibTone : WallLightGapTone)[static_cast<size_t>(line)] +
                 4 * (top ? topWave : leftWave).at(along) + jitter(x, y, 46, 4);
        } else {
          const bool dot = contains(top ? WallTopDots : WallLeftDots, along);
          tone = (dot ? WallLightRibTone : WallLightGapTone)[5] + jitter(x, y, 47, dot ? 12 : 14);
        }
      } else { // dark bevel
        const int line = std::min(49 - x, 49 - y);
        const int along = y >= x ? x : y;
        tone = std::min(101.0, darkLineBase[static_cast<size_t>(line)] + 6 * darkWave.at(along) + jitter(x, y, 48, 3));
      }
      intents.push_back({x, y, tone});
    }

  // ... then the tile's tones handed out by rank, so that every tone count comes out exact.
  std::vector<double> intended;
  for (const Intent& i : intents) intended.push_back(i.tone);
  std::vector<int> tones = wallToneList(intended);
  for (const WallNamedTone& t : WallNamedTones) tones.erase(std::find(tones.begin(), tones.end(), t.v));
  std::stable_sort(intents.begin(), intents.end(), [](const Intent& a, const Intent& b) { return a.tone < b.tone; });
  if (tones.size() != intents.size()) throw std::logic_error("wall tones do not match the wall's pixels");
  for (size_t i = 0; i < intents.size(); ++i) picture.set(intents[i].x, intents[i].y, packColour(tones[i], tones[i], 0));

  // The bands hold more light tones than the bright bevel lines alone can take, so ranking lifts the
  // face's lightest pixels over its ceiling. Such a pixel trades its tone with the brightest-meant
  // pixel of the inner light bevel lines that is still below the ceiling.
  auto level = [&](const Intent& i) { return colourRed(picture.at(i.x, i.y)); };
  auto innerLightBevel = [](const Intent& i) {
    const bool inFace = i.x >= WallFaceFirst && i.x <= WallFaceLast && i.y >= WallFaceFirst && i.y <= WallFaceLast;
    const int line = std::min(i.x, i.y);
    return !inFace && i.x + i.y <= 50 && line >= 1 && line <= 4;
  };
  for (size_t i = 0; i < intents.size(); ++i) {
    const Intent& p = intents[i];
    const bool inFace = p.x >= WallFaceFirst && p.x <= WallFaceLast && p.y >= WallFaceFirst && p.y <= WallFaceLast;
    if (!inFace || isFrameFarDot(p.x, p.y) || level(p) <= WallFaceCeiling) continue;
    for (size_t k = intents.size(); k-- > 0;) {
      const Intent& q = intents[k];
      if (!innerLightBevel(q) || level(q) > WallFaceCeiling || level(q) < WallFaceCeiling - 20) continue;
      const Colour a = picture.at(p.x, p.y);
      picture.set(p.x, p.y, picture.at(q.x, q.y));
      picture.set(q.x, q.y, a);
      break;
    }
  }
  return picture;
}

} // namespace zel::tiles
