#include "effects.h"

#include <algorithm>
#include <initializer_list>

#include "instruments.h"

namespace synth {

namespace {

struct Chord {
  double start, held;
  std::initializer_list<int> notes; // melody first
};

} // namespace

Track levelCompleteFanfare(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(101);
  // A triplet call, the tonic, a rising arpeggio, then a cadence onto a held chord.
  const Chord chords[] = {
      {0.00, 0.12, {67, 62, 59}},     {0.16, 0.12, {67, 62, 59}},     {0.32, 0.12, {67, 62, 59}},
      {0.48, 0.80, {72, 67, 64, 48}}, {1.36, 0.22, {67, 64, 60}},     {1.64, 0.22, {72, 67, 64}},
      {1.92, 0.22, {76, 72, 67}},     {2.20, 1.25, {79, 76, 72, 48}}, {3.60, 0.30, {81, 77, 72, 53}},
      {3.96, 0.30, {83, 79, 74, 55}}, {4.32, 2.30, {84, 79, 76, 72, 48}},
  };
  for (const Chord& c : chords) {
    int voice = 0;
    for (int note : c.notes) {
      const double gain = voice == 0 ? 0.5 : (note < 56 ? 0.4 : 0.34);
      const double pan = voice == 0 ? 0.0 : (voice % 2 ? -0.45 : 0.45);
      place(bus, brass(rate, noteHz(note), c.held, rng), c.start + 0.004 * voice, gain, pan, 0.35);
      ++voice;
    }
  }
  place(bus, timpani(rate, noteHz(48), rng), 0.48, 0.8, 0.1, 0.3);
  place(bus, timpani(rate, noteHz(48), rng), 2.20, 0.8, 0.1, 0.3);
  // A roll swelling into the last chord.
  for (double t = 3.60; t < 4.30; t += 0.055) {
    const double swell = 0.25 + 0.5 * (t - 3.6) / 0.7;
    place(bus, timpani(rate, noteHz((static_cast<int>((t - 3.6) / 0.055) % 2) ? 43 : 48), rng), t, swell, 0.1, 0.3);
  }
  place(bus, timpani(rate, noteHz(36), rng), 4.32, 1.0, 0.1, 0.3);
  place(bus, crashCymbal(rate, 3.5, rng), 4.32, 0.55, -0.3, 0.5);
  return finish(bus, {.room = 0.84, .damping = 0.3, .wet = 0.28, .peak = 0.89, .fadeSeconds = 0.6});
}

Track click(int rate, size_t frames) {
  Track t(rate, frames);
  Rng rng(202);
  Svf f;
  f.tune(4000, 0.7, rate);
  for (size_t i = 0; i < frames; ++i) {
    const double s = static_cast<double>(i) / rate;
    f.run(rng.bipolar());
    const double x = 0.5 * std::exp(-s / 0.0012) * f.high + 0.7 * std::exp(-s / 0.0035) * std::sin(TwoPi * 2400 * s) +
                     0.45 * std::exp(-s / 0.008) * std::sin(TwoPi * 1150 * s);
    t.left[i] = t.right[i] = static_cast<float>(x);
  }
  Bus bus(rate, 0);
  bus.dry = t;
  bus.send = Track(rate, frames);
  return finish(bus, {.peak = 0.7, .fadeSeconds = 0.006});
}

Track positionRestored(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(303);
  // Falling back to where one was: a soft celesta arpeggio downwards in E, over a falling breath.
  place(bus, whoosh(rate, 0.5, 5000, 700, rng), 0.0, 0.35, 0.0, 0.5);
  const int notes[] = {83, 80, 76, 71};
  for (int i = 0; i < 4; ++i)
    place(bus, bell(rate, noteHz(notes[i]), 1.4, BellKind::Celesta), 0.02 + 0.09 * i, 0.6, 0.5 - 0.33 * i, 0.45);
  place(bus, bell(rate, noteHz(76), 1.3, BellKind::Celesta), 0.42, 0.5, -0.2, 0.5);
  place(bus, bell(rate, noteHz(83), 1.3, BellKind::Celesta), 0.425, 0.35, 0.2, 0.5);
  return finish(bus, {.room = 0.8, .damping = 0.35, .wet = 0.3, .peak = 0.85, .fadeSeconds = 0.25});
}

Track positionStored(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(404);
  // Putting something away: a bright glockenspiel arpeggio upwards in C with a sparkle on top.
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    place(bus, bell(rate, noteHz(notes[i]), 1.3, BellKind::Glockenspiel), 0.08 * i, 0.6, -0.45 + 0.3 * i, 0.4);
  place(bus, bell(rate, noteHz(91), 0.9, BellKind::Glockenspiel), 0.34, 0.25, 0.5, 0.6);
  place(bus, bell(rate, noteHz(96), 0.7, BellKind::Glockenspiel), 0.40, 0.15, -0.5, 0.6);
  return finish(bus, {.room = 0.78, .damping = 0.3, .wet = 0.28, .peak = 0.85, .fadeSeconds = 0.25});
}

Track step(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(505);
  // A soft footfall: heel then sole, each a muffled brush of noise over a short wooden knock, pitched
  // high enough to be heard on small speakers at the quiet volume the game plays it.
  auto footfall = [&](double weight, double knockHz) {
    Mono out(static_cast<size_t>(0.16 * rate), 0.0f);
    Svf brush;
    brush.tune(900, 0.9, rate);
    OnePole muffleA, muffleB; // a sole on a floor, not a hiss
    muffleA.tune(1800, rate);
    muffleB.tune(2400, rate);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      brush.run(muffleB.run(muffleA.run(rng.bipolar())));
      phase += TwoPi * knockHz * (1.0 + 0.4 * std::exp(-t / 0.01)) / rate;
      const double onset = std::min(1.0, t / 0.003);
      const double s = 1.4 * std::exp(-t / 0.02) * (brush.band + 0.4 * brush.low) + 0.8 * std::exp(-t / 0.03) * std::sin(phase);
      out[i] = static_cast<float>(weight * onset * s);
    }
    return out;
  };
  place(bus, footfall(1.0, 170), 0.0, 0.9, -0.05, 0.25);
  place(bus, footfall(0.6, 230), 0.045, 0.9, 0.05, 0.25);
  // The game plays it very quietly, so it is made dense and loud.
  return finish(bus, {.room = 0.45, .damping = 0.5, .wet = 0.25, .drive = 1.5, .peak = 0.89, .fadeSeconds = 0.2});
}

Track takeBack(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(606);
  // Time running backwards: a reversed bell swells up, then a marimba runs down to rest.
  Mono swell = bell(rate, noteHz(79), 0.8, BellKind::Celesta);
  swell.resize(static_cast<size_t>(0.5 * rate));
  std::reverse(swell.begin(), swell.end());
  place(bus, swell, 0.0, 0.7, 0.0, 0.5);
  place(bus, whoosh(rate, 0.8, 4500, 350, rng), 0.25, 0.3, 0.0, 0.4);
  const int run[] = {79, 76, 72, 69, 67};
  for (int i = 0; i < 5; ++i) place(bus, marimba(rate, noteHz(run[i])), 0.5 + 0.1 * i, 0.7, 0.4 - 0.2 * i, 0.35);
  place(bus, marimba(rate, noteHz(60)), 1.05, 0.5, 0.0, 0.4);
  place(bus, marimba(rate, noteHz(48)), 1.05, 0.35, 0.0, 0.4);
  // Played very quietly by the game, hence the firm compression.
  return finish(bus, {.room = 0.84, .damping = 0.35, .wet = 0.3, .compressAboveDb = -16, .ratio = 3, .peak = 0.89, .fadeSeconds = 0.5});
}

Track restart(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(707);
  // A fresh start: a rising breath, a plucked arpeggio climbing through C and a warm chord opening out.
  place(bus, whoosh(rate, 0.9, 250, 6000, rng), 0.0, 0.35, 0.0, 0.4);
  const int run[] = {60, 64, 67, 72, 76, 79, 84};
  for (int i = 0; i < 7; ++i)
    place(bus, pluck(rate, noteHz(run[i]), 1.2, 0.6, rng), 0.55 + 0.07 * i, 0.55, -0.5 + 0.17 * i, 0.35);
  for (int note : {48, 60, 64, 67, 74}) place(bus, pad(rate, noteHz(note), 1.6, rng), 1.0, 0.5, note % 2 ? 0.3 : -0.3, 0.5);
  place(bus, bell(rate, noteHz(96), 1.2, BellKind::Glockenspiel), 1.04, 0.18, 0.4, 0.6);
  // Played very quietly by the game, hence the firm compression.
  return finish(bus, {.room = 0.84, .damping = 0.3, .wet = 0.3, .compressAboveDb = -16, .ratio = 3, .peak = 0.89, .fadeSeconds = 0.6});
}

} // namespace synth
