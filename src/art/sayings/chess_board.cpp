// The board under the queen and the pawn: two by two squares seen corner-on, a gold edge below.

#include <cmath>

#include "art/sayings/chess_picture_parts.h"

namespace zel::art::sayings {

namespace {

// Coordinates along the board's two edge directions, 0 on the lines between the squares and
// 12 on the near edges; every edge runs one row per two columns.
struct BoardPlace {
  double u, w;
};
BoardPlace boardPlace(int x, int y) {
  const double across = (x - 23.5) / 2.0, down = y - 21.0;
  return {across + down, down - across};
}

Tone outlineTone(int x, int y) {
  // A dark warm grey close to the ticker box's own, a touch darker towards the bottom.
  const double wobble = ((x * 7 + y * 13) % 7 - 3) * 1.5;
  return mix(Tone{96 + wobble, 93 + wobble, 88 + wobble}, Tone{74 + wobble, 71 + wobble, 67 + wobble}, y / 37.0);
}

Tone leftSquareTone(int x, int y) {
  const BoardPlace p = boardPlace(x, y);
  const double light = clampUnit(1.0 - 0.62 * (-p.u / 12.0) - 0.45 * (p.w / 12.0));
  return mix({40, 40, 33}, {134, 134, 127}, light);
}

Tone rightSquareTone(int x, int y) {
  const BoardPlace p = boardPlace(x, y);
  if (p.u > 10.8) return mix({16, 15, 6}, {50, 46, 12}, clampUnit(p.u - 10.8)); // towards the gold face
  return Tone{1, 1, 1} ;
}

Tone nearSquareTone(int x, int y) {
  const BoardPlace p = boardPlace(x, y);
  return mix({246, 244, 190}, {255, 255, 217}, clampUnit((std::abs(x - 23.5) - 6.0) / 5.0 - (p.u + p.w - 20) / 10.0));
}

Tone faceTone(int surface, int x, int y) {
  const BoardPlace p = boardPlace(x, y);
  if (surface == LitFace) {
    const double depth = clampUnit((p.w - 12.0) / 3.0);
    return mix(mix({250, 247, 200}, {212, 204, 128}, depth), Tone{231, 224, 153}, 0.3 + 0.02 * (x % 5));
  }
  if (surface == ShadedFace) {
    const double depth = clampUnit((p.u - 12.0) / 3.0);
    const double nearCorner = clampUnit(1.0 - (x - 25.0) / 6.0);
    return mix(mix({168, 154, 52}, {104, 94, 24}, depth), Tone{226, 216, 120}, 0.5 * nearCorner * (1.0 - depth));
  }
  return mix({226, 218, 139}, {150, 138, 44}, clampUnit((x - 21.0) / 5.0)); // where the faces meet
}

} // namespace

Tone boardTone(int surface, int x, int y) {
  switch (surface) {
  case Outline: return outlineTone(x, y);
  case FarSquare:
    if ((x == 20 || x == 27) && y <= 18) return {255, 255, 255}; // right beside the queen's shaft
    return mix({240, 240, 232}, {254, 254, 247}, clampUnit(1.0 - std::abs(x - 23.5) / 12.0 + (y - 12) / 14.0));
  case FarCorner: return mix({118, 116, 108}, {200, 200, 193}, (y - 12) / 3.0);
  case LeftSquare: return leftSquareTone(x, y);
  case RightSquare: return rightSquareTone(x, y);
  case NearSquare: return nearSquareTone(x, y);
  case LemonTip: return mix({250, 249, 160}, {255, 255, 142}, clampUnit((y - 31) / 2.0));
  case QueenShadow: return mix({57, 55, 25}, {160, 156, 90}, std::abs(x - 24) / 3.5);
  case OliveEdge: return {118, 108, 38};
  default: return faceTone(surface, x, y);
  }
}

} // namespace zel::art::sayings
