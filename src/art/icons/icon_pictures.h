#pragma once
// The pictures of the digits, gauge segments, key marker and cross icon, composed in memory; the
// build functions emit them as sprites.

#include <array>

#include "art/art_data.h"
#include "art/picture.h"

namespace zel::art::icons {

Picture digitPicture(int digit);

// The grids of the levels, difficulty and bonus segments, in sprite order.
const std::array<const CharMap*, 3>& segmentGrids();
Picture segmentPicture(const CharMap& grid);

Picture keyMarkerPicture();
Picture crossIconPicture();

} // namespace zel::art::icons
