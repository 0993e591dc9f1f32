#pragma once
// The two colour pictures among the sayings: the chess picture (a ticker item) and the check
// icon of a solved level.

#include "art/picture.h"

namespace zel::art::sayings {

Picture chessPicture();
Picture checkIcon();

} // namespace zel::art::sayings
