#pragma once
// Small building blocks for the sounds: tracks, envelopes, oscillators, filters and a reverb.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

// A fixed generator, so that every build makes the very same sounds.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed) {}
  double next() { // [0, 1)
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0);
  }
  double bipolar() { return next() * 2.0 - 1.0; }
};

inline double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

using Mono = std::vector<float>;

struct Track {
  int rate = 44100;
  std::vector<float> left, right;
  Track(int rate, size_t frames) : rate(rate), left(frames, 0.0f), right(frames, 0.0f) {}
  size_t frames() const { return left.size(); }
  size_t at(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate)); }
};

// Dry signal and a send to the reverb, mixed at the end.
struct Bus {
  Track dry, send;
  Bus(int rate, size_t frames) : dry(rate, frames), send(rate, frames) {}
  int rate() const { return dry.rate; }
};

// Places a mono note at a time with a gain, an equal-power pan (-1 left .. 1 right) and a reverb send.
void place(Bus& bus, const Mono& note, double start, double gain, double pan, double send);

// Linear attack, exponential fall towards a sustain level while held, exponential release after.
struct Envelope {
  double attack = 0.005, decay = 0.3, sustain = 0.0, release = 0.1;
  double at(double t, double held) const;
  // How long a note held for `held` seconds must be rendered before it has died away.
  double length(double held) const { return held + release * 7.0; }
};

// Sum of harmonics 1..n of phase theta with the given amplitudes, by the Chebyshev recurrence.
inline double harmonicSum(double theta, const double* amps, int n) {
  const double s1 = std::sin(theta);
  const double c = 2.0 * std::cos(theta);
  double prev = 0.0, cur = s1, sum = amps[0] * s1;
  for (int k = 1; k < n; ++k) {
    const double next = c * cur - prev;
    prev = cur;
    cur = next;
    sum += amps[k] * cur;
  }
  return sum;
}

// A sine by rotation, far cheaper than calling sin for every sample of a steady partial.
struct Phasor {
  double c, s, cr, sr;
  explicit Phasor(double radiansPerSample, double phase = 0.0)
      : c(std::cos(phase)), s(std::sin(phase)), cr(std::cos(radiansPerSample)), sr(std::sin(radiansPerSample)) {}
  double next() {
    const double out = s;
    const double nc = c * cr - s * sr;
    s = s * cr + c * sr;
    c = nc;
    return out;
  }
};

// Topology-preserving state-variable filter: stable at any cutoff, which sweeps need.
struct Svf {
  double g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;
  double low = 0, band = 0, high = 0;
  void tune(double cutoff, double q, int rate);
  void run(double x);
};

// One-pole low pass, for gentle darkening.
struct OnePole {
  double a = 0, y = 0;
  void tune(double cutoff, int rate) { a = 1.0 - std::exp(-TwoPi * cutoff / rate); }
  double run(double x) { return y += a * (x - y); }
};

// A Schroeder-Moorer room (parallel damped combs, then allpasses), slightly different per side.
void reverb(const Track& in, Track& out, double roomSize, double damping, double wet);
// A ping-pong echo added in place.
void echo(Track& t, double delaySeconds, double feedback, double level);

struct Mastering {
  double room = 0.8, damping = 0.3, wet = 0.0; // the reverb on the send
  double compressAboveDb = 0.0;                 // 0 leaves the dynamics alone
  double ratio = 1.0;
  double drive = 0.0; // soft clipping of what peaks remain; 0 for none
  double peak = 0.85;        // the loudest sample, as a fraction of full scale
  double fadeSeconds = 0.05; // faded to silence at the very end
};

// Sums the bus through the reverb, evens out the dynamics, lifts the peak and fades the end.
Track finish(const Bus& bus, const Mastering& m);
// A smooth feed-forward compressor on both sides together.
void compress(Track& t, double thresholdDb, double ratio, double attackSeconds, double releaseSeconds);

struct Level {
  double peak = 0, rms = 0;
  double loudest = 0; // the highest rms over 50 ms, how loud the sound seems where it sounds
};
Level measure(const Track& t);

} // namespace synth
