#include "art/builders.h"
#include "art/icons/icon_pictures.h"
#include "art/sprites.h"

namespace zel::art {

void buildCrossIcon(Runtime& rt) { emitPicture(rt, sprite::CrossIcon, icons::crossIconPicture()); }

} // namespace zel::art
