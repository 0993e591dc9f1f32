#pragma once
// Single notes and hits, each rendered as a mono buffer to be placed on a bus.

#include "dsp.h"

namespace synth {

// Brass: a full harmonic series whose brightness blooms on the attack, with a late vibrato.
Mono brass(int rate, double hz, double held, Rng& rng);
// Struck metal bar or bell: inharmonic partials, the high ones dying first.
enum class BellKind { Glockenspiel, Celesta, Tubular };
Mono bell(int rate, double hz, double ringSeconds, BellKind kind);
// Plucked string (Karplus-Strong); brightness 0..1.
Mono pluck(int rate, double hz, double held, double brightness, Rng& rng);
// Electric piano: a gentle FM tine whose bite fades quickly.
Mono electricPiano(int rate, double hz, double held);
// Soft marimba: a wooden bar with its characteristic fourth partial.
Mono marimba(int rate, double hz);
// Warm pad: three detuned, softened saw voices with a slow swell.
Mono pad(int rate, double hz, double held, Rng& rng);
// Round bass with a little second and third harmonic, so small speakers carry it.
Mono bass(int rate, double hz, double held);

Mono kick(int rate, double weight);
Mono hiHat(int rate, double decay, Rng& rng);
Mono brushSnare(int rate, Rng& rng);
Mono timpani(int rate, double hz, Rng& rng);
Mono crashCymbal(int rate, double ringSeconds, Rng& rng);
// Filtered noise whose band sweeps from one frequency to another, swelling and fading.
Mono whoosh(int rate, double seconds, double fromHz, double toHz, Rng& rng);

} // namespace synth
