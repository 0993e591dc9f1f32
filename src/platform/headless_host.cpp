/*
 * Simulates the host: each present counts a frame and adds 16 ms to the virtual clock. Keyboard
 * reads look up the keys scripted for the current frame count. A close request surfaces through
 * pollEvent, which sleep also checks between slices.
 */
#include "platform/headless_host.h"

#include <algorithm>

#include "platform/audio.h"

namespace zel {

void HeadlessHost::holdKeys(uint64_t firstFrame, uint64_t lastFrame, const std::vector<int>& keys) {
  // Both ends of the frame range are included.
  for (uint64_t f = firstFrame; f <= lastFrame; ++f)
    for (int k : keys) keys_[f].insert(k);
}

bool HeadlessHost::openWindow(int, int, const std::string& title) {
  windowOpen_ = true;
  captions_.push_back(title);
  return true;
}

int HeadlessHost::pollEvent() {
  if ((closeAfter_ != 0 && frames_ >= closeAfter_) || (closeAtMs_ != 0 && clockMs_ >= closeAtMs_)) {
    // Both triggers are cleared, so each close request is reported once.
    closeAfter_ = 0;
    closeAtMs_ = 0;
    return 13116;
  }
  return 0;
}

void HeadlessHost::present(const uint32_t* pixels, int width, int height) {
  ++frames_;
  if (keepFrames_) lastFrame_.assign(pixels, pixels + static_cast<size_t>(width) * height);
  if (onPresent) onPresent(frames_, pixels);
  clockMs_ += 16;
}

void HeadlessHost::readKeyboard(std::array<bool, 256>& held) {
  held.fill(false);
  auto it = keys_.find(frames_);
  if (it == keys_.end()) return;
  for (int k : it->second)
    if (k >= 0 && k < 256) held[static_cast<size_t>(k)] = true;
}

bool HeadlessHost::sleep(int milliseconds) {
  sleeps_.push_back(milliseconds);
  // A sleep of 25 advances the clock by 10, 10 and 5, checking for a close after each slice.
  for (int left = milliseconds; left > 0; left -= SleepSlice) {
    clockMs_ += static_cast<uint64_t>(std::min(left, SleepSlice));
    if (pollEvent() == 13116) return false;
  }
  return true;
}

} // namespace zel
