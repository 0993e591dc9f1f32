#include "art/builders.h"
#include "art/picture.h"
#include "art/sprites.h"
#include "art/ticker/caption_lines.h"
#include "art/ticker/ticker_pictures.h"

namespace zel::art {

// Every sprite is finished before the next is created, in number order, so one drawing is open
// at a time. Captions letter in the front colour; the logo and the hearts carry their colours.
void buildTickerCaptions(Runtime& rt) {
  for (SpriteId id = sprite::FirstTickerCaption; id <= sprite::LastTickerCaption; ++id) {
    if (id == sprite::MakerLogo) {
      emitPicture(rt, id, ticker::makerLogoPicture());
    } else if (id == sprite::Hearts) {
      emitPicture(rt, id, ticker::heartsPicture());
    } else if (const ticker::TickerCaptionText* caption = ticker::findTickerCaptionText(id)) {
      lettering::buildCaptionSprite(rt, id, lettering::cropCaption(ticker::composeCaption(*caption)));
    }
  }
}

} // namespace zel::art
