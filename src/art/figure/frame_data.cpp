/*
 * Gives each frame's region map and list of fixed colours by frame number, from tables indexed by
 * frame less one. A number outside 1 to the frame count gets null or an empty span instead of
 * reading past the tables.
 */
#include "art/figure/frame_data.h"

#include "art/figure/figure_data.h"
#include "art/sprites.h"

namespace zel::art::figure {

namespace {

constexpr size_t slot(int frame) { return static_cast<size_t>(frame - 1); }

// Indexed by frame number less one.
constexpr const CharMap* RegionMaps[sprite::FigureFrameCount] = {
    &data::frame1_regions, &data::frame2_regions, &data::frame3_regions, nullptr, nullptr, nullptr,
    &data::frame7_regions, &data::frame8_regions, &data::frame9_regions, &data::frame10_regions,
    &data::frame11_regions, nullptr,
};

// Unlike the region maps, every frame has a slot here, the mirrored ones too.
const std::span<const NamedPixel> NamedPixels[sprite::FigureFrameCount] = {
    data::frame1_named, data::frame2_named, data::frame3_named,  data::frame4_named,
    data::frame5_named, data::frame6_named, data::frame7_named,  data::frame8_named,
    data::frame9_named, data::frame10_named, data::frame11_named, data::frame12_named,
};

bool known(int frame) { return frame >= 1 && frame <= sprite::FigureFrameCount; }

} // namespace

// Frames 4, 5, 6 and 12 have no map and give null, so callers must check.
const CharMap* regionMap(int frame) { return known(frame) ? RegionMaps[slot(frame)] : nullptr; }

// Frame 1's legend serves every frame.
std::span<const LegendEntry> regionLegend() { return data::frame1_regions.legend; }

std::span<const NamedPixel> namedPixels(int frame) {
  return known(frame) ? NamedPixels[slot(frame)] : std::span<const NamedPixel>{};
}

} // namespace zel::art::figure
