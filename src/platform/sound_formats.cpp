/*
 * Reads RIFF WAVE images held in memory. readWave walks the chunks within the declared RIFF size,
 * requires exactly one fmt and one data chunk, checks the format through readFormat, and reports
 * where the samples lie. parseWave copies those samples into a PcmSound, rounding 24-bit samples
 * to 16 bits. waveSamplesInPlace returns a view onto the image's own 16-bit samples without
 * copying, only on little-endian machines. Any malformed or unsupported image yields nullopt,
 * never a partial result.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/audio.h"

namespace zel {

namespace {

// Byte-wise little-endian reads work on any host byte order and any alignment.
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;
// The sub-format GUID that marks integer PCM samples in the extensible format.
constexpr uint8_t PcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                      0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct WaveFormat {
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

// Accepts plain PCM, or the extensible format with the integer PCM sub-format: one or two
// channels, 16 or 24 bits, 1000 to 192000 Hz. For example, stereo 16-bit at 44100 Hz needs
// blockAlign 4 and a byte rate of 176400.
std::optional<WaveFormat> readFormat(const uint8_t* p, uint32_t size) {
  if (size < 16) return std::nullopt;
  const uint16_t tag = le16(p);
  WaveFormat f;
  f.channels = le16(p + 2);
  const uint32_t rate = le32(p + 4);
  const uint32_t byteRate = le32(p + 8);
  f.blockAlign = le16(p + 12);
  f.bits = le16(p + 14);
  if (tag == FormatExtensible) {
    // The extensible body must reach 40 bytes, with an extension of at least 22, before valid bits
    // and the sub-format at offset 24 are read.
    if (size < 40 || le16(p + 16) < 22) return std::nullopt;
    const int validBits = le16(p + 18);
    // Samples are still read at the full container width of f.bits.
    if (validBits > f.bits) return std::nullopt;
    if (std::memcmp(p + 24, PcmSubFormat, sizeof PcmSubFormat) != 0) return std::nullopt;
  } else if (tag != FormatPcm) {
    return std::nullopt;
  }
  if (f.channels < 1 || f.channels > 2) return std::nullopt;
  if (f.bits != 16 && f.bits != 24) return std::nullopt;
  if (rate < 1000 || rate > 192000) return std::nullopt;
  f.sampleRate = static_cast<int>(rate);
  // A header whose sizes disagree with each other is damaged; trusting either would misread the samples.
  if (f.blockAlign != f.channels * f.bits / 8) return std::nullopt;
  if (byteRate != rate * static_cast<uint32_t>(f.blockAlign)) return std::nullopt;
  return f;
}

int16_t sample24(const uint8_t* p) {
  // The three bytes fill the top of a 32-bit word and are shifted back arithmetically to
  // sign-extend; bytes 00 00 80 give -8388608.
  int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                   static_cast<uint32_t>(p[2]) << 24) >>
              8;
  v = (v + 128) >> 8; // round to the nearest 16-bit step
  // Rounding lifts the top value 8388607 to 32768, hence the clamp; the lowest input rounds to
  // -32768, which fits.
  return static_cast<int16_t>(std::min(v, 32767));
}

} // namespace

namespace {

// Where a well-formed image keeps its samples, and in what format.
struct WaveLayout {
  WaveFormat format;
  const uint8_t* data;
  size_t frames;
};

std::optional<WaveLayout> readWave(const uint8_t* image, size_t available) {
  if (image == nullptr || available < 12) return std::nullopt;
  if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return std::nullopt;
  // 64-bit arithmetic keeps the chunk positions and sizes below from wrapping.
  const uint64_t riffEnd = 8 + static_cast<uint64_t>(le32(image + 4));
  if (riffEnd > available || riffEnd < 12) return std::nullopt;

  std::optional<WaveFormat> format;
  const uint8_t* data = nullptr;
  uint64_t dataSize = 0;
  uint64_t pos = 12;
  while (pos + 8 <= riffEnd) {
    const uint8_t* chunk = image + pos;
    const uint64_t size = le32(chunk + 4);
    const uint64_t body = pos + 8;
    // A chunk running past the RIFF end rejects the whole image. Unknown chunks are skipped.
    if (body + size > riffEnd) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (format) return std::nullopt;
      format = readFormat(chunk + 8, static_cast<uint32_t>(size));
      if (!format) return std::nullopt;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (data) return std::nullopt;
      data = chunk + 8;
      dataSize = size;
    }
    // For example, a 5-byte chunk at 12 puts the next chunk at 12 + 8 + 5 + 1 = 26.
    pos = body + size + (size & 1); // chunks are padded to even lengths
  }
  if (!format || !data) return std::nullopt;
  const auto block = static_cast<uint64_t>(format->blockAlign);
  // The data must hold whole frames: 10 bytes with 4-byte blocks is rejected.
  if (dataSize == 0 || dataSize % block != 0) return std::nullopt;
  return WaveLayout{*format, data, static_cast<size_t>(dataSize / block)};
}

} // namespace

std::optional<PcmSound> parseWave(const uint8_t* image, size_t available) {
  const auto layout = readWave(image, available);
  if (!layout) return std::nullopt;
  const WaveFormat& format = layout->format;
  const uint8_t* data = layout->data;
  PcmSound pcm;
  pcm.channels = format.channels;
  pcm.sampleRate = format.sampleRate;
  // Samples are interleaved, channels per frame.
  const size_t count = layout->frames * static_cast<size_t>(format.channels);
  pcm.samples.resize(count);
  if (format.bits == 16) {
    for (size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<int16_t>(le16(data + 2 * i));
  } else {
    for (size_t i = 0; i < count; ++i) pcm.samples[i] = sample24(data + 3 * i);
  }
  return pcm;
}

std::optional<PcmView> waveSamplesInPlace(const uint8_t* image, size_t available) {
  // The file's samples are little-endian, so only a little-endian host can use them as they lie.
  // Otherwise, and for 24-bit data, callers need parseWave.
  if constexpr (std::endian::native != std::endian::little) return std::nullopt;
  const auto layout = readWave(image, available);
  if (!layout || layout->format.bits != 16) return std::nullopt;
  // The view points into image, which must outlive it.
  return PcmView{layout->format.channels, layout->format.sampleRate, layout->frames, layout->data};
}

} // namespace zel
