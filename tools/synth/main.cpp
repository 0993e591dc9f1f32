// Makes the game's seven sound effects and its music, and writes them as a C++ source of byte arrays
// (with the plain files beside it, for listening).
//   zelmora-synth OUTDIR   writes OUTDIR/sound_assets.cpp and OUTDIR/sounds/

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "effects.h"
#include "model/sound_ids.h"
#include "ogg_encode.h"
#include "wave_file.h"

namespace fs = std::filesystem;

namespace {

// One row per generated effect: `shape` and `imageBytes` together fix the exact size of the wave
// image, `seconds` is the length aimed for, and `make` renders a track of exactly the frame count
// it is given.
struct Effect {
  int id;
  const char* name;
  synth::WaveShape shape;
  size_t imageBytes;
  double seconds;
  synth::Track (*make)(int rate, size_t frames);
};

// Rows are rendered, reported and embedded in this order, and each row's `id` becomes both its
// file name and its case in the generated switch.
const Effect effects[] = {
    {zel::SoundLevelComplete, "level complete", {2, 32000, 16, false}, 1088844, 8.51, synth::levelCompleteFanfare},
    {zel::SoundClick, "click", {1, 44100, 24, true}, 5132, 0.04, synth::click},
    {zel::SoundPositionRestored, "position restored", {2, 44100, 16, false}, 307790, 1.74, synth::positionRestored},
    {zel::SoundPositionStored, "position stored", {2, 44100, 16, false}, 307790, 1.74, synth::positionStored},
    {zel::SoundStep, "step", {2, 44100, 16, false}, 158846, 0.89, synth::step},
    {zel::SoundTakeBack, "take back", {2, 44100, 16, false}, 610894, 3.46, synth::takeBack},
    {zel::SoundRestart, "restart", {2, 44100, 16, false}, 833356, 4.72, synth::restart},
};
// Adding a sound id without a row here, or the reverse, stops the build.
static_assert(std::size(effects) == zel::EffectCount);
// The music is rendered at 44100 Hz, so this length comes to 2186037 frames.
constexpr double MusicSeconds = 49.57;
constexpr long MusicBitrate = 128000;
// The whole music stream is expected to come to this many Ogg pages, counting the header pages, so
// the encoder is asked for this many minus two audio pages.
constexpr size_t MusicPages = 51;

// Converts an amplitude to dBFS with 20 log10: 0.5 gives about -6.0. Silence or a negative value
// gives -999 instead of minus infinity, so the table still prints.
double decibels(double x) { return x > 0 ? 20.0 * std::log10(x) : -999.0; }

using Clock = std::chrono::steady_clock;

// The time printed runs from `started`, so it covers rendering and encoding, not just measuring.
void report(int id, const char* name, const synth::Track& t, size_t bytes, Clock::time_point started) {
  const synth::Level l = synth::measure(t);
  const double took = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf("sound %2d %-18s %6.2f s %8zu bytes  peak %5.1f  rms %5.1f  loudest 50 ms %5.1f dBFS  (made in %.2f s)\n",
              id, name, static_cast<double>(t.frames()) / t.rate, bytes, decibels(l.peak), decibels(l.rms),
              decibels(l.loudest), took);
}

// Walks the Ogg page headers: each has 27 fixed bytes, byte 26 holds the segment count, and the
// lacing values after it add up to the body length. With 2 segments of 255 and 10, a page takes 27
// + 2 + 265 = 294 bytes. Counting stops when fewer than 27 bytes remain.
size_t oggPages(const std::vector<uint8_t>& s) {
  size_t pages = 0;
  for (size_t pos = 0; pos + 27 <= s.size(); ++pages) {
    const size_t segments = s[pos + 26];
    size_t body = 0;
    // The inner bound keeps a cut-off lacing table from being read past the end of the buffer.
    for (size_t i = 0; i < segments && pos + 27 + i < s.size(); ++i) body += s[pos + 27 + i];
    pos += 27 + segments + body;
  }
  return pages;
}

// Checking the stream after the write catches a file that could not be opened as well as a failed
// write.
void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A string literal compiles far faster than a braced list of numbers; octal escapes are always
// three digits so that a following digit is never swallowed.
void writeLiteral(std::string& out, const std::vector<uint8_t>& bytes) {
  // Each source line holds 96 bytes, which can be up to four times as many characters once
  // escaped.
  constexpr size_t perLine = 96;
  for (size_t i = 0; i < bytes.size(); i += perLine) {
    out += "    \"";
    for (size_t j = i; j < std::min(bytes.size(), i + perLine); ++j) {
      const uint8_t b = bytes[j];
      if (b == '"' || b == '\\' || b == '?') {
        out += '\\';
        out += static_cast<char>(b);
      } else if (b >= 32 && b < 127) {
        out += static_cast<char>(b);
      } else {
        // Each octal digit takes three bits, top first: byte 200 becomes "\310".
        const char esc[4] = {'\\', static_cast<char>('0' + (b >> 6)), static_cast<char>('0' + ((b >> 3) & 7)),
                             static_cast<char>('0' + (b & 7))};
        out.append(esc, 4);
      }
    }
    out += "\"\n";
  }
}

// The generated file holds one array per image, then a switch that maps an id to its array and
// length. Any other id returns an empty value.
std::string assetSource(const std::vector<std::pair<int, std::vector<uint8_t>>>& images) {
  std::string out =
      "// Written by the sound synthesiser at build time.\n"
      "#include \"game/sound_assets.h\"\n\n"
      "namespace zel {\n\nnamespace {\n\n";
  for (const auto& [id, bytes] : images) {
    out += "alignas(8) const unsigned char sound" + std::to_string(id) + "[] =\n";
    writeLiteral(out, bytes);
    out += "    ;\n\n";
  }
  out += "} // namespace\n\nEmbeddedSound embeddedSound(int sound) {\n  switch (sound) {\n";
  for (const auto& [id, bytes] : images) {
    const std::string name = "sound" + std::to_string(id);
    // The literal's closing zero is not part of the image.
    out += "  case " + std::to_string(id) + ":\n    return {" + name + ", sizeof " + name + " - 1};\n";
  }
  out += "  default:\n    return {};\n  }\n}\n\n} // namespace zel\n";
  return out;
}

} // namespace

// Exits with 2 on wrong usage and with 1 after any exception.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  try {
    const fs::path outDir = argv[1];
    // The `sounds` directory is created before anything is written into it.
    fs::create_directories(outDir / "sounds");
    std::vector<std::pair<int, std::vector<uint8_t>>> images;
    for (const Effect& e : effects) {
      const auto started = Clock::now();
      // A zero frame count means that no length near the target gives an image of exactly
      // `imageBytes`, and that is treated as fatal.
      const size_t frames = synth::framesForImage(e.shape, e.imageBytes, e.seconds, e.name);
      if (frames == 0) throw std::runtime_error(std::string("no frame count fits sound ") + e.name);
      // The track is rendered at exactly this frame count, so `waveImage` comes out at the fixed
      // size.
      const synth::Track track = e.make(e.shape.rate, frames);
      auto image = synth::waveImage(e.shape, track, e.imageBytes, e.name);
      report(e.id, e.name, track, image.size(), started);
      writeFile(outDir / "sounds" / ("sound-" + std::to_string(e.id) + ".wav"), image);
      images.emplace_back(e.id, std::move(image));
    }
    const auto started = Clock::now();
    const auto musicFrames = static_cast<size_t>(std::lround(MusicSeconds * 44100));
    const synth::Track music = synth::backgroundMusic(44100, musicFrames);
    auto stream = synth::encodeVorbis(music, MusicBitrate, "Zelmora", MusicPages - 2);
    report(zel::MusicTrack, "music", music, stream.size(), started);
    const size_t pages = oggPages(stream);
    // A page count that differs only warns and does not stop the build.
    if (pages != MusicPages) std::printf("warning: the music came out in %zu pages, not %zu\n", pages, MusicPages);
    writeFile(outDir / "sounds" / "music.ogg", stream);
    images.emplace_back(zel::MusicTrack, std::move(stream));

    // The source is written last because it needs every image.
    const std::string source = assetSource(images);
    const fs::path target = outDir / "sound_assets.cpp";
    std::ofstream out(target, std::ios::binary);
    out << source;
    if (!out) throw std::runtime_error("cannot write " + target.string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelmora-synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
