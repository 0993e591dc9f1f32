#include "platform/compose_rows.h"

// Built with the vectoriser's dynamic cost model (see CMakeLists.txt): the default one at -O2 leaves
// loops of unknown length scalar. Each loop is also built for AVX2 and picked at run time where the
// processor has it; the baseline build stays plain x86-64.
#define ZEL_ROW_LOOP [[gnu::target_clones("avx2", "default")]]

namespace zel {

namespace {

constexpr uint32_t ColourBits = 0x00FFFFFFu;

// Exact rounding of a * op / 255 + b * (255 - op) / 255 for two channels held 16 bits apart.
inline uint32_t blendPair(uint32_t src, uint32_t dst, uint32_t op) {
  uint32_t t = src * op + dst * (255u - op) + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t blend(uint32_t src, uint32_t dst, uint32_t op) {
  return blendPair(src & 0x00FF00FFu, dst & 0x00FF00FFu, op) |
         (blendPair((src >> 8) & 0x00FF00FFu, (dst >> 8) & 0x00FF00FFu, op) << 8);
}

} // namespace

ZEL_ROW_LOOP void fillRow(uint32_t* row, int count, uint32_t colour) {
  for (int i = 0; i < count; ++i) row[i] = colour;
}

// Sprite pixels over a row; the tinted form takes `tint` for every pixel that is not see-through.
// Inlined into each built form of the callers below, so each is vectorised for its processor.
template <bool Tinted>
[[gnu::always_inline]] inline void composeSpan(uint32_t* __restrict row, const uint32_t* __restrict sprite,
                                               int count, uint32_t opacity, uint32_t tint) {
  if (opacity >= 255) {
    for (int i = 0; i < count; ++i) {
      const uint32_t p = sprite[i] & ColourBits, under = row[i];
      row[i] = p ? (Tinted ? tint : p) : under;
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    const uint32_t p = sprite[i] & ColourBits, under = row[i];
    const uint32_t mixed = blend(Tinted ? tint : p, under, opacity);
    row[i] = p ? mixed : under;
  }
}

ZEL_ROW_LOOP void composeRow(uint32_t* row, const uint32_t* sprite, int count, uint32_t opacity) {
  composeSpan<false>(row, sprite, count, opacity, 0);
}

ZEL_ROW_LOOP void composeRowTinted(uint32_t* row, const uint32_t* sprite, int count, uint32_t opacity, uint32_t tint) {
  composeSpan<true>(row, sprite, count, opacity, tint);
}

} // namespace zel
