#pragma once
// A long sound played as it is decoded. Its first second is decoded once and kept, so that every
// start from the beginning sounds at once; from the first start on, a feeder thread keeps the next
// seconds decoded ahead of the player in a ring. The player never decodes, so an audio callback
// never waits on the decoder.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/pcm_source.h"

namespace zel {

class StreamedSound {
public:
  static constexpr double HeadSeconds = 1.0;  // kept decoded for every start
  static constexpr double AheadSeconds = 4.0; // decoded ahead of the player past the head
  // The feeder and the player share frame numbers in 32 bits (see published_).
  static constexpr size_t MaxFrames = 0xFFFFFFFFu;

  // Decoding of the head starts at once, on the feeder thread. The source is at most MaxFrames long.
  explicit StreamedSound(std::unique_ptr<PcmSource> source);
  ~StreamedSound();
  StreamedSound(const StreamedSound&) = delete;
  StreamedSound& operator=(const StreamedSound&) = delete;

  const PcmShape& shape() const { return shape_; }

  // The player's side. One thread at a time: the audio callback, or the game while it holds the
  // audio lock.
  // Frames from where the player stands up to this one (excluded) are decoded.
  size_t readyEnd() const;
  // Waits until `frame` is decoded or the stream has ended before it; then readyEnd().
  size_t waitFor(size_t frame);
  // The frame after the last: the whole length, or less where the stream turned out damaged.
  size_t end() const { return end_.load(std::memory_order_acquire); }
  // A decoded frame's samples; only for frames below readyEnd() from the player's place on.
  const int16_t* frame(size_t index) const;
  // The player needs no frame before `index` any more.
  void release(size_t index);
  // The player goes back to the first frame.
  void rewind();

private:
  void feed();
  void feedHead();
  // Decodes the next run of the ring; false when there is nothing to do until woken.
  bool feedRing(uint32_t generation, size_t& next);
  void wakeFeeder();
  void announceProgress();
  void endAt(size_t frame); // the stream turned out damaged there

  std::unique_ptr<PcmSource> source_;
  const PcmShape shape_;
  const size_t channels_;
  const size_t headFrames_;
  const size_t ringFrames_;
  // Left as allocated until the feeder writes them, so that the thread starting the stream does not
  // spend its time having fresh memory mapped in.
  std::unique_ptr<int16_t[]> head_;
  std::unique_ptr<int16_t[]> ring_; // frame f (from the head's end on) in slot (f - headFrames_) % ringFrames_

  // Shared between the feeder and the player. Generation and frame are packed into one word (high and
  // low half), so that either side reads a frame together with the start it belongs to.
  std::atomic<size_t> headReady_{0};
  std::atomic<uint64_t> published_;     // ring frames decoded up to here, for a generation
  std::atomic<uint64_t> released_;      // ring frames the player still needs start here, for a generation
  std::atomic<uint32_t> requested_{0};  // the generation the player wants: a new one after a rewind
  std::atomic<size_t> end_;
  std::atomic<bool> started_{false}; // the player has gone to the first frame once
  std::atomic<bool> stop_{false};
  std::atomic<uint32_t> wake_{0};         // bumped to wake the feeder
  std::atomic<uint32_t> progress_{0}; // bumped when the feeder has decoded more or ended

  // The player's own.
  uint32_t generation_ = 0;
  size_t ringStart_;
  size_t lastWake_;

  std::thread feeder_;
};

} // namespace zel
