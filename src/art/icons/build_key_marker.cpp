#include "art/builders.h"
#include "art/icons/icon_pictures.h"
#include "art/sprites.h"

namespace zel::art {

void buildKeyMarker(Runtime& rt) { emitPicture(rt, sprite::KeyMarker, icons::keyMarkerPicture()); }

} // namespace zel::art
