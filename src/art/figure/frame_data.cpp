#include "art/figure/frame_data.h"

#include "art/figure/figure_data.h"
#include "art/sprites.h"

namespace zel::art::figure {

namespace {

constexpr size_t slot(int frame) { return static_cast<size_t>(frame - 1); }

// Indexed by frame number less one.
constexpr const CharMap* RegionMaps[sprite::FigureFrameCount] = {
    &data::frame1Regions, &data::frame2Regions, &data::frame3Regions, nullptr, nullptr, nullptr,
    &data::frame7Regions, &data::frame8Regions, &data::frame9Regions, &data::frame10Regions,
    &data::frame11Regions, nullptr,
};

const std::span<const NamedPixel> NamedPixels[sprite::FigureFrameCount] = {
    data::frame1Named, data::frame2Named, data::frame3Named,  data::frame4Named,
    data::frame5Named, data::frame6Named, data::frame7Named,  data::frame8Named,
    data::frame9Named, data::frame10Named, data::frame11Named, data::frame12Named,
};

bool known(int frame) { return frame >= 1 && frame <= sprite::FigureFrameCount; }

} // namespace

const CharMap* regionMap(int frame) { return known(frame) ? RegionMaps[slot(frame)] : nullptr; }

std::span<const LegendEntry> regionLegend() { return data::frame1Regions.legend; }

std::span<const NamedPixel> namedPixels(int frame) {
  return known(frame) ? NamedPixels[slot(frame)] : std::span<const NamedPixel>{};
}

} // namespace zel::art::figure
