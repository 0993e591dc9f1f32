#include "platform/audio.h"

#include <algorithm>
#include <cmath>

namespace zel {

void Mixer::setSound(int sound, PcmSound pcm) {
  Voice& v = voices_[sound];
  v.pcm = std::move(pcm);
  v.playing = false;
  v.position = 0.0;
}

bool Mixer::hasSound(int sound) const {
  auto it = voices_.find(sound);
  return it != voices_.end() && it->second.pcm.frames() > 0;
}

const PcmSound* Mixer::sound(int sound) const {
  auto it = voices_.find(sound);
  return it == voices_.end() ? nullptr : &it->second.pcm;
}

void Mixer::setVolume(int sound, int volume) {
  auto it = voices_.find(sound);
  if (it == voices_.end()) return;
  it->second.gain = std::clamp(volume, 0, 100) / 100.0;
}

void Mixer::play(int sound) {
  auto it = voices_.find(sound);
  if (it == voices_.end() || it->second.pcm.frames() == 0) return;
  it->second.playing = true;
  it->second.position = 0.0;
}

void Mixer::halt(int sound) {
  auto it = voices_.find(sound);
  if (it == voices_.end()) return;
  it->second.playing = false;
  it->second.position = 0.0;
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
  while (frames > 0) {
    const size_t n = std::min(frames, Block);
    std::fill(acc, acc + n * 2, 0.0f);
    for (auto& [id, v] : voices_)
      if (v.playing) mixVoice(v, acc, n);
    for (size_t i = 0; i < n * 2; ++i)
      out[i] = static_cast<int16_t>(std::lround(std::clamp(acc[i], -32768.0f, 32767.0f)));
    out += n * 2;
    frames -= n;
  }
}

void Mixer::mixVoice(Voice& v, float* acc, size_t frames) {
  const PcmSound& p = v.pcm;
  const size_t total = p.frames();
  const size_t channels = static_cast<size_t>(p.channels);
  const double step = static_cast<double>(p.sampleRate) / MixRate;
  const float gain = static_cast<float>(v.gain);
  for (size_t i = 0; i < frames; ++i) {
    const size_t a = static_cast<size_t>(v.position);
    if (a >= total) {
      v.playing = false;
      v.position = 0.0;
      return;
    }
    // Linear interpolation resamples 32000 Hz sounds to the device rate.
    const size_t b = std::min(a + 1, total - 1);
    const float t = static_cast<float>(v.position - static_cast<double>(a));
    for (size_t ch = 0; ch < 2; ++ch) {
      const size_t sc = channels == 1 ? 0 : ch;
      const float sa = p.samples[a * channels + sc], sb = p.samples[b * channels + sc];
      acc[i * 2 + ch] += (sa + (sb - sa) * t) * gain;
    }
    v.position += step;
  }
}

} // namespace zel
