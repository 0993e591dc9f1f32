#pragma once
// Sound samples read in order as they are needed, instead of held whole.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zel {

struct PcmShape {
  int channels = 0;   // 1 or 2
  int sampleRate = 0; // frames per second
  size_t frames = 0;  // the whole length
};

class PcmSource {
public:
  virtual ~PcmSource() = default;
  virtual PcmShape shape() const = 0;
  // Up to `frames` frames (interleaved) from the read position on; fewer only at the end or where the
  // stream is damaged, after which it gives nothing more.
  virtual size_t read(int16_t* out, size_t frames) = 0;
  // Moves the read position to a frame, exactly; false when it cannot.
  virtual bool seek(size_t frame) = 0;
};

// An Ogg Vorbis stream of one or two channels, decoded as it is read from the caller's bytes, which
// must stay as they are while the source lives. Nothing when the stream is damaged or holds no sound.
std::unique_ptr<PcmSource> openOggVorbis(const uint8_t* data, size_t length);

} // namespace zel
