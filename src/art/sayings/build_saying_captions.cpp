#include "art/builders.h"
#include "art/sayings/saying_lettering.h"
#include "art/sprites.h"

namespace zel::art {

// One sprite is finished before the next is created, in ascending number: the captions lettered
// in the white front colour, then the two pictures in their own colours.
void buildSayingCaptions(Runtime& rt) {
  for (int index = 0; index < sayings::sayingCaptionCount(); ++index)
    lettering::buildCaptionSprite(rt, sprite::FirstSayingCaption + index, sayings::sayingCaptionLayout(index));
  buildChessPicture(rt);
  buildCheckIcon(rt);
}

} // namespace zel::art
