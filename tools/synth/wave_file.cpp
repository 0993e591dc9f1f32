/*
 * Builds RIFF/WAVE images of an exact byte size. Each image has a fmt chunk, an optional LIST/INFO
 * chunk whose INAM entry holds the name padded with zeros to absorb leftover bytes, and a data
 * chunk of little-endian signed PCM. `framesForImage` searches frame counts near the target until
 * the leftover is zero or large enough for such a list. `waveImage` repeats that check, writes the
 * image, and throws unless the final size matches.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace synth {

namespace {

// Adds the RIFF header (12), the fmt chunk header (8) and body (16, or 40 when extensible), and
// the data chunk header (8): 44 or 68 bytes.
size_t headerBytes(const WaveShape& s) { return 12 + 8 + (s.extensible ? 40 : 16) + 8; }
// Two 16-bit channels give 4 bytes a frame, and one 24-bit channel gives 3.
size_t blockBytes(const WaveShape& s) { return static_cast<size_t>(s.channels * s.bits / 8); }
size_t dataBytes(const WaveShape& s, size_t frames) {
  const size_t n = frames * blockBytes(s);
  // An odd data size takes one pad byte, because RIFF chunks are word-aligned.
  return n + (n & 1);
}

// LIST + "INFO" + "INAM" + the name with its terminating zero, padded to an even length.
size_t smallestList(const std::string& name) { return 8 + 4 + 8 + ((name.size() + 2) & ~size_t{1}); }

// The leftover must be zero or an even count big enough for a LIST. For "click", the name plus its
// zero pads to 6 bytes, so the list needs at least 26.
bool restFits(size_t rest, const std::string& name) { return rest == 0 || (rest % 2 == 0 && rest >= smallestList(name)); }

// Values are written little-endian, low byte first.
void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}
void putId(std::vector<uint8_t>& v, const char* id) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(id[i]));
}

} // namespace

size_t framesForImage(const WaveShape& shape, size_t imageBytes, double seconds, const std::string& name) {
  const auto wanted = static_cast<size_t>(std::lround(seconds * shape.rate));
  // At 44100 Hz the search goes up to 220 frames either way.
  const auto slack = static_cast<size_t>(0.005 * shape.rate);
  for (size_t d = 0; d <= slack; ++d) {
    // The shorter length is tried first at each distance, and `min` keeps it from wrapping below
    // zero.
    for (size_t frames : {wanted - std::min(d, wanted), wanted + d}) {
      const size_t used = headerBytes(shape) + dataBytes(shape, frames);
      // Mono 24-bit extensible at 44100 Hz for 0.04 s aims for 1764 frames (68 + 5292 bytes). For
      // an image of 5132 bytes, everything down to 1689 frames is too big. At 1688 frames, 68 +
      // 5064 fills it exactly, with no list.
      if (used <= imageBytes && restFits(imageBytes - used, name)) return frames;
    }
  }
  return 0;
}

std::vector<uint8_t> waveImage(const WaveShape& shape, const Track& track, size_t imageBytes, const std::string& name) {
  const size_t frames = track.frames();
  const size_t used = headerBytes(shape) + dataBytes(shape, frames);
  // This check is repeated here because the track's own length decides the layout, whatever count
  // was asked for.
  if (used > imageBytes || !restFits(imageBytes - used, name))
    throw std::runtime_error("sound '" + name + "' does not fit its image size");
  const size_t rest = imageBytes - used;
  const auto block = static_cast<uint32_t>(blockBytes(shape));

  std::vector<uint8_t> v;
  v.reserve(imageBytes);
  putId(v, "RIFF");
  // The RIFF size leaves out the 8 bytes of its own id and size.
  put32(v, static_cast<uint32_t>(imageBytes - 8));
  putId(v, "WAVE");

  putId(v, "fmt ");
  put32(v, shape.extensible ? 40 : 16);
  // The format tag is 1 for plain PCM or 0xFFFE for the extensible form, followed by the channels,
  // rate, byte rate and block size.
  put16(v, shape.extensible ? 0xFFFE : 1);
  put16(v, static_cast<uint32_t>(shape.channels));
  put32(v, static_cast<uint32_t>(shape.rate));
  put32(v, static_cast<uint32_t>(shape.rate) * block);
  put16(v, block);
  put16(v, static_cast<uint32_t>(shape.bits));
  if (shape.extensible) {
    // 22 extension bytes follow: the valid bits (2), the channel mask (4) and the 16-byte
    // sub-format.
    put16(v, 22);
    put16(v, static_cast<uint32_t>(shape.bits));                 // valid bits
    put32(v, shape.channels == 1 ? 0x4 : 0x3);                    // front centre, or front left and right
    static const uint8_t pcm[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                    0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    for (uint8_t b : pcm) v.push_back(b);
  }

  if (rest > 0) {
    putId(v, "LIST");
    // The LIST size leaves out its own 8-byte header. INAM gets what remains after the LIST
    // header, "INFO" and its own header, 20 bytes in all, and the name is padded with zeros to
    // fill it.
    put32(v, static_cast<uint32_t>(rest - 8));
    putId(v, "INFO");
    putId(v, "INAM");
    put32(v, static_cast<uint32_t>(rest - 20));
    std::string text = name;
    text.resize(rest - 20, '\0');
    for (char c : text) v.push_back(static_cast<uint8_t>(c));
  }

  putId(v, "data");
  put32(v, static_cast<uint32_t>(frames * block));
  // Samples are clamped to ±1 and scaled to the largest positive value. At 16 bits, 0.5 becomes
  // lround(16383.5) = 16384.
  const double full = shape.bits == 24 ? 8388607.0 : 32767.0;
  for (size_t i = 0; i < frames; ++i) {
    for (int ch = 0; ch < shape.channels; ++ch) {
      double x = shape.channels == 1 ? 0.5 * (track.left[i] + track.right[i]) : (ch == 0 ? track.left[i] : track.right[i]);
      const auto q = static_cast<int32_t>(std::lround(std::clamp(x, -1.0, 1.0) * full));
      // The unsigned cast keeps the two's-complement bits, so the low two or three bytes give the
      // little-endian sample.
      const auto u = static_cast<uint32_t>(q);
      v.push_back(static_cast<uint8_t>(u));
      v.push_back(static_cast<uint8_t>(u >> 8));
      if (shape.bits == 24) v.push_back(static_cast<uint8_t>(u >> 16));
    }
  }
  // This pad byte matches the one counted by `dataBytes`.
  if ((frames * block) & 1) v.push_back(0);
  if (v.size() != imageBytes) throw std::runtime_error("sound '" + name + "' came out at the wrong size");
  return v;
}

} // namespace synth
