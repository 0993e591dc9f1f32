// The black queen and the gold pawn, both lit from the upper left.

#include <cmath>

#include "art/sayings/chess_picture_parts.h"

namespace zel::art::sayings {

namespace {

constexpr Tone Black = {1, 1, 1};

// A soft spot of light fading into black over `radius` pixels.
Tone spot(int x, int y, double cx, double cy, double radius, Tone brightest) {
  // Smoothstep of the clamped distance: e.g. the ring's spot at (20, 19.8), radius 3, gives pixel
  // (21, 20) t ≈ 0.34 and a blend ≈ 0.27, still mostly bright.
  const double t = clampUnit(std::hypot(x - cx, y - cy) / radius);
  return mix(brightest, Black, t * t * (3 - 2 * t));
}

Tone ballTone(int x, int y) {
  // The ball's top row darkens left to right, reaching the second tone at x = 25.
  if (y == 0) return mix({150, 142, 62}, {118, 110, 40}, (x - 22) / 3.0);
  // Columns 23 and 24 carry the highlight: pure white at (23, 1), fully the cream tone by (24, 2).
  if ((x == 23 || x == 24) && y >= 1) return mix({255, 255, 255}, {236, 232, 188}, ((x - 23) + (y - 1)) / 2.0);
  return mix({134, 129, 58}, {92, 82, 12}, (x - 22) / 3.0 + (y - 1) * 0.2);
}

Tone crownTone(int x, int y) {
  if (y == 3 && (x == 23 || x == 24)) return {62, 58, 20}; // where the ball sits
  if (x == 28 || (x == 27 && y >= 6)) return mix({42, 42, 36}, {22, 22, 18}, (y - 3) / 6.0); // facing the notch
  if (x >= 20 && x <= 22 && y >= 4 && y <= 6) return x == 21 ? Tone{245, 245, 238} : mix({196, 196, 186}, {150, 150, 141}, (y - 4) / 2.0);
  if (x >= 20 && x <= 22 && y >= 7) return mix({112, 112, 104}, {30, 30, 26}, (y - 7) / 2.0 + (x - 20) * 0.2);
  return mix({16, 16, 15}, Black, clampUnit((x - 19) / 5.0));
}

Tone shaftTone(int x, int y) {
  // The lit stripe grows from dark grey at row 13 to light grey at row 18. Columns 21 to 23 take
  // it at falling strengths, and the rest is near black.
  const Tone stripe = mix({48, 48, 41}, {186, 186, 177}, clampUnit((y - 13) / 5.0));
  if (x == 21) return mix(stripe, Black, 0.18);
  if (x == 22) return stripe;
  if (x == 23) return mix(stripe, Black, 0.7);
  return x == 24 ? Tone{7, 7, 6} : Black;
}

Tone baseTone(int x, int y) {
  // The lower left corner of the base takes a grey ramp. Everywhere else is a highlight spot
  // centred at (20, 25).
  if (y >= 28 && x <= 21) return mix({72, 72, 64}, {34, 34, 29}, (x - 17) / 4.0 + (30 - y) * 0.15); // lower left
  return spot(x, y, 20, 25, 3.3, {250, 250, 244});
}

} // namespace

// Surfaces not named here, the base among them, fall to baseTone. The composer sends only
// QueenBall to QueenBase here.
Tone queenTone(int surface, int x, int y) {
  switch (surface) {
  case QueenBall: return ballTone(x, y);
  case QueenCrown: return crownTone(x, y);
  case QueenCollar: return x <= 23 ? mix({74, 74, 64}, {19, 19, 14}, (x - 19) / 4.0 + (y - 10) * 0.15) : Black;
  case QueenShaft: return shaftTone(x, y);
  case QueenRing: return spot(x, y, 20, 19.8, 3.0, {238, 238, 231});
  case QueenGroove: return mix({52, 52, 45}, {6, 6, 5}, (x - 18) / 12.0);
  default: return baseTone(x, y);
  }
}

namespace {

// Gold from white at the highlight through light gold to olive at the far side.
Tone goldRamp(double t) {
  // Stops at t = 0.15 cream, 0.4 light gold, 0.7 olive gold and 1.0 dark olive, e.g. t = 0.25 lies
  // 0.4 of the way from cream to light gold. Beyond 1 the blend stays clamped at dark olive.
  if (t < 0.1) return {255, 255, 255};
  if (t < 0.15) return mix({255, 255, 255}, {252, 251, 226}, t / 0.15);
  if (t < 0.4) return mix({252, 251, 226}, {222, 212, 118}, (t - 0.15) / 0.25);
  if (t < 0.7) return mix({222, 212, 118}, {160, 146, 30}, (t - 0.4) / 0.3);
  return mix({160, 146, 30}, {72, 64, 4}, clampUnit((t - 0.7) / 0.3));
}

Tone headTone(int x, int y) {
  if (y == 3) return mix({170, 160, 96}, {140, 128, 70}, (x - 34) / 3.0); // khaki crown of the ball
  // Distance from (34, 4.5) with rows stretched by 1.1, over 6: e.g. (37, 6) gives about 0.57, in
  // the light-to-olive gold stretch.
  return goldRamp(std::hypot(x - 34.0, (y - 4.5) * 1.1) / 6.0);
}

Tone bodyTone(int x, int y) {
  if (y == 24 && (x == 32 || x == 39)) return {46, 44, 6};
  // An ellipse around (33.5, 18), plus up to 0.35 more darkness over rows 21 to 24 toward the
  // base.
  const double t = std::hypot((x - 33.5) * 1.1, (y - 18.0) * 0.8) / 7.0 + clampUnit((y - 21.0) / 3.0) * 0.35;
  return goldRamp(t);
}

} // namespace

// Any surface other than the head and neck is toned as the body.
Tone pawnTone(int surface, int x, int y) {
  switch (surface) {
  case PawnHead: return headTone(x, y);
  case PawnNeck: return mix({150, 134, 22}, {86, 74, 2}, (x - 34) / 3.0);
  default: return bodyTone(x, y);
  }
}

} // namespace zel::art::sayings
