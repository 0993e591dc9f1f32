#pragma once
// The chess picture's surfaces as its map codes them, and the tone of each at a pixel.

#include "art/tone.h"

namespace zel::art::sayings {

enum ChessSurface {
  Outline = 1, FarSquare, LeftSquare, RightSquare, NearSquare, LemonTip, QueenShadow, LitFace, ShadedFace,
  FaceMeeting, QueenBall, QueenCrown, QueenCollar, QueenShaft, QueenRing, QueenGroove, QueenBase,
  PawnHead, PawnNeck, PawnBody, FarCorner, OliveEdge,
};

Tone boardTone(int surface, int x, int y);
Tone queenTone(int surface, int x, int y);
Tone pawnTone(int surface, int x, int y);

} // namespace zel::art::sayings
