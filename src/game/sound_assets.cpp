#include "game/sound_assets.h"

namespace zel {

// Placeholder until the synthesised sounds are compiled in.
EmbeddedSound embeddedSound(int) { return {}; }

} // namespace zel
