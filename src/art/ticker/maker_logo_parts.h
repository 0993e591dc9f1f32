#pragma once
// The ticker's two coloured pictures.

#include "art/picture.h"

namespace zel::art::ticker {

constexpr int LogoWidth = 190, LogoHeight = 50;
constexpr int HeartsWidth = 105, HeartsHeight = 20;

// The maker's logo: the pictogram of linked nodes over the wordmark.
Picture makerLogoPicture();
// Three hearts on their shadows.
Picture heartsPicture();

// The nodes and links of the logo, at their places in the logo.
void paintPictogram(Picture& picture);

} // namespace zel::art::ticker
