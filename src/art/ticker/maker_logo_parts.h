#pragma once
// The elements of the maker's logo: the pictogram of linked nodes stands over the wordmark.

#include "art/picture.h"

namespace zel::art::ticker {

constexpr int LogoWidth = 190, LogoHeight = 50;

// The nodes and links of the logo, at their places in the logo.
void drawPictogram(Picture& picture);

} // namespace zel::art::ticker
