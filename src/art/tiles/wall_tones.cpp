#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "art/tiles/tile_tables.h"
#include "art/tiles/wall_tile_parts.h"

namespace zel::art::tiles {

namespace {

constexpr int MostOffPalette = 24; // below one percent of the tile: the palette alone reaches that

// One pass of spreadOver: counts by weight over the levels not yet full, largest remainders
// rounded up, every level at least once. Tells whether some level went over the cap (and marks it).
bool spreadPass(std::vector<int>& counts, std::vector<bool>& full, const std::vector<double>& weights, int pixels) {
  int left = pixels;
  double total = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (full[i]) left -= MostOffPalette;
    else total += weights[i];
  }
  std::vector<std::pair<double, size_t>> remainders;
  int handed = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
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
  for (size_t i = 0; i < counts.size(); ++i)
    if (!full[i] && counts[i] > MostOffPalette) full[i] = capped = true;
  return capped;
}

// Splits `pixels` over the levels by their weights, none as often as one percent of the tile.
void spreadOver(std::vector<int>& tones, const std::vector<int>& levels, const std::vector<double>& weights, int pixels) {
  std::vector<int> counts(levels.size(), 0);
  std::vector<bool> full(levels.size(), false);
  while (spreadPass(counts, full, weights, pixels)) {
  }
  for (size_t i = 0; i < levels.size(); ++i) tones.insert(tones.end(), static_cast<size_t>(counts[i]), levels[i]);
}

// How many pixels the palette gives tone v, or 0 for a tone off the palette.
int paletteCount(int v) {
  for (int r = 0; r < data::wall_palette.rows(); ++r)
    if (data::wall_palette.at(r, 0) == v) return data::wall_palette.at(r, 1);
  return 0;
}

// Within each band the levels off the palette are as common as the picture's intended tones
// make them, so that handing tones out by rank moves each pixel as little as it can.
std::array<double, 256> toneDensity(const std::vector<double>& intendedTones) {
  std::array<double, 256> density{};
  for (double t : intendedTones)
    for (int v = 0; v < 256; ++v) density[static_cast<size_t>(v)] += std::max(0.0, 1.0 - std::abs(v - t) / 3.0);
  return density;
}

} // namespace

std::vector<int> wallToneList(const std::vector<double>& intendedTones) {
  const std::array<double, 256> density = toneDensity(intendedTones);
  std::vector<int> tones;
  for (int b = 0; b < data::wall_tone_bands.rows(); ++b) {
    int rest = data::wall_tone_bands.at(b, 2);
    std::vector<int> levels;
    std::vector<double> weights;
    for (int v = data::wall_tone_bands.at(b, 0); v <= data::wall_tone_bands.at(b, 1); ++v) {
      if (const int onPalette = paletteCount(v); onPalette > 0) {
        tones.insert(tones.end(), static_cast<size_t>(onPalette), v);
        rest -= onPalette;
      } else if (!listed(data::wall_unused_tones, v)) {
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

} // namespace zel::art::tiles
