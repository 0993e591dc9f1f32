// The background music: twenty bars of an easy-going tune in C at 100 beats a minute, over pad,
// plucked arpeggios, bass and light drums, ending on a held chord that rings out.

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

#include "effects.h"
#include "instruments.h"

namespace synth {

namespace {

constexpr double Beat = 0.6;
constexpr double Bar = 4 * Beat;

struct Harmony {
  int bass;
  std::vector<int> voicing; // the pad and arpeggio notes
};

Harmony harmony(const std::string& name) {
  if (name == "Cmaj7") return {36, {60, 64, 67, 71}};
  if (name == "Am7") return {33, {57, 60, 64, 67}};
  if (name == "Fmaj7") return {41, {57, 60, 64, 65}};
  if (name == "G6") return {43, {59, 62, 64, 67}};
  if (name == "G") return {43, {55, 59, 62, 67}};
  if (name == "Em7") return {40, {55, 59, 62, 64}};
  if (name == "Dm7") return {38, {57, 60, 62, 65}};
  if (name == "G7") return {43, {55, 59, 62, 65}};
  if (name == "Cmaj9") return {36, {60, 64, 67, 71, 74}};
  throw std::runtime_error("unknown chord " + name);
}

// One or two chords a bar; two share the bar evenly.
const char* const chordsByBar[20] = {
    "Fmaj7", "G6",  "Cmaj7", "Am7", "Fmaj7",    "G6",  "Cmaj7", "Am7", "Fmaj7",   "G",
    "Fmaj7", "Em7", "Dm7",   "G7",  "Fmaj7",    "Em7", "Dm7 G7", "Cmaj7", "Fmaj7 G", "Cmaj9",
};

// The tune, bar by bar: note names with lengths in beats.
const char* const melodyByBar[20] = {
    "",
    "",
    "G4:.5 C5:.5 E5:1 D5:.5 E5:.5 G5:1",
    "A5:1.5 G5:.5 E5:2",
    "F5:.5 E5:.5 F5:.5 A5:.5 C6:1 A5:1",
    "G5:2.5 F5:.5 D5:1",
    "E5:.5 G5:.5 C6:1 B5:.5 C6:.5 E6:1",
    "D6:1 C6:.5 A5:.5 E5:2",
    "F5:1 A5:1 G5:1 F5:1",
    "D5:1 E5:.5 F5:.5 G5:2",
    "A5:1.5 G5:.5 F5:1 E5:1",
    "G5:1.5 F5:.5 E5:1 D5:1",
    "F5:1.5 E5:.5 D5:1 C5:1",
    "B4:1 D5:1 G5:2",
    "C6:1.5 A5:.5 F5:1 A5:1",
    "B5:1.5 G5:.5 E5:1 G5:1",
    "A5:1 F5:1 G5:.5 F5:.5 D5:1",
    "E5:1 D5:.5 C5:.5 C5:2",
    "A4:1 C5:1 B4:1 D5:1",
    "C5:4",
};

int midiOf(const std::string& name) {
  static const int steps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
  const int letter = std::toupper(static_cast<unsigned char>(name.at(0))) - 'A';
  if (letter < 0 || letter > 6) throw std::runtime_error("bad note " + name);
  size_t i = 1;
  int accidental = 0;
  if (i < name.size() && name[i] == '#') accidental = 1, ++i;
  if (i < name.size() && name[i] == 'b') accidental = -1, ++i;
  const int octave = std::stoi(name.substr(i));
  return 12 * (octave + 1) + steps[letter] + accidental;
}

struct Note {
  double beat, beats;
  int midi;
};

std::vector<Note> parseBar(const std::string& text) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = 0;
  while (in >> token) {
    const size_t colon = token.find(':');
    const double beats = std::stod(token.substr(colon + 1));
    const std::string name = token.substr(0, colon);
    if (name != "r") notes.push_back({beat, beats, midiOf(name)});
    beat += beats;
  }
  if (beat != 0 && beat != 4) throw std::runtime_error("bar of " + std::to_string(beat) + " beats: " + text);
  return notes;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

} // namespace

Track backgroundMusic(int rate, size_t frames) {
  Bus bus(rate, frames);
  Rng rng(1010);
  const double lastBarStart = 19 * Bar;
  for (int b = 0; b < 20; ++b) {
    const double barStart = b * Bar;
    const bool last = b == 19;
    const auto chords = split(chordsByBar[b]);
    const double span = Bar / static_cast<double>(chords.size());

    for (size_t c = 0; c < chords.size(); ++c) {
      const Harmony h = harmony(chords[c]);
      const double start = barStart + span * static_cast<double>(c);
      const double held = last ? 2.6 : span - 0.05;
      int voice = 0;
      for (int n : h.voicing)
        place(bus, pad(rate, noteHz(n), held, rng), start, 0.32, voice++ % 2 ? 0.35 : -0.35, 0.5);

      // Plucked eighths, up and back down the chord, from the first bar to the cadence.
      if (!last) {
        static const int shape[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        const int eighths = static_cast<int>(span / (Beat / 2) + 0.5);
        for (int e = 0; e < eighths; ++e) {
          const int n = h.voicing[static_cast<size_t>(shape[e % 8]) % h.voicing.size()] + 12;
          const double accent = e % 2 ? 0.26 : 0.34;
          place(bus, pluck(rate, noteHz(n), Beat * 0.45, 0.45, rng), start + e * Beat / 2, accent, 0.4, 0.35);
        }
      } else {
        for (size_t i = 0; i < h.voicing.size(); ++i)
          place(bus, pluck(rate, noteHz(h.voicing[i] + 12), 3.0, 0.5, rng), start + 0.03 * static_cast<double>(i), 0.3, 0.4,
                0.4);
      }

      // In the second half a celesta answers from above with two chord tones.
      if (b >= 10 && b < 18 && chords.size() == 1) {
        const size_t top = h.voicing.size() - 1;
        place(bus, bell(rate, noteHz(h.voicing[top] + 24), 1.2, BellKind::Celesta), start + 2.5 * Beat, 0.12, 0.55, 0.5);
        place(bus, bell(rate, noteHz(h.voicing[top - 1] + 24), 1.2, BellKind::Celesta), start + 3.5 * Beat, 0.1, 0.45, 0.5);
      }

      // Bass: whole notes in the intro and at the end, a gentle walking figure in between.
      if (b < 2 || last) {
        place(bus, bass(rate, noteHz(h.bass), last ? 2.8 : span - 0.1), start, 0.8, 0.0, 0.05);
      } else if (chords.size() == 1) {
        const struct { double beat, beats; int offset; } figure[] = {{0, 1.4, 0}, {1.5, 0.4, 12}, {2, 0.9, 7}, {3, 0.9, 0}};
        for (const auto& f : figure)
          place(bus, bass(rate, noteHz(h.bass + f.offset), f.beats * Beat), start + f.beat * Beat, 0.8, 0.0, 0.05);
      } else {
        place(bus, bass(rate, noteHz(h.bass), 1.4 * Beat), start, 0.8, 0.0, 0.05);
        place(bus, bass(rate, noteHz(h.bass + 7), 0.4 * Beat), start + 1.5 * Beat, 0.8, 0.0, 0.05);
      }
    }

    // Melody on an electric piano, with two soft echoes a dotted eighth apart thrown to the other side.
    for (const Note& n : parseBar(melodyByBar[b])) {
      const double start = barStart + n.beat * Beat;
      const double held = last ? 3.0 : n.beats * Beat * 0.92;
      const Mono note = electricPiano(rate, noteHz(n.midi), held);
      place(bus, note, start, 0.75, -0.1, 0.3);
      place(bus, note, start + 0.75 * Beat, 0.2, 0.5, 0.4);
      place(bus, note, start + 1.5 * Beat, 0.08, -0.5, 0.4);
    }

    // Drums: hi-hats from the second bar, the full light groove from the third, a crash-less close.
    if (b >= 1 && !last) {
      for (int e = 0; e < 8; ++e) {
        const bool open = e == 7;
        place(bus, hiHat(rate, open ? 0.09 : 0.028, rng), barStart + e * Beat / 2, e % 2 ? 0.16 : 0.24, 0.3, 0.1);
      }
    }
    if (b >= 2 && b < 18) {
      place(bus, kick(rate, 1.0), barStart, 0.7, 0.0, 0.05);
      place(bus, kick(rate, 0.8), barStart + 2.5 * Beat, 0.5, 0.0, 0.05);
      place(bus, brushSnare(rate, rng), barStart + Beat, 0.4, -0.1, 0.25);
      place(bus, brushSnare(rate, rng), barStart + 3 * Beat, 0.4, -0.1, 0.25);
      if (b == 9 || b == 17) place(bus, brushSnare(rate, rng), barStart + 3.5 * Beat, 0.25, 0.1, 0.25);
    } else if (b == 18) {
      place(bus, kick(rate, 1.0), barStart, 0.6, 0.0, 0.05);
      place(bus, kick(rate, 1.0), barStart + 2 * Beat, 0.5, 0.0, 0.05);
      place(bus, brushSnare(rate, rng), barStart + Beat, 0.3, -0.1, 0.25);
    } else if (last) {
      place(bus, kick(rate, 1.2), lastBarStart, 0.6, 0.0, 0.1);
      place(bus, crashCymbal(rate, 3.0, rng), lastBarStart, 0.25, -0.3, 0.5);
    }
  }
  return finish(bus, {.room = 0.82, .damping = 0.35, .wet = 0.32, .compressAboveDb = -10, .ratio = 2, .peak = 0.8, .fadeSeconds = 1.2});
}

} // namespace synth
