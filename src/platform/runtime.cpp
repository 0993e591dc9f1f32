#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Exact rounding of a * op / 255 + b * (255 - op) / 255 for two channels held 16 bits apart.
inline uint32_t blendPair(uint32_t src, uint32_t dst, uint32_t op) {
  uint32_t t = src * op + dst * (255u - op) + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t blend(uint32_t src, uint32_t dst, uint32_t op) {
  return blendPair(src & 0x00FF00FFu, dst & 0x00FF00FFu, op) |
         (blendPair((src >> 8) & 0x00FF00FFu, (dst >> 8) & 0x00FF00FFu, op) << 8);
}

uint64_t splitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Writes one sprite row span onto one screen row; tint 0 keeps the sprite's colours.
template <bool Tinted>
inline void composeRow(uint32_t* dst, const Colour* src, int count, uint32_t op, uint32_t tint) {
  if (op == 255) {
    for (int i = 0; i < count; ++i) {
      const uint32_t p = src[i] & 0x00FFFFFFu;
      if (p) dst[i] = Tinted ? tint : p;
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const uint32_t p = src[i] & 0x00FFFFFFu;
      if (p) dst[i] = blend(Tinted ? tint : p, dst[i], op);
    }
  }
}

} // namespace

Runtime::Runtime(Host& host) : host_(host), screen_(static_cast<size_t>(ScreenWidth) * ScreenHeight, 0) {
  seedRandom(host_.randomSeed());
}

Runtime::~Runtime() { releaseAll(); }

void Runtime::initGraphics() { sprites_.clear(); }

void Runtime::startKeyboard() { keySample_.fill(false); }

void Runtime::startSound() {
  if (soundStarted_) return;
  soundStarted_ = host_.startAudio(mixer_);
}

void Runtime::enableOggDecoder() {}

void Runtime::releaseAll() {
  if (soundStarted_) {
    host_.stopAudio();
    soundStarted_ = false;
  }
  mixer_.clear();
  keySample_.fill(false);
  sprites_.clear();
  files_.closeAll();
  if (windowOpen_) {
    host_.closeWindow();
    windowOpen_ = false;
  }
}

void Runtime::openGameWindow(int, int, int, int width, int height, const std::string& title, bool) {
  caption_ = title;
  windowOpen_ = host_.openWindow(width, height, title);
}

intptr_t Runtime::getWindowHandle(int window) { return windowOpen_ ? window + 1 : 0; }

void Runtime::attachScreen(intptr_t, int, int, int, int, bool, int, int) {
  std::fill(screen_.begin(), screen_.end(), 0u);
}

void Runtime::setWindowCaption(int, const std::string& title) {
  caption_ = title;
  host_.setCaption(title);
}

int Runtime::pollWindowEvent() {
  if (closeRequested_) {
    closeRequested_ = false;
    return CloseRequestEvent;
  }
  return host_.pollEvent();
}

void Runtime::clearFrame(Colour colour) { std::fill(screen_.begin(), screen_.end(), colour & 0x00FFFFFFu); }

void Runtime::presentFrame() {
  ++presentedFrames_;
  host_.present(screen_.data(), ScreenWidth, ScreenHeight);
}

void Runtime::createSprite(SpriteId id, int width, int height) {
  auto s = std::make_unique<Sprite>();
  s->width = std::max(0, width);
  s->height = std::max(0, height);
  s->pixels.assign(static_cast<size_t>(s->width) * s->height, 0u);
  if (drawingOpen_ && drawingTarget_ == id) drawingOpen_ = false;
  sprites_[id] = std::move(s);
}

void Runtime::startSpriteDrawing(SpriteId target) {
  drawingTarget_ = target;
  drawingOpen_ = sprites_.count(target) != 0;
}

Sprite* Runtime::drawingSprite() {
  if (!drawingOpen_) return nullptr;
  auto it = sprites_.find(drawingTarget_);
  return it == sprites_.end() ? nullptr : it->second.get();
}

void Runtime::plotPixel(int x, int y) { plotPixelColour(x, y, packColour(255, 255, 255)); }

void Runtime::plotPixelColour(int x, int y, Colour colour) {
  Sprite* s = drawingSprite();
  if (!s) return;
  if (plotRecorder) plotRecorder->push_back({drawingTarget_, x, y, colour & 0x00FFFFFFu});
  if (x < 0 || y < 0 || x >= s->width || y >= s->height) return;
  s->pixels[static_cast<size_t>(y) * s->width + x] = colour & 0x00FFFFFFu;
}

void Runtime::fillCircle(int centreX, int centreY, int radius, Colour colour) {
  Sprite* s = drawingSprite();
  if (!s || radius < 0) return;
  const int y0 = std::max(0, centreY - radius), y1 = std::min(s->height - 1, centreY + radius);
  const int x0 = std::max(0, centreX - radius), x1 = std::min(s->width - 1, centreX + radius);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius)
        plotPixelColour(x, y, colour);
}

void Runtime::finishSpriteDrawing() {
  if (Sprite* s = drawingSprite()) s->drawingFinished = true;
  drawingOpen_ = false;
}

bool Runtime::spriteExists(SpriteId id) const { return sprites_.count(id) != 0; }

const Sprite* Runtime::sprite(SpriteId id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : it->second.get();
}

Colour Runtime::spritePixel(SpriteId id, int x, int y) const {
  const Sprite* s = sprite(id);
  if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return 0;
  return s->pixels[static_cast<size_t>(y) * s->width + x];
}

std::vector<SpriteId> Runtime::spriteIds() const {
  std::vector<SpriteId> ids;
  ids.reserve(sprites_.size());
  for (const auto& entry : sprites_) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  return ids;
}

namespace {

template <bool Tinted>
void showOn(std::vector<uint32_t>& screen, const Sprite& s, int left, int top, uint32_t op, uint32_t tint) {
  if (s.angle == 0.0) {
    const int x0 = std::max(0, left), x1 = std::min(ScreenWidth, left + s.width);
    const int y0 = std::max(0, top), y1 = std::min(ScreenHeight, top + s.height);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y)
      composeRow<Tinted>(&screen[static_cast<size_t>(y) * ScreenWidth + x0],
                         &s.pixels[static_cast<size_t>(y - top) * s.width + (x0 - left)], x1 - x0, op, tint);
    return;
  }
  // Turned about the centre of the sprite's rectangle: map every screen pixel of the turned
  // bounds back into the sprite (nearest pixel centre).
  const double radians = s.angle * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), sn = std::sin(radians);
  const double cx = left + s.width / 2.0, cy = top + s.height / 2.0;
  const double halfW = (std::fabs(c) * s.width + std::fabs(sn) * s.height) / 2.0;
  const double halfH = (std::fabs(sn) * s.width + std::fabs(c) * s.height) / 2.0;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - halfW)));
  const int x1 = std::min(ScreenWidth - 1, static_cast<int>(std::ceil(cx + halfW)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - halfH)));
  const int y1 = std::min(ScreenHeight - 1, static_cast<int>(std::ceil(cy + halfH)));
  const double sx0 = s.width / 2.0, sy0 = s.height / 2.0;
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - cy;
    uint32_t* row = &screen[static_cast<size_t>(y) * ScreenWidth];
    // Only the stretch of the row whose points fall inside the sprite is visited, stepping
    // through the sprite instead of mapping every pixel from scratch.
    const double dx0 = x0 + 0.5 - cx;
    const double u0 = dx0 * c + dy * sn + sx0, v0 = -dx0 * sn + dy * c + sy0;
    double lo = 0.0, hi = x1 - x0;
    const auto keepInside = [&](double p0, double dp, double limit) {
      if (std::fabs(dp) < 1e-12) {
        if (p0 < 0.0 || p0 >= limit) hi = -1.0;
        return;
      }
      double a = -p0 / dp, b = (limit - p0) / dp;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a - 1.0);
      hi = std::min(hi, b + 1.0);
    };
    keepInside(u0, c, s.width);
    keepInside(v0, -sn, s.height);
    if (lo > hi) continue;
    const int first = x0 + static_cast<int>(std::ceil(lo)), last = x0 + static_cast<int>(std::floor(hi));
    // 16.16 fixed point: whole sprite columns and rows in the high half.
    int64_t u = std::llround((u0 + c * (first - x0)) * 65536.0);
    int64_t v = std::llround((v0 - sn * (first - x0)) * 65536.0);
    const int64_t du = std::llround(c * 65536.0), dv = std::llround(-sn * 65536.0);
    const int64_t uLimit = static_cast<int64_t>(s.width) << 16, vLimit = static_cast<int64_t>(s.height) << 16;
    for (int x = first; x <= last; ++x, u += du, v += dv) {
      if (u < 0 || v < 0 || u >= uLimit || v >= vLimit) continue;
      const int su = static_cast<int>(u >> 16), sv = static_cast<int>(v >> 16);
      const uint32_t p = s.pixels[static_cast<size_t>(sv) * s.width + su] & 0x00FFFFFFu;
      if (!p) continue;
      const uint32_t colour = Tinted ? tint : p;
      row[x] = op == 255 ? colour : blend(colour, row[x], op);
    }
  }
}

} // namespace

void Runtime::showSprite(SpriteId id, int left, int top, int opacity) {
  const Sprite* s = sprite(id);
  if (!s || opacity <= 0) return;
  showOn<false>(screen_, *s, left, top, static_cast<uint32_t>(std::min(opacity, 255)), 0);
}

void Runtime::showSpriteTinted(SpriteId id, int left, int top, int opacity, Colour colour) {
  const Sprite* s = sprite(id);
  if (!s || opacity <= 0) return;
  showOn<true>(screen_, *s, left, top, static_cast<uint32_t>(std::min(opacity, 255)), colour & 0x00FFFFFFu);
}

void Runtime::setSpriteAngle(SpriteId id, double degrees, int mode) {
  auto it = sprites_.find(id);
  if (it == sprites_.end()) return;
  if (mode == 1)
    it->second->angle += degrees;
  else
    it->second->angle = degrees;
}

Colour Runtime::screenPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return 0;
  return screen_[static_cast<size_t>(y) * ScreenWidth + x];
}

void Runtime::sampleKeyboard() { host_.readKeyboard(keySample_); }

bool Runtime::isKeyDown(int scanCode) const {
  return scanCode >= 0 && scanCode < 256 && keySample_[static_cast<size_t>(scanCode)];
}

void Runtime::loadSoundFromMemory(int sound, const uint8_t* image, size_t available) {
  auto pcm = parseWave(image, available);
  host_.lockAudio();
  if (pcm)
    mixer_.setSound(sound, std::move(*pcm));
  else
    mixer_.setSound(sound, PcmSound{});
  host_.unlockAudio();
}

// The music is streamed as it plays: decoding it whole here would hold up the first frame.
void Runtime::loadSoundFromMemorySized(int sound, const uint8_t* data, size_t length) {
  auto source = openOggVorbis(data, length);
  auto stream = source ? std::make_unique<StreamedSound>(std::move(source)) : nullptr;
  host_.lockAudio();
  if (stream)
    mixer_.setStream(sound, std::move(stream));
  else
    mixer_.setSound(sound, PcmSound{});
  host_.unlockAudio();
}

void Runtime::setSoundVolume(int sound, int volume) {
  if (soundRecorder) soundRecorder->push_back({SoundCall::Volume, sound, volume});
  host_.lockAudio();
  mixer_.setVolume(sound, volume);
  host_.unlockAudio();
}

void Runtime::playSound(int sound) {
  if (soundRecorder) soundRecorder->push_back({SoundCall::Play, sound, 0});
  host_.lockAudio();
  mixer_.play(sound);
  host_.unlockAudio();
}

void Runtime::haltSound(int sound) {
  if (soundRecorder) soundRecorder->push_back({SoundCall::Halt, sound, 0});
  host_.lockAudio();
  mixer_.halt(sound);
  host_.unlockAudio();
}

void Runtime::seedRandom(uint64_t seed) { randomState_ = seed; }

int Runtime::randomBetween(int maximum, int minimum) {
  if (maximum < minimum) std::swap(maximum, minimum);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maximum) - minimum) + 1u;
  // Rejection keeps the draw uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = splitMix(randomState_);
  while (r >= limit);
  return static_cast<int>(minimum + static_cast<int64_t>(r % span));
}

void Runtime::sleepMilliseconds(int milliseconds) {
  if (milliseconds <= 0 || closeRequested_) return;
  if (!host_.sleep(milliseconds)) closeRequested_ = true;
}

std::string Runtime::formatNumber(long long number) { return std::to_string(number); }

long long Runtime::roundValue(double value) { return std::llround(value); }

} // namespace zel
