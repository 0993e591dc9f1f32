#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/audio.h"

namespace zel {

namespace {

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
    if (size < 40 || le16(p + 16) < 22) return std::nullopt;
    const int validBits = le16(p + 18);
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
  int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                   static_cast<uint32_t>(p[2]) << 24) >>
              8;
  v = (v + 128) >> 8; // round to the nearest 16-bit step
  return static_cast<int16_t>(std::min(v, 32767));
}

// Reads an Ogg stream out of memory for vorbisfile.
struct MemoryStream {
  const uint8_t* data;
  size_t length;
  size_t position;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (m->length - m->position) / size);
  std::memcpy(out, m->data + m->position, items * size);
  m->position += items * size;
  return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->position);
  else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m->length);
  else if (whence != SEEK_SET) return -1;
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(m->length)) return -1;
  m->position = static_cast<size_t>(target);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Walks every page: a checksum failure, stray bytes, a page cut short or a missing last page all mean
// the stream is damaged, which vorbisfile alone would partly play.
bool oggPagesIntact(const uint8_t* data, size_t length) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(length));
  bool intact = buffer != nullptr;
  bool ended = false;
  if (intact) {
    std::memcpy(buffer, data, length);
    ogg_sync_wrote(&sync, static_cast<long>(length));
    ogg_page page;
    for (;;) {
      const int r = ogg_sync_pageout(&sync, &page);
      if (r == 0) break;
      if (r < 0 || ended) {
        intact = false;
        break;
      }
      if (ogg_page_eos(&page)) ended = true;
    }
    // Bytes left unframed are a page cut short.
    if (sync.fill != sync.returned) intact = false;
  }
  ogg_sync_clear(&sync);
  return intact && ended;
}

} // namespace

std::optional<PcmSound> parseWave(const uint8_t* image, size_t available) {
  if (image == nullptr || available < 12) return std::nullopt;
  if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return std::nullopt;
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
    pos = body + size + (size & 1); // chunks are padded to even lengths
  }
  if (!format || !data) return std::nullopt;
  const auto block = static_cast<uint64_t>(format->blockAlign);
  if (dataSize == 0 || dataSize % block != 0) return std::nullopt;

  PcmSound pcm;
  pcm.channels = format->channels;
  pcm.sampleRate = format->sampleRate;
  const size_t count = static_cast<size_t>(dataSize / block) * static_cast<size_t>(format->channels);
  pcm.samples.resize(count);
  if (format->bits == 16) {
    for (size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<int16_t>(le16(data + 2 * i));
  } else {
    for (size_t i = 0; i < count; ++i) pcm.samples[i] = sample24(data + 3 * i);
  }
  return pcm;
}

std::optional<PcmSound> decodeOggVorbis(const uint8_t* data, size_t length) {
  if (data == nullptr || length < 27 || !oggPagesIntact(data, length)) return std::nullopt;
  MemoryStream stream{data, length, 0};
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return std::nullopt;

  PcmSound pcm;
  const vorbis_info* info = ov_info(&file, -1);
  bool ok = info != nullptr && info->channels >= 1 && info->channels <= 2 && info->rate > 0;
  if (ok) {
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) pcm.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(pcm.channels));
    char buffer[8192];
    for (;;) {
      int section = 0;
      const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
      if (got == 0) break;
      const vorbis_info* part = ov_info(&file, section);
      // A hole or a chained stream of another shape is damage, not music.
      if (got < 0 || part == nullptr || part->channels != pcm.channels || part->rate != info->rate) {
        ok = false;
        break;
      }
      const auto* bytes = reinterpret_cast<const uint8_t*>(buffer);
      for (long i = 0; i + 1 < got; i += 2) pcm.samples.push_back(static_cast<int16_t>(le16(bytes + i)));
    }
  }
  ov_clear(&file);
  if (!ok || pcm.frames() == 0) return std::nullopt;
  pcm.samples.resize(pcm.frames() * static_cast<size_t>(pcm.channels));
  return pcm;
}

} // namespace zel
