#include <cmath>

#include "art/icons/key_marker_parts.h"
#include "art/tone.h"

namespace zel::art::icons {

namespace {

// The ball is the circle of radius 9 about the sprite's centre; pixels whose centre lies further
// than GroundDistance from it belong to the near-white ground.
constexpr double Centre = 9.0;
constexpr double BallRadius = 9.0;
constexpr double GroundDistance = 9.7;
constexpr double OutlineFrom = 8.5;
constexpr Tone Ground = {250, 250, 250};

struct Place {
  double dx, dy, distance, degrees; // degrees: 0 right, 90 down, -90 up
};
Place placeOf(int x, int y) {
  const double dx = x + 0.5 - Centre, dy = y + 0.5 - Centre;
  return {dx, dy, std::hypot(dx, dy), std::atan2(dy, dx) * 180.0 / 3.14159265358979};
}

// The share of a pixel inside the ball's circle, from 8 by 8 samples.
double ballShare(int x, int y) {
  int inside = 0;
  for (int sy = 0; sy < 8; ++sy)
    for (int sx = 0; sx < 8; ++sx) {
      const double px = x + (sx + 0.5) / 8 - Centre, py = y + (sy + 0.5) / 8 - Centre;
      inside += px * px + py * py <= BallRadius * BallRadius;
    }
  return inside / 64.0;
}

// The colour of the ball's edge all round: pale where the light grazes the top, darkest at the
// right, a reflected glow at the bottom.
Tone edgeShade(double degrees) {
  static const RampStop stops[] = {
      {-180, {87, 169, 44}},  {-135, {146, 212, 96}}, {-90, {197, 227, 178}}, {-45, {128, 194, 112}},
      {0, {40, 117, 35}},     {45, {47, 120, 44}},    {90, {93, 156, 77}},    {135, {84, 160, 58}},
      {180, {87, 169, 44}}};
  return ramp(stops, degrees);
}

// The light falls from the upper left, a little nearer the left than the diagonal.
constexpr double LightX = -0.773, LightY = -0.634;

// The rim band: saturated yellow-green where it faces the light, dark green away from it.
Tone rimShade(const Place& p) {
  const double facing = p.distance > 0 ? (p.dx * LightX + p.dy * LightY) / p.distance : 0;
  static const RampStop stops[] = {
      {-1, {31, 126, 17}}, {-0.3, {54, 152, 14}}, {0.3, {96, 204, 9}}, {0.75, {116, 223, 19}}, {1, {128, 236, 12}}};
  return ramp(stops, facing);
}

// The body: more saturated towards the light, a paler, bluer reflected light low on the right.
Tone bodyShade(const Place& p) {
  const double towardsLight = std::clamp((p.dx * LightX + p.dy * LightY) / 3.5, 0.0, 1.3);
  const Tone s = {118 - 3 * towardsLight, 207 + 6 * towardsLight, 47 - 15 * towardsLight};
  const double rx = p.dx - 1.8, ry = p.dy - 4.2;
  const double glow = std::exp(-(rx * rx + ry * ry) / (2 * 2.4 * 2.4));
  // A faint grain of its own in each channel keeps the gradients from repeating one colour.
  return {s.r + 19 * glow + 0.6 * p.dx, s.g + 1 * glow - 0.5 * p.dy, s.b + 41 * glow + 0.8 * (p.dy - 0.3 * p.dx)};
}

// A soft sheen along the grey highlight arc of the upper left.
Tone withSheen(Tone s, const Place& p) {
  const double window = smoothStep(-178, -160, p.degrees) * (1 - smoothStep(-78, -62, p.degrees));
  const double off = (p.distance - 6.3) / 0.8;
  return mix(s, {214, 247, 170}, 0.55 * window * std::exp(-off * off));
}

Tone ballShade(int x, int y) {
  const Place p = placeOf(x, y);
  // Every pixel within reach of the ball shows at least a trace of it.
  if (p.distance > OutlineFrom) return mix(Ground, edgeShade(p.degrees), std::max(ballShare(x, y), 0.04));
  const Tone inside = withSheen(mix(bodyShade(p), rimShade(p), smoothStep(5.6, 7.6, p.distance)), p);
  return mix(Ground, inside, ballShare(x, y));
}

} // namespace

void drawGroundAndBall(Picture& picture) {
  const Colour ground = packTone(Ground);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (placeOf(x, y).distance > GroundDistance) {
        picture.set(x, y, ground);
        continue;
      }
      Colour c = packTone(ballShade(x, y));
      // A sliver of the ball still shows: it must not round to the ground.
      if (c == ground) c = packColour(249, 250, 248);
      picture.set(x, y, c);
    }
}

} // namespace zel::art::icons
