#include "art/ticker/ticker_pictures.h"

namespace zel::art::ticker {

Picture makerLogoPicture() { return Picture(LogoWidth, LogoHeight); }

} // namespace zel::art::ticker
