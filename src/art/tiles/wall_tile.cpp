#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "art/pixel_noise.h"
#include "art/sprites.h"
#include "art/tiles/tile_tables.h"
#include "art/tiles/tiles_parts.h"
#include "art/tiles/wall_tile_parts.h"

namespace zel::art::tiles {

namespace {

constexpr int Size = sprite::TileSize;

bool wallPlotted(int x, int y) {
  const NumberTable& cuts = data::wall_cuts;
  for (int r = 0; r < cuts.rows(); ++r)
    if (cuts.at(r, 0) == y && x >= cuts.at(r, 1) && x <= cuts.at(r, 2)) return false;
  return true;
}

bool inDarkSpot(int x, int y) {
  const NumberTable& spot = data::wall_dark_spot;
  return x >= spot.at(0, 0) && y >= spot.at(0, 1) && y <= spot.at(0, 2);
}

bool isFrameFarDot(int x, int y) {
  const NumberTable& far = data::wall_frame_far_dots;
  return (x == 43 && y <= 16 && listed(far, y)) || (y == 43 && x <= 16 && listed(far, x));
}

const NamedPixel* namedWallPixel(int x, int y) { return findPixel(data::wall_named_pixels, x, y); }

// Smooth noise along an edge: random knots every `spacing` pixels, joined by smoothstep curves.
class EdgeWave {
public:
  EdgeWave(uint64_t seed, int spacing) : spacing_(spacing) {
    SplitMixRandom r(seed);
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

struct Waves {
  EdgeWave outline{0x0E1, 7}, top{0x0E2, 6}, left{0x0E3, 6}, dark{0x0E4, 9};
};

// The dark bevel's lines hold the corner's dark pixels too; the rest of each line makes up for
// them so that the line keeps its tone.
std::array<double, 5> darkLineBases() {
  std::array<int, 5> count{}, dark{};
  std::array<double, 5> darkSum{};
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      if (!wallPlotted(x, y) || inWallFace(x, y) || x + y <= 50) continue;
      const size_t line = static_cast<size_t>(std::min(49 - x, 49 - y));
      ++count[line];
      if (listedPoint(data::wall_dark_corner, x, y)) ++dark[line], darkSum[line] += 56;
      else if (inDarkSpot(x, y)) ++dark[line], darkSum[line] += 66;
      if (const NamedPixel* named = namedWallPixel(x, y)) ++dark[line], darkSum[line] += colourRed(named->colour);
    }
  std::array<double, 5> base{};
  for (size_t d = 0; d < 5; ++d)
    base[d] = (data::wall_dark_line_tones.at(static_cast<int>(d), 0) * count[d] - darkSum[d]) / (count[d] - dark[d]);
  return base;
}

double lightBevelIntent(int x, int y, const Waves& waves) {
  const int line = std::min(x, y);
  const bool top = y <= x;
  const int along = top ? x : y;
  const NumberTable& tones = data::wall_light_line_tones; // per line: on a rib or dot, between
  if (line == 0) return tones.at(0, 1) - 7 + 14 * waves.outline.at(along) + jitter(x, y, 45, 1.5);
  if (line <= 4) {
    const bool rib = listed(top ? data::wall_top_ribs : data::wall_left_ribs, along);
    return tones.at(line, rib ? 0 : 1) + 4 * (top ? waves.top : waves.left).at(along) + jitter(x, y, 46, 4);
  }
  const bool dot = listed(top ? data::wall_top_dots : data::wall_left_dots, along);
  return tones.at(5, dot ? 0 : 1) + jitter(x, y, 47, dot ? 12 : 14);
}

double darkBevelIntent(int x, int y, const Waves& waves, const std::array<double, 5>& lineBase) {
  const int line = std::min(49 - x, 49 - y);
  const int along = y >= x ? x : y;
  return std::min(101.0, lineBase[static_cast<size_t>(line)] + 6 * waves.dark.at(along) + jitter(x, y, 48, 3));
}

struct Intent {
  int x, y;
  double tone;
};

struct WallIntents {
  FaceTones face = faceIntents();
  Waves waves;
  std::array<double, 5> darkLineBase = darkLineBases();

  double at(int x, int y) const {
    if (listedPoint(data::wall_dark_corner, x, y)) return 56 + jitter(x, y, 41, 6);
    if (inDarkSpot(x, y)) return 66 + jitter(x, y, 42, 5);
    if (listedPoint(data::wall_corner_edges, x, y)) return 68 + jitter(x, y, 43, 5);
    if (inWallFace(x, y) && isFrameFarDot(x, y)) return 194 + jitter(x, y, 44, 12);
    if (inWallFace(x, y)) return face[static_cast<size_t>(y - WallFaceFirst)][static_cast<size_t>(x - WallFaceFirst)];
    if (x + y <= 50) return lightBevelIntent(x, y, waves);
    return darkBevelIntent(x, y, waves, darkLineBase);
  }
};

// The named pixels go straight into the picture; every other plotted pixel gets an intended tone
// from its place in the picture.
std::vector<Intent> wallIntents(Picture& picture) {
  const WallIntents intents;
  std::vector<Intent> list;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      if (!wallPlotted(x, y)) continue;
      if (const NamedPixel* named = namedWallPixel(x, y)) picture.set(x, y, named->colour);
      else list.push_back({x, y, intents.at(x, y)});
    }
  return list;
}

// The tile's tones handed out by rank, so that every tone count comes out exact. Leaves the
// intents sorted by tone.
void handOutTones(Picture& picture, std::vector<Intent>& intents) {
  std::vector<double> intended;
  for (const Intent& i : intents) intended.push_back(i.tone);
  std::vector<int> tones = wallToneList(intended);
  for (const NamedPixel& p : data::wall_named_pixels) tones.erase(std::find(tones.begin(), tones.end(), colourRed(p.colour)));
  std::stable_sort(intents.begin(), intents.end(), [](const Intent& a, const Intent& b) { return a.tone < b.tone; });
  if (tones.size() != intents.size()) throw std::logic_error("wall tones do not match the wall's pixels");
  for (size_t i = 0; i < intents.size(); ++i) picture.set(intents[i].x, intents[i].y, packColour(tones[i], tones[i], 0));
}

bool innerLightBevel(const Intent& i) {
  const int line = std::min(i.x, i.y);
  return !inWallFace(i.x, i.y) && i.x + i.y <= 50 && line >= 1 && line <= 4;
}

// The bands hold more light tones than the bright bevel lines alone can take, so ranking lifts the
// face's lightest pixels over its ceiling. Such a pixel trades its tone with the brightest-meant
// pixel of the inner light bevel lines that is still below the ceiling.
void keepFaceUnderCeiling(Picture& picture, const std::vector<Intent>& intents) {
  auto level = [&](const Intent& i) { return colourRed(picture.at(i.x, i.y)); };
  for (const Intent& p : intents) {
    if (!inWallFace(p.x, p.y) || isFrameFarDot(p.x, p.y) || level(p) <= WallFaceCeiling) continue;
    for (size_t k = intents.size(); k-- > 0;) {
      const Intent& q = intents[k];
      if (!innerLightBevel(q) || level(q) > WallFaceCeiling || level(q) < WallFaceCeiling - 20) continue;
      const Colour a = picture.at(p.x, p.y);
      picture.set(p.x, p.y, picture.at(q.x, q.y));
      picture.set(q.x, q.y, a);
      break;
    }
  }
}

} // namespace

Picture composeWallTile() {
  Picture picture(Size, Size);
  std::vector<Intent> intents = wallIntents(picture);
  handOutTones(picture, intents);
  keepFaceUnderCeiling(picture, intents);
  return picture;
}

} // namespace zel::art::tiles
