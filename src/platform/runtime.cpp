/*
 * Ties the game's calls to one host. It owns the screen, the sprites by id, the mixer, the data
 * files and the key sample, and forwards window, frame, sleep and audio work to the host. A sprite
 * is drawn by starting a drawing on it, plotting and finishing; any change to its pixels or angle
 * drops its turned copies. Mixer changes are bracketed by the host's audio lock. A close request
 * seen during a sleep is held until the next event poll. Optional recorders capture plots, shows
 * and sound calls.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zel {

namespace {

// Advances the state by a fixed increment and scrambles it; each call gives the next 64-bit value
// of the sequence.
uint64_t splitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

} // namespace

Runtime::Runtime(Host& host) : host_(host) {
  seedRandom(host_.randomSeed());
}

Runtime::~Runtime() { releaseAll(); }

void Runtime::initGraphics() {
  sprites_.clear();
  screen_.forgetAllTurns();
  drawingOpen_ = false;
}

void Runtime::startKeyboard() { keySample_.fill(false); }

void Runtime::startSound() {
  if (soundStarted_) return;
  soundStarted_ = host_.startAudio(mixer_);
}

void Runtime::enableOggDecoder() {}

void Runtime::releaseAll() {
  // Audio is stopped before the voices are cleared, so the device no longer pulls from them while
  // they go.
  if (soundStarted_) {
    host_.stopAudio();
    soundStarted_ = false;
  }
  mixer_.clear();
  keySample_.fill(false);
  sprites_.clear();
  screen_.forgetAllTurns();
  drawingOpen_ = false;
  files_.closeAll();
  if (windowOpen_) {
    host_.closeWindow();
    windowOpen_ = false;
  }
}

// The position arguments and the final flag are ignored; only the size and title reach the host.
void Runtime::openGameWindow(int, int, int, int width, int height, const std::string& title, bool) {
  caption_ = title;
  windowOpen_ = host_.openWindow(width, height, title);
}

// Window 0 gives handle 1, so 0 only ever means no window is open.
intptr_t Runtime::getWindowHandle(int window) { return windowOpen_ ? window + 1 : 0; }

void Runtime::attachScreen(intptr_t, int, int, int, int, bool, int, int) { screen_.clear(0); }

void Runtime::setWindowCaption(int, const std::string& title) {
  caption_ = title;
  host_.setCaption(title);
}

int Runtime::pollWindowEvent() {
  // A close request caught during a sleep is reported here once, ahead of any host event.
  if (closeRequested_) {
    closeRequested_ = false;
    return CloseRequestEvent;
  }
  return host_.pollEvent();
}

void Runtime::clearFrame(Colour colour) { screen_.clear(colour); }

void Runtime::presentFrame() { host_.present(screen_.pixels(), ScreenWidth, ScreenHeight); }

void Runtime::createSprite(SpriteId id, int width, int height) {
  auto s = std::make_unique<Sprite>();
  // Negative sizes become 0, giving an empty sprite.
  s->width = std::max(0, width);
  s->height = std::max(0, height);
  s->pixels.assign(static_cast<size_t>(s->width) * s->height, 0u);
  // Replacing the sprite under drawing closes the drawing, since drawing_ points at the sprite
  // being replaced.
  if (drawingOpen_ && drawingTarget_ == id) drawingOpen_ = false;
  sprites_[id] = std::move(s);
  screen_.forgetTurns(id);
}

void Runtime::startSpriteDrawing(SpriteId target) {
  drawingTarget_ = target;
  auto it = sprites_.find(target);
  // A missing target leaves the drawing closed, so plots are ignored until the next start.
  drawingOpen_ = it != sprites_.end();
  drawing_ = drawingOpen_ ? it->second.get() : nullptr;
}

// Found once when the drawing starts: a picture is emitted one plot per pixel.
Sprite* Runtime::drawingSprite() { return drawingOpen_ ? drawing_ : nullptr; }

void Runtime::plotPixel(int x, int y) { plotPixelColour(x, y, packColour(255, 255, 255)); }

void Runtime::plotPixelColour(int x, int y, Colour colour) {
  Sprite* s = drawingSprite();
  if (!s) return;
  // Plots are recorded before the bounds check, so out-of-range plots appear in the record too.
  if (plotRecorder) plotRecorder->push_back({drawingTarget_, x, y, colour & 0x00FFFFFFu});
  if (x < 0 || y < 0 || x >= s->width || y >= s->height) return;
  s->pixels[static_cast<size_t>(y) * s->width + x] = colour & 0x00FFFFFFu;
  // The check skips the forget call on each plot while no turned copies exist.
  if (!screen_.turns().empty()) screen_.forgetTurns(drawingTarget_);
}

void Runtime::fillCircle(int centreX, int centreY, int radius, Colour colour) {
  Sprite* s = drawingSprite();
  if (!s || radius < 0) return;
  // The box is clipped to the sprite; radius 1 at (5,5) plots (5,4), (4,5), (5,5), (6,5) and
  // (5,6), each through plotPixelColour and so each recorded.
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
  // Ids come back in ascending order whatever order the container keeps.
  std::sort(ids.begin(), ids.end());
  return ids;
}

void Runtime::showSprite(SpriteId id, int left, int top, int opacity) {
  const Sprite* s = sprite(id);
  // Recorded before the checks with the opacity as given, so calls for missing sprites or opacity
  // 0 are recorded too.
  if (showRecorder) showRecorder->push_back({id, left, top, opacity, false, 0, s ? s->angle : 0.0});
  if (!s || opacity <= 0) return;
  // Opacity above 255 is treated as 255.
  screen_.show(id, *s, left, top, static_cast<uint32_t>(std::min(opacity, 255)));
}

void Runtime::showSpriteTinted(SpriteId id, int left, int top, int opacity, Colour colour) {
  const Sprite* s = sprite(id);
  if (showRecorder)
    showRecorder->push_back({id, left, top, opacity, true, colour & 0x00FFFFFFu, s ? s->angle : 0.0});
  if (!s || opacity <= 0) return;
  screen_.showTinted(id, *s, left, top, static_cast<uint32_t>(std::min(opacity, 255)), colour);
}

void Runtime::setSpriteAngle(SpriteId id, double degrees, int mode) {
  auto it = sprites_.find(id);
  if (it == sprites_.end()) return;
  const double before = it->second->angle;
  // Mode 1 adds to the current angle, so 30 plus 15 gives 45; any other mode sets it.
  if (mode == 1)
    it->second->angle += degrees;
  else
    it->second->angle = degrees;
  // Copies turned by the old angle are of no more use; back at rest the sprite needs none.
  if (it->second->angle != before) screen_.forgetTurns(id);
}

Colour Runtime::screenPixel(int x, int y) const { return screen_.pixel(x, y); }

void Runtime::sampleKeyboard() { host_.readKeyboard(keySample_); }

bool Runtime::isKeyDown(int scanCode) const {
  // Codes outside 0..255 read as released.
  return scanCode >= 0 && scanCode < 256 && keySample_[static_cast<size_t>(scanCode)];
}

// 16-bit samples are played where they lie in the image: copying them would touch megabytes of
// fresh memory on the way to the first frame.
void Runtime::loadSoundFromMemory(int sound, const uint8_t* image, size_t available) {
  // Parsing is done before taking the lock so the audio thread is not held up by it.
  const auto inPlace = waveSamplesInPlace(image, available);
  auto pcm = inPlace ? std::nullopt : parseWave(image, available);
  host_.lockAudio();
  if (inPlace)
    mixer_.setSoundInPlace(sound, *inPlace);
  else
    mixer_.setSound(sound, pcm ? std::move(*pcm) : PcmSound{});
  host_.unlockAudio();
}

// The music is streamed as it plays: decoding it whole here would hold up the first frame.
void Runtime::loadSoundFromMemorySized(int sound, const uint8_t* data, size_t length) {
  auto source = openOggVorbis(data, length);
  // A stream too long to be streamed is refused with a message, and the sound is left empty.
  if (source && source->shape().frames > StreamedSound::MaxFrames) {
    std::fprintf(stderr,
                 "zelmora: sound %d is not loaded: its stream is %zu frames long, "
                 "and a streamed sound can be at most %zu\n",
                 sound, source->shape().frames, StreamedSound::MaxFrames);
    source.reset();
  }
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
  // The lock keeps the audio thread from mixing while the voice changes.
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
  // For maximum 6 and minimum 1, span is 6 and limit is the largest multiple of 6 not above
  // UINT64_MAX, so each result comes from equally many raw values; the 64-bit span also covers the
  // full int range.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maximum) - minimum) + 1u;
  // Rejection keeps the draw uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = splitMix(randomState_);
  while (r >= limit);
  return static_cast<int>(minimum + static_cast<int64_t>(r % span));
}

void Runtime::sleepMilliseconds(int milliseconds) {
  // Once a close is pending, further sleeps return at once.
  if (milliseconds <= 0 || closeRequested_) return;
  // A host sleep cut short by a close leaves the request pending for pollWindowEvent.
  if (!host_.sleep(milliseconds)) closeRequested_ = true;
}

std::string Runtime::formatNumber(long long number) { return std::to_string(number); }

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
long long Runtime::roundValue(double value) { return std::llround(value); }

} // namespace zel
