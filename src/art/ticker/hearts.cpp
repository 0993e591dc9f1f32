/*
 * Returns a blank picture at the hearts sprite's size, nothing drawn.
 */
#include "art/ticker/ticker_pictures.h"

namespace zel::art::ticker {

Picture heartsPicture() { return Picture(HeartsWidth, HeartsHeight); }

} // namespace zel::art::ticker
