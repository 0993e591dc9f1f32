#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <span>

#include "platform/audio.h"

namespace zel {

namespace {

// Reads an Ogg stream out of memory for vorbisfile.
struct MemoryStream {
  std::span<const uint8_t> bytes;
  size_t position = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (m->bytes.size() - m->position) / size);
  std::memcpy(out, m->bytes.data() + m->position, items * size);
  m->position += items * size;
  return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->position);
  else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m->bytes.size());
  else if (whence != SEEK_SET) return -1;
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(m->bytes.size())) return -1;
  m->position = static_cast<size_t>(target);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Walks every page: a checksum failure, stray bytes, a page cut short or a missing last page all mean
// the stream is damaged, which vorbisfile alone would partly play. Fed in slices, so the check
// needs no second copy of the stream.
bool oggPagesIntact(const uint8_t* data, size_t length) {
  constexpr size_t Slice = 65536;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  bool intact = true;
  bool ended = false;
  ogg_page page;
  for (size_t fed = 0; intact && fed < length;) {
    const size_t n = std::min(Slice, length - fed);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
    if (buffer == nullptr) {
      intact = false;
      break;
    }
    std::memcpy(buffer, data + fed, n);
    ogg_sync_wrote(&sync, static_cast<long>(n));
    fed += n;
    for (;;) {
      const int r = ogg_sync_pageout(&sync, &page);
      if (r == 0) break;
      if (r < 0 || ended) {
        intact = false;
        break;
      }
      if (ogg_page_eos(&page)) ended = true;
    }
  }
  // Bytes left unframed are a page cut short.
  if (sync.fill != sync.returned) intact = false;
  ogg_sync_clear(&sync);
  return intact && ended;
}

class OggVorbisSource : public PcmSource {
public:
  ~OggVorbisSource() override {
    if (opened_) ov_clear(&file_);
  }

  bool open(const uint8_t* data, size_t length) {
    stream_.bytes = {data, length};
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&stream_, &file_, nullptr, 0, callbacks) != 0) return false;
    opened_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) return false;
    shape_.channels = info->channels;
    shape_.sampleRate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file_, -1);
    if (total <= 0) return false;
    shape_.frames = static_cast<size_t>(total);
    return true;
  }

  PcmShape shape() const override { return shape_; }

  size_t read(int16_t* out, size_t frames) override {
    const size_t channels = static_cast<size_t>(shape_.channels);
    size_t done = 0;
    while (!damaged_ && done < frames) {
      int section = 0;
      const size_t bytes = std::min<size_t>((frames - done) * channels * 2, 1 << 16);
      const long got = ov_read(&file_, reinterpret_cast<char*>(out + done * channels), static_cast<int>(bytes),
                               std::endian::native == std::endian::big, 2, 1, &section);
      if (got == 0) break;
      const vorbis_info* part = ov_info(&file_, section);
      // A hole or a chained stream of another shape is damage, not music.
      if (got < 0 || part == nullptr || part->channels != shape_.channels || part->rate != shape_.sampleRate) {
        damaged_ = true;
        break;
      }
      done += static_cast<size_t>(got) / (2 * channels);
    }
    return done;
  }

  // A seek leaves damage found further on behind; reading finds it again there.
  bool seek(size_t frame) override {
    if (frame > shape_.frames || ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) != 0) return false;
    damaged_ = false;
    return true;
  }

  bool damaged() const { return damaged_; }

private:
  MemoryStream stream_;
  OggVorbis_File file_{};
  bool opened_ = false;
  bool damaged_ = false;
  PcmShape shape_;
};

std::unique_ptr<OggVorbisSource> openSource(const uint8_t* data, size_t length) {
  if (data == nullptr || length < 27 || !oggPagesIntact(data, length)) return nullptr;
  auto source = std::make_unique<OggVorbisSource>();
  if (!source->open(data, length)) return nullptr;
  return source;
}

} // namespace

std::unique_ptr<PcmSource> openOggVorbis(const uint8_t* data, size_t length) { return openSource(data, length); }

std::optional<PcmSound> decodeOggVorbis(const uint8_t* data, size_t length) {
  auto source = openSource(data, length);
  if (!source) return std::nullopt;
  const PcmShape shape = source->shape();
  PcmSound pcm;
  pcm.channels = shape.channels;
  pcm.sampleRate = shape.sampleRate;
  const size_t channels = static_cast<size_t>(shape.channels);
  // Read to the stream's own end, not only to the length its last page gives.
  size_t got = 0;
  for (size_t room = shape.frames + 1;; room *= 2) {
    pcm.samples.resize(room * channels);
    got += source->read(pcm.samples.data() + got * channels, room - got);
    if (got < room) break;
  }
  if (source->damaged() || got == 0) return std::nullopt;
  pcm.samples.resize(got * channels);
  return pcm;
}

} // namespace zel
