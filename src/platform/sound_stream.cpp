/*
 * Streams a decoded sound through a feeder thread, so the player never decodes. The first
 * HeadSeconds of frames are decoded once into head_ and kept, and later frames cycle through
 * ring_, a window of up to AheadSeconds. The player calls waitFor to learn how far frames are
 * ready, reads them with frame, hands back played frames with release, and calls rewind to go back
 * to the start. The two threads talk only through atomics: published_ and released_ pack a
 * generation with a frame index so that values from before a rewind are ignored, wake_ and
 * progress_ are counters each side waits on, and end_ shrinks to where the source ran out.
 */
#include "platform/sound_stream.h"

#include <algorithm>

namespace zel {

namespace {

// Frames the feeder decodes between reports: small enough that a waiting player resumes soon.
constexpr size_t Chunk = 2048;

// Generation in the high 32 bits and frame in the low 32, so one atomic store publishes both.
uint64_t pack(uint32_t generation, size_t frame) { return static_cast<uint64_t>(generation) << 32 | frame; }
uint32_t generationOf(uint64_t word) { return static_cast<uint32_t>(word >> 32); }
size_t frameOf(uint64_t word) { return static_cast<size_t>(word & 0xFFFFFFFFu); }

size_t secondsOf(const PcmShape& shape, double seconds) {
  return static_cast<size_t>(seconds * shape.sampleRate);
}

} // namespace

// A sound shorter than the head is all head, with a one-frame ring that keeps the modulo in frame
// from dividing by zero. The feeder starts in the body, after every member it reads is built.
StreamedSound::StreamedSound(std::unique_ptr<PcmSource> source)
    : source_(std::move(source)), shape_(source_->shape()), channels_(static_cast<size_t>(shape_.channels)),
      headFrames_(std::min(shape_.frames, secondsOf(shape_, HeadSeconds))),
      ringFrames_(std::max<size_t>(1, std::min(shape_.frames - headFrames_, secondsOf(shape_, AheadSeconds)))),
      head_(std::make_unique_for_overwrite<int16_t[]>(headFrames_ * channels_)),
      ring_(std::make_unique_for_overwrite<int16_t[]>(ringFrames_ * channels_)), published_(pack(0, headFrames_)),
      released_(pack(0, headFrames_)), end_(shape_.frames), ringStart_(headFrames_), lastWake_(headFrames_) {
  feeder_ = std::thread([this] { feed(); });
}

StreamedSound::~StreamedSound() {
  // Waking after setting stop_ ends any wait the feeder is in; the join finishes before members
  // are destroyed.
  stop_.store(true, std::memory_order_release);
  wakeFeeder();
  feeder_.join();
}

// While the head is still decoding, only its progress counts. After that, a ring publication from
// an older generation is ignored, so stale ring frames are never exposed after a rewind.
size_t StreamedSound::readyEnd() const {
  const size_t head = headReady_.load(std::memory_order_acquire);
  if (head < headFrames_) return head;
  const uint64_t published = published_.load(std::memory_order_acquire);
  return generationOf(published) == generation_ ? frameOf(published) : headFrames_;
}

size_t StreamedSound::waitFor(size_t index) {
  wakeFeeder();
  for (;;) {
    // progress_ is read before the check, so an announcement in between changes it and the wait
    // returns at once. The loop returns a ready end not past index once the sound ends at or
    // before it.
    const uint32_t seen = progress_.load(std::memory_order_acquire);
    const size_t ready = readyEnd();
    if (index < ready || index >= end()) return ready;
    progress_.wait(seen, std::memory_order_acquire);
  }
}

const int16_t* StreamedSound::frame(size_t index) const {
  if (index < headFrames_) return head_.get() + index * channels_;
  // For example, with 1000 head frames and a 500-frame ring, index 1700 is ring slot 700 % 500 =
  // 200.
  return ring_.get() + (index - headFrames_) % ringFrames_ * channels_;
}

void StreamedSound::release(size_t index) {
  // Head frames are never released, and only forward moves count. released_ is stored each time,
  // but the feeder is woken only every Chunk frames.
  const size_t start = std::max(index, headFrames_);
  if (start <= ringStart_) return;
  ringStart_ = start;
  released_.store(pack(generation_, start), std::memory_order_release);
  if (start - lastWake_ >= Chunk) {
    lastWake_ = start;
    wakeFeeder();
  }
}

void StreamedSound::rewind() {
  lastWake_ = headFrames_;
  // The first rewind lets the feeder leave its head-only wait.
  if (!started_.exchange(true, std::memory_order_acq_rel)) wakeFeeder();
  // While the player has not left the head, the ring still holds what follows it.
  if (ringStart_ == headFrames_) return;
  ringStart_ = headFrames_;
  // A new generation makes readyEnd ignore the old ring until the feeder republishes from the
  // head's end.
  ++generation_;
  released_.store(pack(generation_, headFrames_), std::memory_order_release);
  requested_.store(generation_, std::memory_order_release);
  wakeFeeder();
}

void StreamedSound::wakeFeeder() {
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_one();
}

void StreamedSound::announceProgress() {
  progress_.fetch_add(1, std::memory_order_release);
  progress_.notify_all();
}

void StreamedSound::endAt(size_t index) {
  // Only lowers end_. It is called only from the feeder thread, so the separate load and store do
  // not race.
  end_.store(std::min(index, end_.load(std::memory_order_relaxed)), std::memory_order_release);
}

// Publishes headReady_ after each chunk, so playback can begin before the head is complete; a
// short read marks the end.
void StreamedSound::feedHead() {
  size_t done = 0;
  while (done < headFrames_ && !stop_.load(std::memory_order_acquire)) {
    const size_t want = std::min(Chunk, headFrames_ - done);
    const size_t got = source_->read(head_.get() + done * channels_, want);
    done += got;
    if (got < want) endAt(done);
    headReady_.store(done, std::memory_order_release);
    announceProgress();
    if (got < want) return;
  }
}

bool StreamedSound::feedRing(uint32_t generation, size_t& next) {
  const uint64_t released = released_.load(std::memory_order_acquire);
  const size_t start = generationOf(released) == generation ? frameOf(released) : headFrames_;
  // The feeder never fills beyond the released start plus the ring size, so it cannot overwrite
  // unplayed frames: from start 1200 with a 500-frame ring, it fills to 1700 at most.
  const size_t limit = std::min(end_.load(std::memory_order_relaxed), start + ringFrames_);
  if (next >= limit) return false;
  const size_t slot = (next - headFrames_) % ringFrames_;
  // Also cut at the ring's wrap, so one read fills contiguous slots.
  const size_t want = std::min({Chunk, limit - next, ringFrames_ - slot});
  const size_t got = source_->read(ring_.get() + slot * channels_, want);
  next += got;
  if (got < want) endAt(next);
  published_.store(pack(generation, next), std::memory_order_release);
  announceProgress();
  return true;
}

void StreamedSound::feed() {
  feedHead();
  // Until the sound is first played the head is all it needs: a start decodes nothing more.
  for (;;) {
    // wake_ is read before checking, so a wake between the check and the wait is not lost.
    const uint32_t woken = wake_.load(std::memory_order_acquire);
    if (stop_.load(std::memory_order_acquire)) return;
    if (started_.load(std::memory_order_acquire)) break;
    wake_.wait(woken, std::memory_order_acquire);
  }
  uint32_t generation = 0;
  size_t next = headFrames_;
  while (!stop_.load(std::memory_order_acquire)) {
    const uint32_t woken = wake_.load(std::memory_order_acquire);
    const uint32_t wanted = requested_.load(std::memory_order_acquire);
    if (wanted != generation) {
      generation = wanted;
      // Seeks back to the head's end unless the source is already there; a failed seek ends the
      // sound at the head.
      if (next != headFrames_ && !source_->seek(headFrames_)) endAt(headFrames_);
      next = headFrames_;
      published_.store(pack(generation, next), std::memory_order_release);
      announceProgress();
    }
    if (!feedRing(generation, next)) wake_.wait(woken, std::memory_order_acquire);
  }
}

} // namespace zel
