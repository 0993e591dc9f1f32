// The chess picture: a black queen and a gold pawn on a two by two board, outlined in a grey
// close to the ticker box's so that its edge melts into the box.

#include <algorithm>
#include <vector>

#include "art/art_data.h"
#include "art/builders.h"
#include "art/pixel_noise.h"
#include "art/sayings/chess_picture_parts.h"
#include "art/sayings/sayings_data.h"
#include "art/sprites.h"

namespace zel::art {

namespace sayings {

namespace {

constexpr int ChessWidth = sprite::ChessPictureWidth, ChessHeight = sprite::ChessPictureHeight;

Tone surfaceTone(int surface, int x, int y) {
  if (surface >= QueenBall && surface <= QueenBase) return queenTone(surface, x, y);
  if (surface >= PawnHead && surface <= PawnBody) return pawnTone(surface, x, y);
  return boardTone(surface, x, y);
}

double lightness(Tone t) { return 0.3 * t.r + 0.59 * t.g + 0.11 * t.b; }

bool besideShaft(const CharMap& map, int x, int y) {
  return map.code(x, y) == FarSquare && ((x + 1 < ChessWidth && map.code(x + 1, y) == QueenShaft) ||
                                         (x > 0 && map.code(x - 1, y) == QueenShaft));
}

// Where a light surface meets a much darker one (the outline, another square, the queen or the pawn), its last
// pixel takes a tone between the two, so that no edge inside the picture is hard.
Tone softened(const CharMap& map, const std::vector<Tone>& tones, int x, int y) {
  const Tone own = tones[static_cast<size_t>(y * ChessWidth + x)];
  if (besideShaft(map, x, y)) return own;
  const int surface = map.code(x, y);
  const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  const Tone* darkest = nullptr;
  for (int k = 0; k < 4; ++k) {
    const int nx = x + dx[k], ny = y + dy[k];
    if (nx < 0 || ny < 0 || nx >= ChessWidth || ny >= ChessHeight || map.code(nx, ny) == 0) continue;
    if (map.code(nx, ny) == surface) continue;
    const Tone& other = tones[static_cast<size_t>(ny * ChessWidth + nx)];
    if (lightness(own) - lightness(other) > 90 && (!darkest || lightness(other) < lightness(*darkest))) darkest = &other;
  }
  return darkest ? mix(own, *darkest, 0.4) : own;
}

Picture composeChessPicture() {
  const CharMap& map = data::chess_surfaces;
  std::vector<Tone> tones(static_cast<size_t>(ChessWidth * ChessHeight), Tone{0, 0, 0});
  for (int y = 0; y < ChessHeight; ++y)
    for (int x = 0; x < ChessWidth; ++x)
      if (map.code(x, y) != 0) tones[static_cast<size_t>(y * ChessWidth + x)] = surfaceTone(map.code(x, y), x, y);
  Picture picture(ChessWidth, ChessHeight);
  for (int r = 0; r < data::chess_spans.rows(); ++r) {
    const int y = data::chess_spans.at(r, 0);
    for (int x = data::chess_spans.at(r, 1); x <= data::chess_spans.at(r, 2); ++x) {
      const Tone tone = softened(map, tones, x, y);
      // Black and white stay pure; every tone between them gets the grain.
      const bool plain = lightness(tone) < 12 || (tone.r >= 255 && tone.g >= 255 && tone.b >= 255);
      picture.set(x, y, packOpaqueTone(plain ? tone : grainedLinear(tone, x, y, 3)));
    }
  }
  setNamedPixels(picture, data::chess_named);
  return picture;
}

} // namespace

} // namespace sayings

void buildChessPicture(Runtime& rt) { emitPicture(rt, sprite::ChessPicture, sayings::composeChessPicture()); }

} // namespace zel::art
