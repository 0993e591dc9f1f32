#pragma once
// A host without a window, for tests and tools: frames are recorded, the keyboard is scripted
// frame by frame, sleeping advances a virtual clock, and the random generator is seeded.

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/host.h"

namespace zel {

class HeadlessHost : public Host {
public:
  explicit HeadlessHost(uint64_t seed = 1) : seed_(seed) {}

  // Keys held in the keyboard sample taken after frame `frame` (counted from 1) is presented.
  void holdKeys(uint64_t firstFrame, uint64_t lastFrame, const std::vector<int>& keys);
  // A close request becomes pending once `frame` frames have been presented.
  void requestCloseAfter(uint64_t frame) { closeAfter_ = frame; }
  // A close request becomes pending once the virtual clock has reached `milliseconds`.
  void requestCloseAtMillisecond(uint64_t milliseconds) { closeAtMs_ = milliseconds; }
  // Called with every presented frame (frame number from 1).
  std::function<void(uint64_t, const uint32_t*)> onPresent;
  void keepFrames(bool keep) { keepFrames_ = keep; }

  uint64_t framesPresented() const { return frames_; }
  uint64_t virtualMilliseconds() const { return clockMs_; }
  // The sleeps as asked for, also those that a close request cut short.
  const std::vector<int>& sleeps() const { return sleeps_; }
  const std::vector<uint32_t>& lastFrame() const { return lastFrame_; }
  const std::vector<std::string>& captions() const { return captions_; }
  bool windowOpen() const { return windowOpen_; }
  Mixer* mixer() const { return audio_; }

  bool openWindow(int width, int height, const std::string& title) override;
  void setCaption(const std::string& title) override { captions_.push_back(title); }
  int pollEvent() override;
  void present(const uint32_t* pixels, int width, int height) override;
  void readKeyboard(std::array<bool, 256>& held) override;
  bool startAudio(Mixer& mixer) override {
    audio_ = &mixer;
    return true;
  }
  void stopAudio() override { audio_ = nullptr; }
  bool sleep(int milliseconds) override;
  uint64_t randomSeed() override { return seed_; }
  void closeWindow() override { windowOpen_ = false; }

private:
  uint64_t seed_;
  uint64_t frames_ = 0;
  uint64_t clockMs_ = 0;
  uint64_t closeAfter_ = 0;
  uint64_t closeAtMs_ = 0;
  bool keepFrames_ = true;
  bool windowOpen_ = false;
  Mixer* audio_ = nullptr;
  std::map<uint64_t, std::set<int>> keys_;
  std::vector<int> sleeps_;
  std::vector<uint32_t> lastFrame_;
  std::vector<std::string> captions_;
};

} // namespace zel
