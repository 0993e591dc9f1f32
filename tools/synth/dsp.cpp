/*
 * Mono notes are mixed into a stereo bus that has a dry track and a reverb send. finish then turns
 * the bus into one track in a fixed order: it adds the reverb of the send onto a copy of the dry
 * track, optionally normalises and compresses, optionally soft-clips, scales to the target peak
 * and fades the tail. measure supplies the peak used between stages. The filters and delay lines
 * carry their state from one sample to the next, so each must be run once per sample, in order.
 */
#include "dsp.h"

#include <algorithm>

namespace synth {

void place(Bus& bus, const Mono& note, double start, double gain, double pan, double send) {
  // The pan maps -1..1 onto an angle of 0..π/2. Pan -1 gives gl = gain and gr = 0, and pan 0 gives
  // 0.707·gain on both sides, so gl² + gr² stays equal to gain².
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * Pi / 4.0;
  const double gl = std::cos(angle) * gain, gr = std::sin(angle) * gain;
  const size_t first = bus.dry.at(start);
  // The start is rounded to a frame, and a note running past the bus end is cut off. A start
  // beyond the end places nothing.
  const size_t end = std::min(bus.dry.frames(), first + note.size());
  for (size_t i = first; i < end; ++i) {
    const double s = note[i - first];
    bus.dry.left[i] += static_cast<float>(s * gl);
    bus.dry.right[i] += static_cast<float>(s * gr);
    bus.send.left[i] += static_cast<float>(s * gl * send);
    bus.send.right[i] += static_cast<float>(s * gr * send);
  }
}

double Envelope::at(double t, double held) const {
  if (t < 0) return 0;
  auto whileHeld = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
  };
  // If the note is released during the attack, the release starts from the partial attack level,
  // so the curve has no jump. For example, with attack 0.005, held 0.0025 and release 0.1, the
  // level is 0.5 at release and 0.5·e⁻¹ ≈ 0.18 a tenth of a second later.
  if (t < held) return whileHeld(t);
  return whileHeld(held) * std::exp(-(t - held) / release);
}

void Svf::tune(double cutoff, double q, int rate) {
  // tan grows without bound as the cutoff nears half the rate, so the cutoff is kept between 10 Hz
  // and 0.49·rate. g is the pre-warped integrator gain, and k = 1/q sets the damping.
  cutoff = std::clamp(cutoff, 10.0, rate * 0.49);
  g = std::tan(Pi * cutoff / rate);
  k = 1.0 / q;
  a1 = 1.0 / (1.0 + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

void Svf::run(double x) {
  const double v3 = x - ic2;
  const double v1 = a1 * ic1 + a2 * v3;
  const double v2 = ic2 + a2 * ic1 + a3 * v3;
  // Each integrator state moves to twice its new output minus its old state, which is the
  // trapezoidal update.
  ic1 = 2.0 * v1 - ic1;
  ic2 = 2.0 * v2 - ic2;
  low = v2;
  band = v1;
  high = x - k * v1 - v2;
}

namespace {

struct Comb {
  std::vector<float> buffer;
  size_t index = 0;
  float store = 0;
  float run(float input, float feedback, float damp) {
    const float out = buffer[index];
    // store is a one-pole low pass of the comb's output. damp 0 passes the output unchanged, and
    // larger values darken each recirculation.
    store = out * (1.0f - damp) + store * damp;
    buffer[index] = input + store * feedback;
    if (++index == buffer.size()) index = 0;
    return out;
  }
};

struct Allpass {
  std::vector<float> buffer;
  size_t index = 0;
  float run(float input) {
    const float held = buffer[index];
    buffer[index] = input + held * 0.5f;
    if (++index == buffer.size()) index = 0;
    return held - input;
  }
};

} // namespace

void reverb(const Track& in, Track& out, double roomSize, double damping, double wet) {
  static const int combTunings[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int allpassTunings[4] = {556, 441, 341, 225};
  constexpr int spread = 23; // detunes the right side for width
  // The tunings are delay lengths in samples at 44100 Hz, scaled to the track's rate. At 48000 Hz
  // the first comb gets 1116·1.0884 ≈ 1214 samples.
  const double scale = in.rate / 44100.0;
  Comb combs[2][8];
  Allpass passes[2][4];
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 8; ++i)
      combs[side][i].buffer.assign(static_cast<size_t>((combTunings[i] + side * spread) * scale), 0.0f);
    for (int i = 0; i < 4; ++i)
      passes[side][i].buffer.assign(static_cast<size_t>((allpassTunings[i] + side * spread) * scale), 0.0f);
  }
  const float feedback = static_cast<float>(roomSize), damp = static_cast<float>(damping);
  const float wetGain = static_cast<float>(wet * 3.0);
  for (size_t n = 0; n < in.frames(); ++n) {
    // The eight combs sum together, so the input is scaled down by 0.015 here and scaled up by
    // wet·3 on output. The result is added to out, not written over it.
    const float input = (in.left[n] + in.right[n]) * 0.015f;
    float sides[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      float acc = 0;
      for (auto& c : combs[side]) acc += c.run(input, feedback, damp);
      for (auto& a : passes[side]) acc = a.run(acc);
      sides[side] = acc;
    }
    out.left[n] += sides[0] * wetGain;
    out.right[n] += sides[1] * wetGain;
  }
}

void echo(Track& t, double delaySeconds, double feedback, double level) {
  const size_t d = static_cast<size_t>(delaySeconds * t.rate);
  // A zero-length delay would leave empty buffers to index, so the track is left unchanged.
  if (d == 0) return;
  std::vector<float> bufL(d, 0.0f), bufR(d, 0.0f);
  OnePole toneL, toneR; // each repeat a little darker, like tape
  toneL.tune(3500, t.rate);
  toneR.tune(3500, t.rate);
  size_t idx = 0;
  for (size_t n = 0; n < t.frames(); ++n) {
    const float outL = bufL[idx], outR = bufR[idx];
    // Ping-pong: each side feeds the other.
    bufL[idx] = static_cast<float>(toneL.run(t.right[n] * 0.5 + t.left[n] * 0.5 + outR * feedback));
    // Only the left line takes new input, a mono mix. The right line takes only the left line's
    // output, so the repeats alternate sides and each pass is darkened by the 3500 Hz low pass.
    bufR[idx] = static_cast<float>(toneR.run(outL * feedback));
    t.left[n] += static_cast<float>(outL * level);
    t.right[n] += static_cast<float>(outR * level);
    if (++idx == d) idx = 0;
  }
}

void compress(Track& t, double thresholdDb, double ratio, double attackSeconds, double releaseSeconds) {
  const double attack = std::exp(-1.0 / (attackSeconds * t.rate));
  const double release = std::exp(-1.0 / (releaseSeconds * t.rate));
  double level = 0; // followed in decibels above the threshold
  for (size_t i = 0; i < t.frames(); ++i) {
    const double x = std::max(std::fabs(static_cast<double>(t.left[i])), std::fabs(static_cast<double>(t.right[i])));
    const double over = x > 1e-9 ? std::max(0.0, 20.0 * std::log10(x) - thresholdDb) : 0.0;
    const double k = over > level ? attack : release;
    // level follows the overshoot in dB, rising with the attack coefficient and falling with the
    // release one. At ratio 3, a steady 9 dB overshoot is reduced by 9·(1 − 1/3) = 6 dB. At ratio
    // 1 there is no reduction.
    level = over + k * (level - over);
    const double gain = std::pow(10.0, -level * (1.0 - 1.0 / ratio) / 20.0);
    t.left[i] = static_cast<float>(t.left[i] * gain);
    t.right[i] = static_cast<float>(t.right[i] * gain);
  }
}

Track finish(const Bus& bus, const Mastering& m) {
  Track out = bus.dry;
  if (m.wet > 0) reverb(bus.send, out, m.room, m.damping, m.wet);
  // Compression runs only for a negative threshold, so the default of 0 skips it.
  if (m.compressAboveDb < 0) {
    // Bring the loudest part near full scale first, so the threshold means the same for every sound.
    const double peak = measure(out).peak;
    if (peak > 0)
      for (size_t i = 0; i < out.frames(); ++i) {
        out.left[i] = static_cast<float>(out.left[i] / peak);
        out.right[i] = static_cast<float>(out.right[i] / peak);
      }
    compress(out, m.compressAboveDb, m.ratio, 0.002, 0.12);
  }
  if (m.drive > 0) {
    const double peak = measure(out).peak;
    // Dividing by tanh(drive) keeps a full-scale sample at ±1 and lifts quieter ones. With drive
    // 1.5, a sample at half the peak becomes tanh(0.75)/tanh(1.5) ≈ 0.70.
    const double norm = std::tanh(m.drive);
    if (peak > 0)
      for (size_t i = 0; i < out.frames(); ++i) {
        out.left[i] = static_cast<float>(std::tanh(m.drive * out.left[i] / peak) / norm);
        out.right[i] = static_cast<float>(std::tanh(m.drive * out.right[i] / peak) / norm);
      }
  }
  const Level level = measure(out);
  // A silent track keeps gain 1, which avoids a division by zero.
  const double gain = level.peak > 0 ? m.peak / level.peak : 1.0;
  const size_t n = out.frames();
  const size_t fade = std::min(n, static_cast<size_t>(m.fadeSeconds * out.rate));
  for (size_t i = 0; i < n; ++i) {
    double g = gain;
    if (i >= n - fade) {
      // u runs from (fade−1)/fade at the first faded frame down to 0 at the last frame. The raised
      // cosine therefore falls from almost full gain to exact silence on the final sample.
      const double u = static_cast<double>(n - 1 - i) / static_cast<double>(std::max<size_t>(1, fade));
      g *= 0.5 - 0.5 * std::cos(Pi * u);
    }
    out.left[i] = static_cast<float>(out.left[i] * g);
    out.right[i] = static_cast<float>(out.right[i] * g);
  }
  return out;
}

Level measure(const Track& t) {
  Level l;
  double sum = 0;
  for (size_t i = 0; i < t.frames(); ++i) {
    l.peak = std::max({l.peak, std::fabs(static_cast<double>(t.left[i])), std::fabs(static_cast<double>(t.right[i]))});
    sum += static_cast<double>(t.left[i]) * t.left[i] + static_cast<double>(t.right[i]) * t.right[i];
  }
  l.rms = t.frames() ? std::sqrt(sum / (2.0 * static_cast<double>(t.frames()))) : 0.0;
  // The window is 50 ms, and at least one frame.
  const size_t window = std::max<size_t>(1, static_cast<size_t>(0.05 * t.rate));
  double run = 0;
  for (size_t i = 0; i < t.frames(); ++i) {
    run += static_cast<double>(t.left[i]) * t.left[i] + static_cast<double>(t.right[i]) * t.right[i];
    if (i >= window)
      run -= static_cast<double>(t.left[i - window]) * t.left[i - window] +
             static_cast<double>(t.right[i - window]) * t.right[i - window];
    // During the first window the sum is still divided by the full window length, so early values
    // read low. The max with 0 absorbs rounding that could make the running sum slightly negative.
    l.loudest = std::max(l.loudest, std::sqrt(std::max(0.0, run) / (2.0 * static_cast<double>(window))));
  }
  return l;
}

} // namespace synth
