#include "art/icons/icon_pictures.h"
#include "art/sprites.h"

namespace zel::art::icons {

Picture crossIconPicture() { return Picture(sprite::CrossIconSize, sprite::CrossIconSize); }

} // namespace zel::art::icons
