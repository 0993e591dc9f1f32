#pragma once
// The compositor's row loops, the hot path of every frame. Each computes every pixel, chooses
// between the result and the screen's pixel, and always stores: no branch per pixel, so that the
// compiler vectorises them.

#include <cstdint>

namespace zel {

void fillRow(uint32_t* row, int count, uint32_t colour);

// `count` sprite pixels over the row. Black is see-through and leaves the row's pixel; opacity 255
// replaces it, a lower one blends each channel as (sprite * opacity + screen * (255 - opacity)) / 255,
// rounded. The tinted form draws `tint` wherever the sprite is not see-through.
void composeRow(uint32_t* row, const uint32_t* sprite, int count, uint32_t opacity);
void composeRowTinted(uint32_t* row, const uint32_t* sprite, int count, uint32_t opacity, uint32_t tint);

} // namespace zel
