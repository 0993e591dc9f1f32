#pragma once
// A music decoder held back the way a slow or busy machine would hold it, for the tests of the
// music's stream and of the game that plays it.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio.h"

namespace zel::testing {

constexpr size_t Unlimited = std::numeric_limits<size_t>::max();

// The music's decoder held back the way a slow or busy machine would: each read can be made to
// take longer, reads can be held until the test lets more frames through, and the stream can be
// made to end early, as a damaged one does.
class HeldBackSource : public PcmSource {
public:
  explicit HeldBackSource(std::unique_ptr<PcmSource> inner)
      : inner_(std::move(inner)), end_(inner_->shape().frames) {}
  HeldBackSource& slowedBy(std::chrono::microseconds perRead) {
    perRead_ = perRead;
    return *this;
  }
  HeldBackSource& endingAt(size_t frame) {
    endAt_ = frame;
    return *this;
  }
  // Lets reads through up to `frames` frames in all; Unlimited opens the gate for good.
  void letThrough(size_t frames) {
    {
      std::lock_guard lock(mutex_);
      allowed_ = frames;
    }
    changed_.notify_all();
  }
  void letThroughMore(size_t frames) {
    {
      std::lock_guard lock(mutex_);
      allowed_ += frames;
    }
    changed_.notify_all();
  }
  // Waits until nothing more is read until more is let through: a read waits for frames that have not
  // been let through yet (true; what was read before has been handed on), or the stream has been read
  // to its end (false).
  bool waitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return heldAtTheGate() || position_ >= std::min(endAt_, end_); });
    return heldAtTheGate();
  }

  PcmShape shape() const override { return inner_->shape(); }
  size_t read(int16_t* out, size_t frames) override {
    std::unique_lock lock(mutex_);
    const size_t wanted = std::min(frames, endAt_ > position_ ? endAt_ - position_ : 0);
    held_ = true;
    waitingFor_ = wanted;
    changed_.notify_all();
    changed_.wait(lock, [&] { return mayDeliver(wanted); });
    held_ = false;
    lock.unlock();
    std::this_thread::sleep_for(perRead_);
    const size_t got = inner_->read(out, wanted);
    lock.lock();
    delivered_ += got;
    position_ += got;
    changed_.notify_all();
    return got;
  }
  bool seek(size_t frame) override {
    std::lock_guard lock(mutex_);
    position_ = frame;
    return inner_->seek(frame);
  }

private:
  bool mayDeliver(size_t frames) const { return allowed_ == Unlimited || delivered_ + frames <= allowed_; }
  bool heldAtTheGate() const { return held_ && !mayDeliver(waitingFor_); }

  std::unique_ptr<PcmSource> inner_;
  const size_t end_;
  std::chrono::microseconds perRead_{0};
  size_t endAt_ = Unlimited;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t allowed_ = Unlimited;
  size_t delivered_ = 0;
  size_t position_ = 0;
  bool held_ = false;
  size_t waitingFor_ = 0;
};

// Opens a held-back decoder's gate when the test ends, however it ends, so its feeder can stop.
struct GateOpener {
  HeldBackSource& source;
  ~GateOpener() { source.letThrough(Unlimited); }
};

} // namespace zel::testing
