/*
 * Each function renders one note or hit into a new mono buffer, computing sample by sample with t
 * = i/rate. The buffer length comes from an Envelope's length, a fixed time or a caller's
 * duration. The sounds are built from added partials, frequency modulation, a plucked delay line,
 * a wavetable or filtered noise. Functions that take an Rng advance it, so with a shared generator
 * each sound depends on which calls came before it. Output levels are kept well under full scale,
 * since notes are summed on a bus before finish scales the result.
 */
#include "instruments.h"

#include <algorithm>

namespace synth {

namespace {

// The extra sample means a zero duration still yields one sample.
Mono blank(int rate, double seconds) { return Mono(static_cast<size_t>(seconds * rate) + 1, 0.0f); }

// Harmonics above this would fold back as harsh aliases.
int harmonicsBelowNyquist(int rate, double hz, int wanted) {
  // At 44100 Hz, a 440 Hz note allows 45 harmonics, clamped to the wanted count. A 2000 Hz note
  // allows 9. At least one harmonic is always kept, even for a very high note.
  return std::clamp(static_cast<int>(rate * 0.45 / hz), 1, wanted);
}

} // namespace

Mono brass(int rate, double hz, double held, Rng& rng) {
  const Envelope env{0.035, 0.25, 0.75, 0.12};
  Mono out = blank(rate, env.length(held));
  // The clamp holds n to at most 24, which the fixed arrays below rely on.
  const int n = harmonicsBelowNyquist(rate, hz, 24);
  const double detune = 1.0 + rng.bipolar() * 0.0015;
  const double vibratoRate = 5.0 + rng.next() * 0.6;
  double phase = rng.next() * TwoPi;
  double amps[24], rootInverse[24];
  for (int k = 0; k < 24; ++k) rootInverse[k] = 1.0 / std::sqrt(k + 1.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Darkness falls quickly on the attack (the blare) and settles in between.
    const double dark = 0.28 + 0.45 * std::exp(-t / 0.03) - 0.12 * std::exp(-t / 0.12) + 0.1 * std::min(1.0, t / 1.5);
    // Each harmonic is exp(−dark) times the one below it, before the 1/√k weighting. At t = 0,
    // dark is 0.61 and the ratio is about 0.54. Once t ≥ 1.5 s, dark is 0.38 and the ratio is
    // about 0.68.
    const double fall = std::exp(-dark);
    double a = 1.0;
    for (int k = 0; k < n; ++k, a *= fall) amps[k] = a * rootInverse[k];
    // The vibrato is off for the first 0.25 s, then fades in over 0.4 s to a 0.4% pitch swing.
    const double vibrato = 1.0 + 0.004 * std::min(1.0, std::max(0.0, t - 0.25) / 0.4) * std::sin(TwoPi * vibratoRate * t);
    phase += TwoPi * hz * detune * vibrato / rate;
    out[i] = static_cast<float>(0.35 * env.at(t, held) * harmonicSum(phase, amps, n));
  }
  return out;
}

Mono bell(int rate, double hz, double ringSeconds, BellKind kind) {
  struct Partial {
    double ratio, amp, decay;
  };
  static const Partial glock[] = {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.45}, {5.40, 0.25, 0.22}, {8.93, 0.12, 0.12}, {2.0, 0.08, 0.6}};
  static const Partial celesta[] = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}, {3.0, 0.12, 0.3}, {4.16, 0.08, 0.2}, {0.5, 0.04, 0.8}};
  static const Partial tubular[] = {{1.0, 1.0, 1.0},  {2.0, 0.55, 0.7},  {3.0, 0.35, 0.5},
                                    {4.2, 0.25, 0.35}, {5.4, 0.18, 0.25}, {6.8, 0.1, 0.18}};
  const Partial* partials = glock;
  size_t count = std::size(glock);
  // Any kind that is neither Celesta nor Tubular uses the glock table.
  if (kind == BellKind::Celesta) partials = celesta, count = std::size(celesta);
  if (kind == BellKind::Tubular) partials = tubular, count = std::size(tubular);
  Mono out = blank(rate, ringSeconds * 1.2);
  for (size_t p = 0; p < count; ++p) {
    const double f = hz * partials[p].ratio;
    if (f > rate * 0.45) continue;
    // A partial with decay factor 1 falls to e⁻⁵, under 1% of its start, by ringSeconds. The
    // buffer runs 20% longer than that.
    const double tau = ringSeconds * partials[p].decay / 5.0;
    Phasor osc(TwoPi * f / rate);
    const double fall = std::exp(-1.0 / (tau * rate));
    // A 1.5 ms linear onset keeps the partial from starting with a click.
    const size_t attack = static_cast<size_t>(0.0015 * rate);
    double level = 0.3 * partials[p].amp;
    for (size_t i = 0; i < out.size(); ++i, level *= fall) {
      const double onset = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : 1.0;
      out[i] += static_cast<float>(level * onset * osc.next());
    }
  }
  return out;
}

Mono pluck(int rate, double hz, double held, double brightness, Rng& rng) {
  Mono out = blank(rate, held + 0.6);
  // The averaging filter adds half a sample of delay.
  const double period = rate / hz - 0.5;
  // The length is whole + 2, so the second tap at whole + 1 samples back never lands on the slot
  // being written. For 440 Hz at 44100 Hz: period is 99.73, whole is 99, frac is 0.73 and len is
  // 101.
  const size_t len = static_cast<size_t>(period) + 2;
  std::vector<double> line(len);
  OnePole shape;
  shape.tune(800 + 9000 * brightness, rate);
  for (auto& s : line) s = shape.run(rng.bipolar());
  double mean = 0;
  for (double s : line) mean += s;
  mean /= static_cast<double>(len);
  // Removing the mean keeps the noise burst from leaving a DC offset that would ring on.
  for (auto& s : line) s -= mean;
  const double frac = period - std::floor(period);
  const size_t whole = static_cast<size_t>(period);
  size_t w = 0;
  double last = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double loss = t < held ? 0.9985 : 0.985; // released strings are damped by the hand
    // Read `period` samples back with linear interpolation between two taps.
    const size_t r1 = (w + len - whole) % len, r0 = (w + len - whole - 1) % len;
    const double delayed = line[r1] * (1.0 - frac) + line[r0] * frac;
    // Averaging each delayed sample with the previous one is a gentle low pass, so high partials
    // fade first. loss sets how fast the whole string dies away.
    const double y = loss * 0.5 * (delayed + last);
    last = delayed;
    line[w] = y;
    w = (w + 1) % len;
    out[i] = static_cast<float>(0.5 * y);
  }
  return out;
}

Mono electricPiano(int rate, double hz, double held) {
  const Envelope env{0.003, 1.4, 0.0, 0.18};
  Mono out = blank(rate, env.length(held));
  const double w = TwoPi * hz / rate;
  Phasor modulator(w), tineOsc(w * 7.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The modulation index starts at 1.85 and falls towards 0.25 with a 0.12 s time constant, so
    // the tone starts bright and mellows. The carrier shares the modulator's frequency.
    const double index = 0.25 + 1.6 * std::exp(-t / 0.12);
    const double tine = 0.05 * std::exp(-t / 0.04) * tineOsc.next();
    // The carrier phase is computed directly because the modulation must be added inside the sine.
    // A Phasor cannot take a phase offset.
    const double body = std::sin(w * static_cast<double>(i) + index * modulator.next());
    out[i] = static_cast<float>(0.4 * env.at(t, held) * (body + tine));
  }
  return out;
}

Mono marimba(int rate, double hz) {
  Mono out = blank(rate, 1.2);
  const double w = TwoPi * hz / rate;
  Phasor bar(w), second(w * 3.93), third(w * 9.2);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double attack = std::min(1.0, t / 0.002);
    // The overtones sit at 3.93 and 9.2 times the fundamental and die faster: 0.28 s, 0.06 s and
    // 0.025 s time constants.
    const double s = std::exp(-t / 0.28) * bar.next() + 0.35 * std::exp(-t / 0.06) * second.next() +
                     0.12 * std::exp(-t / 0.025) * third.next();
    out[i] = static_cast<float>(0.45 * attack * s);
  }
  return out;
}

Mono pad(int rate, double hz, double held, Rng& rng) {
  const Envelope env{0.45, 2.0, 0.8, 0.6};
  Mono out = blank(rate, held + 0.6 * 6);
  // One period of a softened saw, read by three detuned voices.
  constexpr size_t tableSize = 2048;
  // The extra entry repeats the start of the cycle, so interpolation at index 2047 can read j + 1
  // safely.
  std::vector<double> table(tableSize + 1, 0.0);
  // The count is checked against 1% above the pitch so that the sharpest voice, 7.5 cents up, also
  // stays under the limit.
  const int n = harmonicsBelowNyquist(rate, hz * 1.01, 14);
  for (int k = 1; k <= n; ++k)
    for (size_t j = 0; j <= tableSize; ++j)
      table[j] += std::exp(-(k - 1) * 0.32) / k * std::sin(TwoPi * k * static_cast<double>(j) / tableSize);
  constexpr int voices = 3;
  const double cents[voices] = {-7, 0, 7.5};
  double phases[voices], steps[voices];
  for (int v = 0; v < voices; ++v) {
    phases[v] = rng.next();
    steps[v] = hz * std::pow(2.0, cents[v] / 1200.0) / rate;
  }
  OnePole soften;
  soften.tune(2200, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double s = 0;
    for (int v = 0; v < voices; ++v) {
      phases[v] += steps[v];
      // Phases are kept in cycles within [0, 1), so they map directly onto the table index.
      phases[v] -= std::floor(phases[v]);
      const double x = phases[v] * tableSize;
      const size_t j = static_cast<size_t>(x);
      s += table[j] + (table[j + 1] - table[j]) * (x - static_cast<double>(j));
    }
    out[i] = static_cast<float>(0.18 * env.at(t, held) * soften.run(s));
  }
  return out;
}

Mono bass(int rate, double hz, double held) {
  const Envelope env{0.006, 0.5, 0.55, 0.07};
  Mono out = blank(rate, env.length(held));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    phase += TwoPi * hz / rate;
    const double bright = 0.35 * std::exp(-t / 0.15) + 0.2;
    const double s = std::sin(phase) + bright * std::sin(2 * phase) + 0.5 * bright * std::sin(3 * phase);
    // tanh saturates the summed partials softly, keeping them within ±1 before the 0.6 gain.
    out[i] = static_cast<float>(0.6 * env.at(t, held) * std::tanh(1.2 * s));
  }
  return out;
}

Mono kick(int rate, double weight) {
  Mono out = blank(rate, 0.45);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch starts at 143 Hz and sweeps down to 48 Hz with a 35 ms time constant. The body's
    // decay time is 0.14·weight seconds.
    phase += TwoPi * (48.0 + 95.0 * std::exp(-t / 0.035)) / rate;
    const double body = std::exp(-t / (0.14 * weight)) * std::sin(phase);
    const double click = 0.15 * std::exp(-t / 0.003) * std::sin(TwoPi * 1800 * t);
    out[i] = static_cast<float>(0.8 * std::min(1.0, t / 0.001) * (body + click));
  }
  return out;
}

Mono hiHat(int rate, double decay, Rng& rng) {
  // The buffer lasts seven decay constants, by which point the level is e⁻⁷, under 0.1%.
  Mono out = blank(rate, decay * 7);
  Svf f;
  f.tune(8500, 0.8, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    f.run(rng.bipolar());
    out[i] = static_cast<float>(0.3 * std::exp(-t / decay) * (f.high * 0.7 + f.band * 0.5));
  }
  return out;
}

Mono brushSnare(int rate, Rng& rng) {
  Mono out = blank(rate, 0.5);
  Svf f;
  f.tune(3200, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    f.run(rng.bipolar());
    // The band-passed noise fades in over 4 ms and decays in 0.08 s. The 185 Hz sine gives the
    // drum body.
    const double swish = std::min(1.0, t / 0.004) * std::exp(-t / 0.08) * f.band;
    const double skin = 0.35 * std::exp(-t / 0.04) * std::sin(TwoPi * 185 * t);
    out[i] = static_cast<float>(0.45 * (swish + skin));
  }
  return out;
}

Mono timpani(int rate, double hz, Rng& rng) {
  Mono out = blank(rate, 1.8);
  static const double ratios[] = {1.0, 1.5, 1.98, 2.44, 2.94};
  static const double amps[] = {1.0, 0.5, 0.3, 0.18, 0.1};
  static const double decays[] = {0.7, 0.45, 0.3, 0.22, 0.15};
  OnePole mallet;
  mallet.tune(900, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch starts 2% sharp and settles with an 80 ms time constant.
    const double drop = 1.0 + 0.02 * std::exp(-t / 0.08); // the head settles after the strike
    double s = 0;
    for (int p = 0; p < 5; ++p) s += amps[p] * std::exp(-t / decays[p]) * std::sin(TwoPi * hz * ratios[p] * drop * t);
    // A 6 ms burst of noise, low-passed at 900 Hz, gives the mallet's thud.
    s += 0.6 * std::exp(-t / 0.006) * mallet.run(rng.bipolar());
    out[i] = static_cast<float>(0.45 * std::min(1.0, t / 0.002) * s);
  }
  return out;
}

Mono crashCymbal(int rate, double ringSeconds, Rng& rng) {
  Mono out = blank(rate, ringSeconds);
  Svf f;
  f.tune(6000, 0.6, rate);
  OnePole dull;
  dull.tune(9000, rate);
  Phasor ringA(TwoPi * 3370 / rate), ringB(TwoPi * 5190 / rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    f.run(rng.bipolar());
    // Multiplying the 3370 Hz and 5190 Hz sines yields their sum and difference, 8560 Hz and 1820
    // Hz, an inharmonic ring.
    const double shimmer = 0.2 * ringA.next() * ringB.next();
    const double s = std::exp(-t / (ringSeconds / 5.0)) * (f.high + f.band * 0.6 + shimmer);
    out[i] = static_cast<float>(0.25 * std::min(1.0, t / 0.004) * dull.run(s));
  }
  return out;
}

Mono whoosh(int rate, double seconds, double fromHz, double toHz, Rng& rng) {
  Mono out = blank(rate, seconds);
  Svf f;
  const double n = static_cast<double>(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double u = static_cast<double>(i) / n;
    // The cutoff glides exponentially from fromHz to toHz. Going from 250 to 6000 Hz, it passes
    // 250·√24 ≈ 1225 Hz halfway through. It is retuned only every 32 samples to save tan calls,
    // and the filter keeps its state across each retune.
    if (i % 32 == 0) f.tune(fromHz * std::pow(toHz / fromHz, u), 2.5, rate);
    f.run(rng.bipolar());
    // sin² rises from zero and returns to zero at the end, so the sweep has no hard edges.
    const double swell = std::sin(Pi * u) * std::sin(Pi * u);
    out[i] = static_cast<float>(0.5 * swell * f.band);
  }
  return out;
}

} // namespace synth
