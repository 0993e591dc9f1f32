#include "art/builders.h"
#include "art/picture.h"
#include "art/sprites.h"
#include "art/ticker/caption_lines.h"

namespace zel::art {

// Every sprite is finished before the next is created, in number order, so one drawing is open
// at a time. Captions letter in the front colour; the logo and the hearts carry their colours.
void buildTickerCaptions(Runtime& rt) {
  for (SpriteId id = sprite::FirstTickerCaption; id <= sprite::LastTickerCaption; ++id) {
    if (id == sprite::MakerLogo) {
      buildMakerLogo(rt);
    } else if (id == sprite::Hearts) {
      buildHearts(rt);
    } else if (const ticker::TickerCaptionText* caption = ticker::findTickerCaptionText(id)) {
      lettering::buildCaptionSprite(rt, id, lettering::cropCaption(ticker::composeCaption(*caption)));
    }
  }
}

} // namespace zel::art
