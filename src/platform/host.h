#pragma once
// What the runtime needs of the machine. The SDL2 host opens a real window and audio device;
// the headless host records frames, scripts the keyboard and advances a virtual clock.

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class Mixer;

// Sleeps are cut into slices this long (milliseconds), so that the window keeps answering and a
// close request is acted on while the game waits.
constexpr int SleepSlice = 10;

class Host {
public:
  virtual ~Host() = default;
  // Opens the window with the given client size; false when there is no display.
  virtual bool openWindow(int width, int height, const std::string& title) = 0;
  virtual void setCaption(const std::string& title) = 0;
  // 0 when no event is pending, 13116 for a close request; other events are dropped by the host.
  virtual int pollEvent() = 0;
  // Shows a finished screen of packed colours (red in the low byte) and waits for the next frame time.
  virtual void present(const uint32_t* pixels, int width, int height) = 0;
  // Held keys by game key code (scan code positions); all released while the window is not in front.
  virtual void readKeyboard(std::array<bool, 256>& held) = 0;
  // Starts audio output pulling from the mixer; false when no device can be had.
  virtual bool startAudio(Mixer& mixer) = 0;
  virtual void stopAudio() = 0;
  // Brackets changes to the mixer's voices made from the game thread.
  virtual void lockAudio() {}
  virtual void unlockAudio() {}
  // Waits, handling window events between slices of at most SleepSlice milliseconds so that the
  // window stays responsive; ends early and returns false when a close request arrives.
  virtual bool sleep(int milliseconds) = 0;
  virtual uint64_t randomSeed() = 0;
  virtual void closeWindow() = 0;
};

} // namespace zel
