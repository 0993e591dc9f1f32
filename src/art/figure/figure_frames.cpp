#include "art/figure/figure_frames.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "art/figure/figure_palette.h"
#include "art/figure/named_colours.h"
#include "art/figure/region_maps.h"
#include "platform/runtime.h"

namespace zel::figure {

namespace {

constexpr int Cells = FrameSize * FrameSize;
constexpr int index(int x, int y) { return y * FrameSize + x; }
constexpr int mirrorX(int x) { return FrameSize - 1 - x; }

using ClassGrid = std::array<char, Cells>;

const RegionMap& regionMapOf(int sprite) {
  for (const RegionMap& m : RegionMaps)
    if (m.sprite == sprite) return m;
  throw std::logic_error("figure frame without a region map");
}

// The class grid of a frame that has a map; the side-view steps take rows 0..23 from the
// standing frame, whose head they keep.
ClassGrid classesOf(int sprite) {
  ClassGrid grid;
  grid.fill('.');
  if (sprite == 6002 || sprite == 6003) grid = classesOf(6001);
  const RegionMap& m = regionMapOf(sprite);
  for (int i = 0; i < m.rowCount; ++i)
    for (int x = 0; x < FrameSize; ++x) grid[index(x, m.firstRow + i)] = m.rows[i][3 + x];
  return grid;
}

char classAt(const ClassGrid& grid, int x, int y) {
  if (x < 0 || y < 0 || x >= FrameSize || y >= FrameSize) return '.';
  return grid[index(x, y)];
}

int32_t pack(Rgb c) { return static_cast<int32_t>(packColour(c.r, c.g, c.b)); }

Rgb lerp(Rgb a, Rgb b, double t) {
  auto mix = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Rgb alongRamp(std::initializer_list<Rgb> ramp, double t) {
  const Rgb* stops = ramp.begin();
  const double at = std::clamp(t, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
  const auto i = std::min(static_cast<size_t>(at), ramp.size() - 2);
  return lerp(stops[i], stops[i + 1], at - static_cast<double>(i));
}

// A small, fixed variation per position. It depends on the distance from the frame's middle
// rather than on the side, so that a row drawn symmetric stays symmetric.
double jitter(int sprite, int x, int y) {
  uint32_t h = static_cast<uint32_t>(sprite) * 2654435761u;
  h ^= static_cast<uint32_t>(std::min(x, mirrorX(x))) * 40503u + static_cast<uint32_t>(y) * 9973u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<double>(h % 1001) / 500.0 - 1.0; // -1 .. 1
}

// A fixed offset of -3..3 for one channel of one pixel.
int grain(int sprite, int x, int y, int channel) {
  uint32_t h = static_cast<uint32_t>(sprite * 131 + x * 7919 + y * 104729 + channel * 15485863);
  h ^= h >> 16;
  h *= 0x45d9f3bu;
  h ^= h >> 16;
  return static_cast<int>(h % 7u) - 3;
}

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
        const char c = classAt(grid, x + dx, y + dy);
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
Light lightOf(int sprite) {
  if (sprite <= 6003) return {30.0, 11.0};
  return {24.5, 12.0};
}

Rgb typicalOf(char cls) {
  switch (cls) {
  case '#': return {16, 14, 12};
  case 'W': return {255, 255, 255};
  case 'w': return {206, 206, 206};
  case 'g': return {141, 141, 141};
  case 'd': return {84, 79, 70};
  case 'b': return {114, 143, 186};
  case 'B': return {58, 90, 134};
  case 'Y': return {185, 153, 53};
  case 'S': return {255, 231, 198};
  default: return {138, 92, 66};
  }
}

// A colour within the pixel's class: lighter inside a region and near the light, darker at the
// edges of the figure and of each region, after the material's ramp.
Rgb shade(int sprite, const ClassGrid& grid, int x, int y) {
  const char cls = classAt(grid, x, y);
  int same = 0, open = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const char c = classAt(grid, x + dx, y + dy);
      same += c == cls;
      open += c == '.';
    }
  const Light light = lightOf(sprite);
  const double distance = std::hypot(x - light.x, (y - light.y) * 1.2);
  const double lit = std::clamp(1.0 - distance / 40.0, 0.0, 1.0);
  const double j = jitter(sprite, x, y);
  const double t = std::clamp(0.2 + 0.35 * same / 8.0 + 0.35 * lit - 0.15 * open / 8.0 + 0.1 * j, 0.0, 1.0);
  // The rim of the hair takes a faint warm, beige tint, its middle stays neutral; so do the
  // outermost back hair of the side view and the hair hanging over the back of the suit.
  int warmth = distance > 18.0 ? static_cast<int>(std::min(8.0, (distance - 18.0) / 2.0)) : 0;
  if (sprite <= 6003 && x <= 3) warmth = 7;
  if (sprite >= 6007 && sprite <= 6009 && y >= 31) warmth = 7;

  Rgb c;
  switch (cls) {
  case '#': {
    const int v = 2 + static_cast<int>(std::lround(t * 36.0));
    switch (enclosedMaterial(grid, x, y)) {
    case Material::Skin: c = {v, v * 2 / 5, v / 8}; break;
    case Material::Suit: c = {v / 10, v * 2 / 5, v}; break;
    default: c = {v + (v > 4 ? 1 : 0), v, v - (v > 4 ? 1 : 0)}; break;
    }
    break;
  }
  case 'W': {
    const bool inside = classAt(grid, x - 1, y) == 'W' && classAt(grid, x + 1, y) == 'W' &&
                        classAt(grid, x, y - 1) == 'W' && classAt(grid, x, y + 1) == 'W';
    if (inside || j > -0.3) {
      c = {255, 255, 255};
    } else {
      const int v = 236 + static_cast<int>(std::lround((j + 1.0) * 20.0));
      c = {v, v, v};
    }
    break;
  }
  case 'w': {
    const int v = 172 + static_cast<int>(std::lround(t * 54.0));
    c = {v + warmth, v, v - warmth};
    break;
  }
  case 'g': {
    const int v = 106 + static_cast<int>(std::lround(t * 56.0));
    c = {v + warmth, v, v - warmth};
    break;
  }
  case 'd': {
    const int v = 52 + static_cast<int>(std::lround(t * 46.0));
    c = {v + warmth, v, v - warmth};
    break;
  }
  case 'b': c = alongRamp({{96, 124, 178}, {114, 143, 186}, {160, 200, 242}}, t); break;
  case 'B': c = alongRamp({{12, 28, 62}, {40, 62, 108}, {62, 88, 136}, {82, 106, 154}}, t); break;
  case 'Y': c = alongRamp({{126, 95, 0}, {184, 152, 53}, {240, 198, 77}, {255, 217, 23}}, t); break;
  case 'S': c = alongRamp({{236, 178, 138}, {255, 210, 168}, {255, 234, 202}, {255, 248, 224}}, t); break;
  default: c = alongRamp({{62, 24, 8}, {110, 58, 32}, {160, 98, 62}, {212, 142, 98}}, t); break;
  }
  if (classifyFigureColour(c) != cls) c = typicalOf(cls);
  // The side view is never symmetric, so there every pixel may take its own slight variation;
  // it keeps the shading from breaking into flat bands.
  if (sprite <= 6003 && cls != 'W') {
    const Rgb varied{std::clamp(c.r + grain(sprite, x, y, 0), 0, 255), std::clamp(c.g + grain(sprite, x, y, 1), 0, 255),
                     std::clamp(c.b + grain(sprite, x, y, 2), 0, 255)};
    if (classifyFigureColour(varied) == cls && varied != Rgb{}) c = varied;
  }
  return c;
}

FramePicture shadeAll(int sprite, const ClassGrid& grid) {
  FramePicture p;
  for (int y = 0; y < FrameSize; ++y)
    for (int x = 0; x < FrameSize; ++x)
      p[index(x, y)] = classAt(grid, x, y) == '.' ? Unplotted : pack(shade(sprite, grid, x, y));
  return p;
}

// Where a stated colour of a frame that is made from another one lies in that other one.
struct Place {
  int sprite, x, y;
};
Place sourceOf(int sprite, int x, int y) {
  switch (sprite) {
  case 6004: case 6005: case 6006: return {sprite - 3, mirrorX(x), y};
  case 6009: return {6008, y <= 30 ? x : mirrorX(x), y};
  case 6012: return {6011, mirrorX(x), y};
  default: return {sprite, x, y};
  }
}

using NamedMask = std::array<bool, Cells>;

NamedMask applyNamed(int sprite, FramePicture& p) {
  NamedMask named{};
  for (const NamedColour& n : namedColours()) {
    const Place at = sourceOf(n.sprite, n.x, n.y);
    if (at.sprite != sprite) continue;
    p[index(at.x, at.y)] = pack({n.r, n.g, n.b});
    named[index(at.x, at.y)] = true;
  }
  return named;
}

// Gives each pair of mirror positions in the rows one colour where both show the same class;
// a stated colour wins over a shaded one.
void makeSymmetric(FramePicture& p, const ClassGrid& grid, const NamedMask& named, int fromRow, int toRow) {
  for (int y = fromRow; y <= toRow; ++y)
    for (int x = 0; x < FrameSize / 2; ++x) {
      const int l = index(x, y), r = index(mirrorX(x), y);
      if (grid[l] == '.' || grid[l] != grid[r]) continue;
      if (named[r] && !named[l]) p[l] = p[r];
      else if (!named[r]) p[r] = p[l];
    }
}

FramePicture mirrored(const FramePicture& source, int fromRow = 0) {
  FramePicture p = source;
  for (int y = fromRow; y < FrameSize; ++y)
    for (int x = 0; x < FrameSize; ++x) p[index(x, y)] = source[index(mirrorX(x), y)];
  return p;
}

// A side-view step keeps the standing frame's head and, where the class is unchanged, its colours
// down to the neck, and a few pixels of the collar row.
FramePicture sideStep(int sprite, const FramePicture& standing, const ClassGrid& standingClasses,
                      std::initializer_list<int> keptInRow36) {
  const ClassGrid grid = classesOf(sprite);
  FramePicture p = shadeAll(sprite, grid);
  for (int y = 0; y <= 35; ++y)
    for (int x = 0; x < FrameSize; ++x)
      if (grid[index(x, y)] != '.' && grid[index(x, y)] == standingClasses[index(x, y)])
        p[index(x, y)] = standing[index(x, y)];
  for (int x : keptInRow36) p[index(x, 36)] = standing[index(x, 36)];
  applyNamed(sprite, p);
  return p;
}

FramePicture drawnFrame(int sprite, int symmetricFrom, int symmetricTo) {
  const ClassGrid grid = classesOf(sprite);
  FramePicture p = shadeAll(sprite, grid);
  const NamedMask named = applyNamed(sprite, p);
  if (symmetricFrom <= symmetricTo) makeSymmetric(p, grid, named, symmetricFrom, symmetricTo);
  return p;
}

// A walking step of the back or front view keeps the standing frame's head, one row in thirty
// shorter: row y shows the standing frame at height 31y/30, blended between its two nearest rows.
// The blend is used wherever it falls in the class that the step's map gives.
void squashedHeadFrom(FramePicture& p, const ClassGrid& grid, const FramePicture& standing, int lastRow) {
  for (int y = 0; y <= lastRow; ++y) {
    const int y0 = (31 * y) / 30;
    const double w = (31.0 * y) / 30.0 - y0;
    for (int x = 0; x < FrameSize; ++x) {
      const char cls = grid[index(x, y)];
      if (cls == '.') continue;
      const int32_t above = standing[index(x, y0)];
      const int32_t below = y0 + 1 < FrameSize ? standing[index(x, y0 + 1)] : Unplotted;
      const auto fits = [cls](Rgb c) { return classifyFigureColour(c) == cls; };
      auto rgb = [](int32_t v) {
        const auto c = static_cast<Colour>(v);
        return Rgb{colourRed(c), colourGreen(c), colourBlue(c)};
      };
      // The lit hair stays pure white rather than picking up the greys of its partings.
      if (cls != 'W' && above != Unplotted && below != Unplotted) {
        const Rgb blend = lerp(rgb(above), rgb(below), w);
        if (fits(blend)) {
          p[index(x, y)] = pack(blend);
          continue;
        }
      }
      const int32_t nearest = w < 0.5 ? above : below;
      if (nearest != Unplotted && fits(rgb(nearest))) p[index(x, y)] = nearest;
    }
  }
}

FramePicture walkingStep(int sprite, const FramePicture& standing, int headRows, int symmetricTo) {
  const ClassGrid grid = classesOf(sprite);
  FramePicture p = shadeAll(sprite, grid);
  squashedHeadFrom(p, grid, standing, headRows);
  const NamedMask named = applyNamed(sprite, p);
  makeSymmetric(p, grid, named, 0, symmetricTo);
  return p;
}

std::array<FramePicture, FrameCount> makeAll() {
  std::array<FramePicture, FrameCount> f;
  auto at = [&f](int sprite) -> FramePicture& { return f[static_cast<size_t>(sprite - FirstFrameSprite)]; };

  const ClassGrid standingSide = classesOf(6001);
  at(6001) = drawnFrame(6001, 0, -1);
  at(6002) = sideStep(6002, at(6001), standingSide, {7, 8, 11, 12, 13, 36, 37, 40});
  at(6003) = sideStep(6003, at(6001), standingSide, {7, 8, 11, 40});
  for (int s = 6004; s <= 6006; ++s) at(s) = mirrored(at(s - 3));

  at(6007) = drawnFrame(6007, 0, FrameSize - 1);
  // The step's head is symmetric; below it the pose is not.
  at(6008) = walkingStep(6008, at(6007), 30, 30);
  at(6009) = mirrored(at(6008), 31);

  at(6010) = drawnFrame(6010, 0, FrameSize - 1);
  at(6011) = walkingStep(6011, at(6010), 35, 35);
  at(6012) = mirrored(at(6011));
  // Three near-black pixels of the mirrored step stay see-through.
  for (auto [x, y] : {std::pair{18, 21}, {15, 26}, {15, 27}}) at(6012)[index(x, y)] = Unplotted;
  return f;
}

} // namespace

const std::array<FramePicture, FrameCount>& playerFramePictures() {
  static const std::array<FramePicture, FrameCount> pictures = makeAll();
  return pictures;
}

} // namespace zel::figure
