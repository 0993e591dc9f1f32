/*
 * Mixes voices keyed by sound number into interleaved 16-bit stereo. Each voice holds samples it
 * owns, a view of samples held elsewhere, or a stream. mix sums the playing voices into float
 * blocks, resampling each from its own rate by linear interpolation, then clamps and rounds. A
 * voice stops and rewinds at its end; a stream whose next frames are not decoded yet stalls for
 * the rest of the call.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// One source frame into one stereo frame of the sum. Linear interpolation between frames a and b
// resamples 32000 Hz sounds to the device rate.
template <class Sample>
inline void addFrame(float* acc, Sample sample, size_t a, size_t b, size_t channels, float t, float gain) {
  for (size_t ch = 0; ch < 2; ++ch) {
    // A mono source feeds the same sample to both output channels.
    const size_t sc = channels == 1 ? 0 : ch;
    const float sa = sample(a, sc), sb = sample(b, sc);
    acc[ch] += (sa + (sb - sa) * t) * gain;
  }
}

} // namespace

void Mixer::setSound(int sound, PcmSound pcm) {
  Voice& v = voices_[sound];
  v.stream.reset();
  v.pcm = std::move(pcm);
  // The view is built after the move so it points into the samples this voice now owns.
  v.view = {v.pcm.channels, v.pcm.sampleRate, v.pcm.frames(),
            reinterpret_cast<const unsigned char*>(v.pcm.samples.data())};
  v.playing = false;
  v.position = 0.0;
}

void Mixer::setSoundInPlace(int sound, PcmView samples) {
  Voice& v = voices_[sound];
  v.stream.reset();
  // The owned samples are emptied; only the view refers to sound data.
  v.pcm = PcmSound{};
  v.view = samples;
  v.playing = false;
  v.position = 0.0;
}

void Mixer::setStream(int sound, std::unique_ptr<StreamedSound> stream) {
  Voice& v = voices_[sound];
  v.pcm = PcmSound{};
  v.view = PcmView{};
  v.stream = std::move(stream);
  v.playing = false;
  v.position = 0.0;
}

bool Mixer::hasSound(int sound) const { return shape(sound).frames > 0; }

PcmShape Mixer::shape(int sound) const {
  auto it = voices_.find(sound);
  if (it == voices_.end()) return {};
  const Voice& v = it->second;
  if (v.stream) return v.stream->shape();
  return {v.view.channels, v.view.sampleRate, v.view.frames};
}

void Mixer::setVolume(int sound, int volume) {
  auto it = voices_.find(sound);
  if (it == voices_.end()) return;
  // Volume 0..100 becomes a gain of 0 to 1; a number with no voice is ignored, so a volume set
  // before the sound exists is lost.
  it->second.gain = std::clamp(volume, 0, 100) / 100.0;
}

void Mixer::play(int sound) {
  if (!hasSound(sound)) return;
  Voice& v = voices_[sound];
  // Stopping first makes play restart from the first frame, even while already playing.
  stop(v);
  v.playing = true;
}

void Mixer::halt(int sound) {
  auto it = voices_.find(sound);
  if (it != voices_.end()) stop(it->second);
}

void Mixer::stop(Voice& v) {
  v.playing = false;
  v.position = 0.0;
  if (v.stream) v.stream->rewind();
}

bool Mixer::isPlaying(int sound) const {
  auto it = voices_.find(sound);
  return it != voices_.end() && it->second.playing;
}

double Mixer::position(int sound) const {
  auto it = voices_.find(sound);
  return it == voices_.end() ? 0.0 : it->second.position;
}

void Mixer::clear() { voices_.clear(); }

void Mixer::mix(int16_t* out, size_t frames) {
  // Mixed in blocks on the stack: the audio callback must not allocate.
  constexpr size_t Block = 512;
  float acc[Block * 2];
  // A stall lasts only for this call; the next call tries each stream again.
  for (auto& [id, v] : voices_) v.stalled = false;
  while (frames > 0) {
    const size_t n = std::min(frames, Block);
    std::fill(acc, acc + n * 2, 0.0f);
    for (auto& [id, v] : voices_)
      if (v.playing && !v.stalled) v.stream ? mixStream(v, acc, n) : mixPcm(v, acc, n);
    for (size_t i = 0; i < n * 2; ++i)
      out[i] = static_cast<int16_t>(std::lround(std::clamp(acc[i], -32768.0f, 32767.0f)));
    out += n * 2;
    frames -= n;
  }
}

void Mixer::mixPcm(Voice& v, float* acc, size_t frames) {
  const PcmView& p = v.view;
  const size_t total = p.frames;
  const size_t channels = static_cast<size_t>(p.channels);
  const double step = static_cast<double>(p.sampleRate) / MixRate;
  const auto sample = [&p, channels](size_t frame, size_t channel) { return p.at(frame * channels + channel); };
  const float gain = static_cast<float>(v.gain);
  for (size_t i = 0; i < frames; ++i) {
    // Position 10.25 gives a = 10, b = 11 and t = 0.25, so three quarters of frame 10 plus a
    // quarter of frame 11.
    const size_t a = static_cast<size_t>(v.position);
    if (a >= total) {
      // The rest of the block gets nothing from this voice.
      stop(v);
      return;
    }
    // On the last frame b equals a, so nothing past the end is read.
    const size_t b = std::min(a + 1, total - 1);
    const float t = static_cast<float>(v.position - static_cast<double>(a));
    addFrame(acc + i * 2, sample, a, b, channels, t, gain);
    v.position += step;
  }
}

void Mixer::mixStream(Voice& v, float* acc, size_t frames) {
  StreamedSound& s = *v.stream;
  const PcmShape& shape = s.shape();
  const size_t channels = static_cast<size_t>(shape.channels);
  const double step = static_cast<double>(shape.sampleRate) / MixRate;
  const float gain = static_cast<float>(v.gain);
  const auto sample = [&s](size_t frame, size_t channel) { return s.frame(frame)[channel]; };
  size_t total = s.end();
  size_t ready = s.readyEnd();
  // i advances only when a frame is produced, so after a shorter end is found the same output
  // frame is tried again.
  for (size_t i = 0; i < frames;) {
    const size_t a = static_cast<size_t>(v.position);
    if (a >= total) {
      stop(v);
      return;
    }
    const size_t b = std::min(a + 1, total - 1);
    if (b >= ready) {
      // In real time the audio thread only asks what is ready; otherwise it waits until frame b is
      // decoded.
      ready = realTime_ ? s.readyEnd() : s.waitFor(b);
      // The decoder may have found the stream shorter than its pages promised.
      if (s.end() < total) {
        total = s.end();
        continue;
      }
      if (b >= ready) {
        // The rest of this block, and every later block of the call, gets nothing from this voice.
        v.stalled = true;
        break;
      }
    }
    const float t = static_cast<float>(v.position - static_cast<double>(a));
    addFrame(acc + i * 2, sample, a, b, channels, t, gain);
    v.position += step;
    ++i;
  }
  // Frames before the current position are handed back to the stream as no longer needed.
  s.release(static_cast<size_t>(v.position));
}

} // namespace zel
